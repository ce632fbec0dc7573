# The files the program reads and writes: the data file pair, channel lists, plans, backups,
# the version table, INI files and the printed list.
target_sources(trk5120core PRIVATE
  files/BackupCatalog.cpp
  files/BackupCatalog.h
  files/ChannelCsv.cpp
  files/ChannelCsv.h
  files/ChannelMerge.cpp
  files/ChannelMerge.h
  files/ChannelListPdf.cpp
  files/ChannelListPdf.h
  files/ChannelListReport.cpp
  files/ChannelListReport.h
  files/ChannelPlan.cpp
  files/ChannelPlan.h
  files/ChannelPlanLoad.cpp
  files/ChannelPlanLoad.h
  files/DataFile.cpp
  files/DataFile.h
  files/DocumentDiff.cpp
  files/DocumentDiff.h
  files/DocumentJson.cpp
  files/DocumentJson.h
  files/FileAccess.cpp
  files/FileAccess.h
  files/ImageBackup.cpp
  files/ImageBackup.h
  files/MergeSource.cpp
  files/MergeSource.h
  files/IniFile.cpp
  files/IniFile.h
  files/SystemProgramLauncher.cpp
  files/SystemProgramLauncher.h
  files/VersionTable.cpp
  files/VersionTable.h
  files/WriteFailureText.cpp
  files/WriteFailureText.h
)
