# The desktop program: main window, its dialogs and the start-up sequence.
target_sources(trk5120gui PRIVATE
  app/AboutWindow.cpp
  app/AboutWindow.h
  app/Artwork.cpp
  app/Artwork.h
  app/ChildWindowArea.cpp
  app/ChildWindowArea.h
  app/ChannelExportWindow.cpp
  app/ChannelExportWindow.h
  app/ChildWindowFit.cpp
  app/ChildWindowFit.h
  app/BackupsWindow.cpp
  app/BackupsWindow.h
  app/ChannelListPrinting.cpp
  app/ChannelListPrinting.h
  app/ChildWindows.cpp
  app/ChildWindows.h
  app/ContrastCheck.cpp
  app/ContrastCheck.h
  app/ControlHelp.cpp
  app/ControlHelp.h
  app/DialogParts.cpp
  app/DialogParts.h
  app/EditorWindows.cpp
  app/ColumnMapWindow.cpp
  app/ColumnMapWindow.h
  app/FileChooser.cpp
  app/ForeignChannelFlow.cpp
  app/ForeignImportWindow.cpp
  app/ForeignImportWindow.h
  app/FileChooser.h
  app/FileCommands.cpp
  app/FileCommands.h
  app/FleetWindow.cpp
  app/FleetWindow.h
  app/LanguageWindow.cpp
  app/LanguageWindow.h
  app/LicenceMenu.cpp
  app/LicenceMenu.h
  app/MainMenus.cpp
  app/MainMenus.h
  app/MainWindow.cpp
  app/MainWindow.h
  app/MergeWindow.cpp
  app/MergeWindow.h
  app/PlanLoadWindow.cpp
  app/PlanLoadWindow.h
  app/MessageBoxPrompt.cpp
  app/MessageBoxPrompt.h
  app/ModMain.cpp
  app/ModMain.h
  app/PrintGroupsWindow.cpp
  app/PrintGroupsWindow.h
  app/PortWindow.cpp
  app/PortWindow.h
  app/ProgressWindow.cpp
  app/ProgressWindow.h
  app/TabCycle.cpp
  app/TabCycle.h
  app/Theme.cpp
  app/Theme.h
  app/QtTranslations.cpp
  app/QtTranslations.h
  app/RadioCommands.cpp
  app/RadioCommands.h
  app/RecentFilesMenu.cpp
  app/RecentFilesMenu.h
  app/TreePanel.cpp
  app/TreePanel.h
  app/WindowPlacement.cpp
  app/WindowPlacement.h
  app/WindowMenu.cpp
  app/WindowMenu.h
  app/WheelGuard.cpp
  app/WheelGuard.h
  app/WindowTour.cpp
  app/WindowTour.h
)
set_source_files_properties(app/AboutWindow.cpp PROPERTIES
  COMPILE_DEFINITIONS TRK_VERSION_TEXT="${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")

add_executable(trk5120 app/main.cpp)
target_link_libraries(trk5120 PRIVATE trk5120gui)
trk_program(trk5120)

# The frame's background pictures are drawn by the program's own code at build time.
add_executable(trk5120-make-pictures app/MakePictures.cpp)
target_link_libraries(trk5120-make-pictures PRIVATE trk5120gui)
set(TRK_PICTURES ${TRK_STAGE_DIR}/${TRK_PROGRAM_DIR}/PIC/BK_1.jpg ${TRK_STAGE_DIR}/${TRK_PROGRAM_DIR}/PIC/BK_2.jpg)
add_custom_command(OUTPUT ${TRK_PICTURES}
  COMMAND trk5120-make-pictures ${TRK_STAGE_DIR}/${TRK_PROGRAM_DIR}/PIC
  DEPENDS trk5120-make-pictures
  COMMENT "Drawing the background pictures")
add_custom_target(trk5120-pictures ALL DEPENDS ${TRK_PICTURES})
install(FILES ${TRK_PICTURES} DESTINATION ${TRK_PROGRAM_DIR}/PIC)

# Desktop integration: the launcher entry and its icon, beside the program.
configure_file(app/trk5120.svg ${TRK_STAGE_DIR}/${TRK_PROGRAM_DIR}/trk5120.svg COPYONLY)
configure_file(app/trk5120.desktop ${TRK_STAGE_DIR}/${TRK_PROGRAM_DIR}/trk5120.desktop COPYONLY)
install(FILES app/trk5120.svg app/trk5120.desktop DESTINATION ${TRK_PROGRAM_DIR})

# Documentation tool behind scripts/screenshot.sh; not installed.
add_executable(trk5120-screenshot app/Screenshot.cpp)
target_link_libraries(trk5120-screenshot PRIVATE trk5120gui)
