# Installation and the Debian package: the game in bin/, its dictionary in
# share/vorta/, an icon and a desktop entry that starts the game in
# share/vorta, where it finds VORTAD.TXT in its current folder.
include(GNUInstallDirs)

set(VORTA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/vorta)

install(TARGETS vorta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES
  ${PROJECT_SOURCE_DIR}/data/VORTAD.TXT
  ${PROJECT_SOURCE_DIR}/data/VORTAD.NOTICE.txt
  DESTINATION ${VORTA_DATA_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/src/platform/qt/vorta.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)

# The desktop entry names the data folder with the prefix it is installed
# under, which for a package is only known at install time.
install(CODE "
  set(VORTA_FULL_DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${VORTA_DATA_DIR}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/data/vorta.desktop.in\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/vorta.desktop\"
    @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/vorta.desktop\")
")

set(CPACK_PACKAGE_NAME vorta)
set(CPACK_PACKAGE_VENDOR "Vorta developers")
set(CPACK_PACKAGE_CONTACT "Vorta developers <words@vorta.test>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Word game Vorta on a 5x5 letter grid, with hints")
set(CPACK_PACKAGE_DESCRIPTION
  "Plays the Russian letter-grid word game Vorta against you and shows the words its own search finds as hints. Ships a Russian noun list.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the shared libraries: the window system plugin and the font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
include(CPack)
