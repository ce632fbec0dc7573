# The Debian package: `cpack -G DEB` in the build folder. The installation tree goes to
# /usr/lib/trk5120 as `cmake --install` lays it out (Version.ini, language/, V200/), and the
# programs are on the PATH through links in /usr/bin. Everything a Debian system looks for
# elsewhere (the menu entry and icon, manual pages, completion, AppStream data, copyright and
# changelog) is the component `system`, installed below /usr: `cmake --install` into a folder
# of one's own leaves it out and so never touches the system's menus.
set(TRK_PACKAGE_ROOT /usr/lib/trk5120)
set(TRK_PACKAGE_PROGRAMS trk5120 trk5120-cli trk5120-radio-sim)
set(TRK_DEBIAN_VERSION ${PROJECT_VERSION}-1)
set(TRK_RELEASE_DATE 2026-12-13)
set(TRK_HOMEPAGE https://trk5120.example.org)
set(TRK_DESKTOP_ID trk5120.desktop)
# AppStream names a component by the reversed domain of its home page.
set(TRK_APPSTREAM_ID org.example.trk5120)
set(TRK_PACKAGE_FILES ${CMAKE_BINARY_DIR}/package)

install(FILES ${PROJECT_SOURCE_DIR}/src/app/trk5120.desktop DESTINATION share/applications
        COMPONENT system EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/src/app/trk5120.svg DESTINATION share/icons/hicolor/scalable/apps
        COMPONENT system EXCLUDE_FROM_ALL)

# Relative links, so the unpacked package works wherever it lies.
file(MAKE_DIRECTORY ${TRK_PACKAGE_FILES}/bin)
foreach(program ${TRK_PACKAGE_PROGRAMS})
  file(CREATE_LINK ../lib/trk5120/${TRK_PROGRAM_DIR}/${program} ${TRK_PACKAGE_FILES}/bin/${program} SYMBOLIC)
  install(FILES ${TRK_PACKAGE_FILES}/bin/${program} DESTINATION bin COMPONENT system EXCLUDE_FROM_ALL)
endforeach()

# The manual pages are made from the programs' own --help and --version, the one place their
# options are described. In a sanitizer build the programs are instrumented; a leak report at
# their exit is for the tests to judge, not a reason to leave the build without its pages.
find_program(TRK_HELP2MAN help2man)
if(TRK_HELP2MAN)
  set(man_name_trk5120 "read, edit and write the configuration of the MH5120 CB/HF radio")
  set(man_name_trk5120-cli "the MH5120 radio's configuration files and transfers on the command line")
  set(man_name_trk5120-radio-sim "an MH5120 radio on a pseudo-terminal, for trying TRK5120 without one")
  set(man_pages)
  foreach(program ${TRK_PACKAGE_PROGRAMS})
    set(page ${TRK_PACKAGE_FILES}/man/${program}.1)
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              ${TRK_HELP2MAN} --no-info --section=1 "--source=TRK5120 ${PROJECT_VERSION}" "--name=${man_name_${program}}"
              --output=${page} $<TARGET_FILE:${program}>
      COMMAND gzip -9nf ${page}
      DEPENDS ${program}
      COMMENT "Manual page of ${program}"
      VERBATIM)
    list(APPEND man_pages ${page}.gz)
  endforeach()
  add_custom_target(trk5120-manpages ALL DEPENDS ${man_pages})
  install(FILES ${man_pages} DESTINATION share/man/man1 COMPONENT system EXCLUDE_FROM_ALL)
else()
  message(WARNING "help2man is missing (scripts/setup-deps.sh installs it): the package gets no manual pages")
endif()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/trk5120-cli.bash-completion RENAME trk5120-cli
        DESTINATION share/bash-completion/completions COMPONENT system EXCLUDE_FROM_ALL)

configure_file(${PROJECT_SOURCE_DIR}/packaging/trk5120.metainfo.xml.in
               ${TRK_PACKAGE_FILES}/${TRK_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${TRK_PACKAGE_FILES}/${TRK_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo
        COMPONENT system EXCLUDE_FROM_ALL)

# Debian's changelog carries the release date in the form of RFC 5322.
execute_process(COMMAND date -u -R -d "${TRK_RELEASE_DATE} 12:00" OUTPUT_VARIABLE TRK_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${TRK_PACKAGE_FILES}/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${TRK_PACKAGE_FILES}/changelog.Debian.gz
  COMMAND gzip -9nkf ${TRK_PACKAGE_FILES}/changelog.Debian
  DEPENDS ${TRK_PACKAGE_FILES}/changelog.Debian
  VERBATIM)
add_custom_target(trk5120-changelog ALL DEPENDS ${TRK_PACKAGE_FILES}/changelog.Debian.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${TRK_PACKAGE_FILES}/changelog.Debian.gz
        DESTINATION share/doc/trk5120 COMPONENT system EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trk5120)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programming software for the MH5120 CB/HF radio")
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "TRK5120 reads the configuration of an MH5120 CB/HF transceiver over a serial
port, edits its channel lists, option features, DTMF codes and roger beeps in
English or Chinese, and writes it back. Every read keeps a backup of the
radio's memory; a write can be previewed and verified, and several radios can
be written at once.
.
The package holds the desktop program trk5120, the command-line tool
trk5120-cli (convert, compare, export, import and print configuration files,
read and write radios from scripts) and trk5120-radio-sim, which acts as a
radio on a pseudo-terminal so TRK5120 can be tried without one.")
set(CPACK_PACKAGE_CONTACT "TRK5120 developers <trk5120@example.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TRK_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;${TRK_PACKAGE_ROOT}"
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};system;/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from dpkg-shlibdeps (package dpkg-dev); Qt's platform
# plugins are loaded at run time, which it cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own dialog texts (file dialogs, standard buttons) in the program's language; without
# them those stay English and the program works all the same.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
