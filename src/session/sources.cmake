# Program-wide state, settings and the question interface: the session every window,
# the command-line tool and the tests are handed.
target_sources(trk5120core PRIVATE
  session/AppState.h
  session/DocumentEvents.h
  session/DocumentHistory.cpp
  session/DocumentHistory.h
  session/DocumentSession.cpp
  session/DocumentSession.h
  session/FleetRecord.cpp
  session/FleetRecord.h
  session/FleetTransfer.cpp
  session/FleetTransfer.h
  session/IniFile.cpp
  session/IniFile.h
  session/NewDocument.cpp
  session/PortDirectory.cpp
  session/PortDirectory.h
  session/RadioOperation.cpp
  session/RadioOperation.h
  session/RadioTransfer.cpp
  session/RadioTransfer.h
  session/RecentFiles.cpp
  session/RecentFiles.h
  session/Settings.cpp
  session/Settings.h
  session/SettingsLocation.cpp
  session/SettingsLocation.h
  session/TransferSafeguards.cpp
  session/TransferSafeguards.h
  session/UserPrompt.h
  session/WritePreview.cpp
  session/WritePreview.h
)
