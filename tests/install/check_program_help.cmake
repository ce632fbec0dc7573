# Every program answers --version and --help on standard output with exit status 0, without a
# display (the manual pages are made from these answers at build time, possibly on a machine
# without one), and refuses an unknown option with exit status 2.
# -DSTAGE=<the staging tree's program folder> -DVERSION=<the project's version>
foreach(program trk5120 trk5120-cli trk5120-radio-sim)
  foreach(option --version --help)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                            ${STAGE}/${program} ${option}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
      message(FATAL_ERROR "${program} ${option} exited with ${rc}:\n${out}${err}")
    endif()
    if(option STREQUAL "--version")
      set(expected "^${program} ${VERSION}\n$")
    else()
      set(expected "^Usage: ${program} .*\n\nOptions:\n.*-h, --help .*--version ")
    endif()
    if(NOT out MATCHES "${expected}")
      message(FATAL_ERROR "${program} ${option} printed:\n${out}")
    endif()
  endforeach()
endforeach()

# trk5120 hands its options to Qt, which takes unknown ones silently; the others refuse them.
foreach(program trk5120-cli trk5120-radio-sim)
  execute_process(COMMAND ${STAGE}/${program} --no-such-option RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "no-such-option")
    message(FATAL_ERROR "${program} --no-such-option exited with ${rc}:\n${out}${err}")
  endif()
endforeach()
