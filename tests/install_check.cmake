# Installs the build into a scratch prefix and checks the layout: the game,
# its dictionary beside the notice, the icon, and a desktop entry that starts
# the game in the dictionary's folder and passes desktop-file-validate.
set(prefix "${BUILD_DIR}/install-check")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path bin/vorta share/vorta/VORTAD.TXT share/vorta/VORTAD.NOTICE.txt
             share/icons/hicolor/64x64/apps/vorta.png share/applications/vorta.desktop)
  if(NOT EXISTS "${prefix}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(READ "${prefix}/share/applications/vorta.desktop" entry)
if(NOT entry MATCHES "\nPath=${prefix}/share/vorta\n")
  message(FATAL_ERROR "desktop entry does not start the game in share/vorta:\n${entry}")
endif()

find_program(VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND "${VALIDATE}" "${prefix}/share/applications/vorta.desktop"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
