# The document's life (new, open, save, import, undo), the program-wide state and question
# interface every window and the command-line tool are handed, and the channel grid's behaviour.
target_sources(trk5120core PRIVATE
  session/AppState.h
  session/ChannelGridController.cpp
  session/ChannelGridController.h
  session/DocumentEditor.cpp
  session/DocumentEditor.h
  session/DocumentEvents.h
  session/DocumentFiles.cpp
  session/DocumentFiles.h
  session/DocumentHistory.cpp
  session/DocumentHistory.h
  session/DocumentSession.cpp
  session/DocumentSession.h
  session/NewDocument.cpp
  session/ReadBackup.cpp
  session/ReadBackup.h
  session/UserPrompt.h
  session/VersionLaunch.cpp
  session/VersionLaunch.h
)
