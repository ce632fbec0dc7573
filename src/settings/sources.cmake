# The user's settings, the settings file's place, the serial port list and the recent files.
target_sources(trk5120core PRIVATE
  settings/PortDirectory.cpp
  settings/PortDirectory.h
  settings/RecentFiles.cpp
  settings/RecentFiles.h
  settings/Settings.cpp
  settings/Settings.h
  settings/SettingsLocation.cpp
  settings/SettingsLocation.h
)
