# Installs the build into a scratch prefix and checks the layout: the game,
# its dictionary beside the notice, the icon, manual pages, metadata, and a
# desktop entry that names the installed game, starts it in the dictionary's
# folder and passes desktop-file-validate. The installed game finds its
# dictionary from any folder.
set(prefix "${BUILD_DIR}/install-check")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path games/vorta games/vorta-hints games/vorta-match share/vorta/VORTAD.TXT share/vorta/VORTAD.PLAY share/vorta/VORTAD.NOTICE.txt
             share/icons/hicolor/64x64/apps/vorta.png share/applications/vorta.desktop
             share/man/man6/vorta.6.gz share/man/man1/vorta-hints.1.gz
             share/man/man1/vorta-match.1.gz
             share/metainfo/test.vorta.Vorta.metainfo.xml share/doc/vorta/copyright
             share/doc/vorta/changelog.Debian.gz)
  if(NOT EXISTS "${prefix}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(READ "${prefix}/share/applications/vorta.desktop" entry)
if(NOT entry MATCHES "\nPath=${prefix}/share/vorta\n" OR
   NOT entry MATCHES "\nExec=${prefix}/games/vorta\n")
  message(FATAL_ERROR "desktop entry does not start the installed game in share/vorta:\n${entry}")
endif()

find_program(VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND "${VALIDATE}" "${prefix}/share/applications/vorta.desktop"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()

# Started in another folder, the installed game reads the installed list: it
# says nothing about a missing one.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    XDG_DATA_HOME=${prefix}/none XDG_DATA_DIRS=${prefix}/none XDG_STATE_HOME=${prefix}/none
    "${prefix}/games/vorta"
  WORKING_DIRECTORY "${prefix}" TIMEOUT 3 RESULT_VARIABLE result ERROR_VARIABLE err)
if(err MATCHES "not found")
  message(FATAL_ERROR "the installed game did not find its word list: ${err}")
endif()
