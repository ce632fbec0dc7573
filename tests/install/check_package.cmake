# Builds the Debian package, checks what it holds with lintian and appstreamcli, unpacks it into
# a scratch folder and runs the packaged tool from there. The tools come from
# scripts/setup-deps.sh; one missing is a failure, so the checks never silently drop out.
foreach(tool dpkg-deb dpkg-shlibdeps appstreamcli lintian)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} is missing: scripts/setup-deps.sh installs it")
  endif()
endforeach()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUT} --config ${BUILD}/CPackConfig.cmake
                WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB debs ${OUT}/trk5120_*.deb)
list(LENGTH debs count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack -G DEB failed (${rc}):\n${log}")
endif()

execute_process(COMMAND ${found_dpkg-deb} -f ${debs} Depends OUTPUT_VARIABLE depends RESULT_VARIABLE rc)
foreach(package libqt6widgets6 libqt6serialport6 qt6-qpa-plugins)
  string(FIND "${depends}" "${package}" at)
  if(NOT rc EQUAL 0 OR at LESS 0)
    message(FATAL_ERROR "the package does not depend on ${package}: ${depends}")
  endif()
endforeach()

# Qt's own translations, for the dialogs Qt draws, come with it unless the user declines.
execute_process(COMMAND ${found_dpkg-deb} -f ${debs} Recommends OUTPUT_VARIABLE recommends)
string(FIND "${recommends}" "qt6-translations-l10n" at)
if(at LESS 0)
  message(FATAL_ERROR "the package does not recommend qt6-translations-l10n: ${recommends}")
endif()

# A package install writes nothing outside /usr.
execute_process(COMMAND ${found_dpkg-deb} -c ${debs} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
string(REGEX MATCHALL "\\./[^\n]*" paths "${listing}")
foreach(path ${paths})
  if(NOT path MATCHES "^\\./(usr/.*)?$")
    message(FATAL_ERROR "the package installs outside /usr: ${path}")
  endif()
endforeach()

# An extended description below the summary line.
execute_process(COMMAND ${found_dpkg-deb} -f ${debs} Description OUTPUT_VARIABLE description)
string(REGEX MATCHALL "\n [^\n]+" extended "${description}")
list(LENGTH extended count)
if(count LESS 3)
  message(FATAL_ERROR "the package has no extended description: ${description}")
endif()

set(root ${OUT}/root)
execute_process(COMMAND ${found_dpkg-deb} -x ${debs} ${root} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed: ${rc}")
endif()
set(tree ${root}/usr/lib/trk5120)
foreach(f Version.ini language/mysetup.ini V200/trk5120 V200/trk5120-cli V200/trk5120-radio-sim
          V200/Init/1_MH5120_New.dat V200/PIC/BK_1.jpg V200/Plans/cept-40.plan)
  if(NOT EXISTS ${tree}/${f})
    message(FATAL_ERROR "missing in the package: /usr/lib/trk5120/${f}")
  endif()
endforeach()
foreach(f share/icons/hicolor/scalable/apps/trk5120.svg share/applications/trk5120.desktop
          share/bash-completion/completions/trk5120-cli share/metainfo/org.example.trk5120.metainfo.xml
          share/doc/trk5120/copyright share/doc/trk5120/changelog.Debian.gz)
  if(NOT EXISTS ${root}/usr/${f})
    message(FATAL_ERROR "missing in the package: /usr/${f}")
  endif()
endforeach()

# Every translation the build compiled is inside each program, byte for byte: the programs
# carry their texts in every language as resources, with no file of their own to lose.
# One for each translation file of the sources (translations/trk5120_<locale>.ts).
file(GLOB sources ${SOURCE}/translations/trk5120_*.ts)
if(NOT sources)
  message(FATAL_ERROR "no translation file in ${SOURCE}/translations")
endif()
set(translations)
foreach(ts ${sources})
  get_filename_component(ts_name ${ts} NAME_WE)
  if(NOT EXISTS ${BUILD}/translations/${ts_name}.qm)
    message(FATAL_ERROR "the build did not compile ${ts_name}.ts (${BUILD}/translations)")
  endif()
  list(APPEND translations ${BUILD}/translations/${ts_name}.qm)
endforeach()
foreach(program trk5120 trk5120-cli trk5120-radio-sim)
  file(READ ${tree}/V200/${program} program_bytes HEX)
  foreach(qm ${translations})
    file(READ ${qm} qm_bytes HEX)
    string(FIND "${program_bytes}" "${qm_bytes}" at)
    math(EXPR odd "${at} % 2")
    if(at LESS 0 OR odd)
      get_filename_component(qm_name ${qm} NAME)
      message(FATAL_ERROR "the packaged ${program} lacks the translation ${qm_name}")
    endif()
  endforeach()
endforeach()

# Each program on the PATH through a relative link into the tree, with its manual page.
foreach(program trk5120 trk5120-cli trk5120-radio-sim)
  set(link ${root}/usr/bin/${program})
  if(NOT IS_SYMLINK ${link})
    message(FATAL_ERROR "/usr/bin/${program} is not a link")
  endif()
  file(READ_SYMLINK ${link} target)
  if(NOT target STREQUAL "../lib/trk5120/V200/${program}" OR NOT EXISTS ${link})
    message(FATAL_ERROR "/usr/bin/${program} points to ${target}")
  endif()
  set(page ${root}/usr/share/man/man1/${program}.1.gz)
  execute_process(COMMAND gzip -dc ${page} OUTPUT_VARIABLE man RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT man MATCHES "\n\\.TH [^\n]*\"1\"[^\n]*\"TRK5120 ${VERSION}\""
     OR NOT man MATCHES "\n\\.SH NAME\n${program} \\\\- [^\n]*\n.*\\.SH OPTIONS\n")
    message(FATAL_ERROR "no manual page for ${program} of version ${VERSION} (${rc}):\n${man}")
  endif()
  if(program STREQUAL "trk5120-cli")
    foreach(command new encode decode show diff read write tone export import backups print)
      if(NOT man MATCHES "\n\\.B trk5120-cli\n\\\\fI\\\\,${command}[ \\\\]")
        message(FATAL_ERROR "the manual page of trk5120-cli lacks the command ${command}")
      endif()
    endforeach()
  endif()
endforeach()

file(READ ${root}/usr/share/applications/trk5120.desktop entry)
foreach(line "Exec=trk5120\n" "Icon=trk5120\n")
  string(FIND "${entry}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()

file(READ ${root}/usr/share/doc/trk5120/copyright copyright)
if(NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
  message(FATAL_ERROR "the copyright file is not in the machine-readable format")
endif()

# The AppStream data names the desktop entry, a screenshot and this release, and is valid.
file(READ ${root}/usr/share/metainfo/org.example.trk5120.metainfo.xml metainfo)
foreach(part "<id>org.example.trk5120</id>" "<launchable type=\"desktop-id\">trk5120.desktop</launchable>"
             "<screenshot type=\"default\">" "<release version=\"${VERSION}\"")
  string(FIND "${metainfo}" "${part}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the AppStream data lacks ${part}")
  endif()
endforeach()
execute_process(COMMAND ${found_appstreamcli} validate --no-net ${root}/usr/share/metainfo/org.example.trk5120.metainfo.xml
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("appstreamcli validate:\n${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate failed (${rc})")
endif()

# lintian: no error. Its warnings are printed here; each one left is explained in the README.
execute_process(COMMAND ${found_lintian} --fail-on error --tag-display-limit 0 ${debs}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("lintian:\n${out}")
if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)E: ")
  message(FATAL_ERROR "lintian reports errors (${rc})")
endif()

# The packaged tool, started through its link, finds its Version.ini in the unpacked tree,
# wherever that lies.
execute_process(COMMAND ${root}/usr/bin/trk5120-cli new ${OUT}/fresh.dat RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "packaged trk5120-cli new failed (${rc}): ${err}")
endif()
execute_process(COMMAND ${root}/usr/bin/trk5120-cli encode ${OUT}/fresh.dat ${OUT}/fresh.img
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "packaged trk5120-cli encode failed (${rc}): ${err}")
endif()
file(SIZE ${OUT}/fresh.img size)
if(NOT size EQUAL 16384)
  message(FATAL_ERROR "the encoded image has ${size} bytes")
endif()
