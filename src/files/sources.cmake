target_sources(trk5120core PRIVATE
  files/BackupCatalog.cpp
  files/BackupCatalog.h
  files/DataFile.cpp
  files/DocumentDiff.cpp
  files/DocumentDiff.h
  files/ChannelCsv.cpp
  files/DocumentJson.cpp
  files/ChannelFields.h
  files/SettingFields.h
  files/FileAccess.cpp
  files/FileAccess.h
  files/ImageBackup.cpp
  files/ImageBackup.h
  files/SystemProgramLauncher.cpp
  files/VersionTable.cpp
)
