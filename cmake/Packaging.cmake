# Installation and the Debian package: the game, vorta-hints and vorta-match in games/
# (Debian's place for games), the dictionary in share/vorta/, manual pages,
# AppStream metadata, an icon and a desktop entry that names the game in full.
include(GNUInstallDirs)

set(VORTA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/vorta)
set(VORTA_GAMES_DIR games CACHE STRING "Folder of the game under the install prefix")

install(TARGETS vorta vorta-hints vorta-match RUNTIME DESTINATION ${VORTA_GAMES_DIR})
install(FILES
  ${PROJECT_SOURCE_DIR}/data/VORTAD.TXT
  ${PROJECT_SOURCE_DIR}/data/VORTAD.PLAY
  ${PROJECT_SOURCE_DIR}/data/VORTAD.NOTICE.txt
  DESTINATION ${VORTA_DATA_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/src/platform/qt/vorta.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/test.vorta.Vorta.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Whoever builds the package maintains it: Debian's DEBFULLNAME and DEBEMAIL
# name them, else the builder's account on this machine.
if(DEFINED ENV{DEBEMAIL})
  set(vorta_maintainer_mail "$ENV{DEBEMAIL}")
else()
  cmake_host_system_information(RESULT vorta_host QUERY FQDN)
  if(vorta_host STREQUAL "")
    cmake_host_system_information(RESULT vorta_host QUERY HOSTNAME)
  endif()
  set(vorta_user "$ENV{USER}")
  if(vorta_user STREQUAL "")
    set(vorta_user "$ENV{LOGNAME}")
  endif()
  if(vorta_user STREQUAL "")
    execute_process(COMMAND id -un OUTPUT_VARIABLE vorta_user OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  set(vorta_maintainer_mail "${vorta_user}@${vorta_host}")
endif()
if(DEFINED ENV{DEBFULLNAME})
  set(vorta_maintainer_name "$ENV{DEBFULLNAME}")
else()
  set(vorta_maintainer_name "Vorta built locally")
endif()
set(VORTA_MAINTAINER "${vorta_maintainer_name} <${vorta_maintainer_mail}>")
# The Debian changelog is signed by the same.
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in
  ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)

# Manual pages and the Debian changelog go in compressed, without a time
# stamp so that the package is reproducible.
find_program(GZIP gzip REQUIRED)
set(vorta_compressed)
foreach(source ${PROJECT_SOURCE_DIR}/data/man/vorta.6 ${PROJECT_SOURCE_DIR}/data/man/vorta-hints.1
               ${PROJECT_SOURCE_DIR}/data/man/vorta-match.1 ${PROJECT_BINARY_DIR}/debian/changelog)
  get_filename_component(name ${source} NAME)
  set(output ${PROJECT_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/compressed
    COMMAND ${GZIP} -9 -n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
  list(APPEND vorta_compressed ${output})
endforeach()
add_custom_target(vorta_compressed_docs ALL DEPENDS ${vorta_compressed})
install(FILES ${PROJECT_BINARY_DIR}/compressed/vorta.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/compressed/vorta-hints.1.gz
              ${PROJECT_BINARY_DIR}/compressed/vorta-match.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorta)
install(FILES ${PROJECT_BINARY_DIR}/compressed/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorta RENAME changelog.Debian.gz)
# Not meant for Debian's archive: there is no bug to close.
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vorta)

# The desktop entry names the game and the data folder with the prefix it is
# installed under, which for a package is only known at install time.
install(CODE "
  set(VORTA_FULL_DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${VORTA_DATA_DIR}\")
  set(VORTA_FULL_GAME \"\${CMAKE_INSTALL_PREFIX}/${VORTA_GAMES_DIR}/vorta\")
  configure_file(\"${PROJECT_SOURCE_DIR}/data/vorta.desktop.in\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/vorta.desktop\"
    @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/vorta.desktop\")
")

set(CPACK_PACKAGE_NAME vorta)
set(CPACK_PACKAGE_VENDOR "Vorta developers")
set(CPACK_PACKAGE_CONTACT "${VORTA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Russian letter-grid word game with hints")
set(CPACK_PACKAGE_DESCRIPTION
  "Plays the Russian letter-grid word game Vorta against you on a 5x5 field\nand shows the words its own search finds as hints. Ships a Russian noun\nlist and vorta-hints, which prints the computer's search on a position.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the shared libraries: the window system plugin and the font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
include(CPack)
