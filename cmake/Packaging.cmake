# Installing the calculator into a desktop (program, launcher, icons, software
# centre metadata) and the Debian package that does the same.
include(GNUInstallDirs)

set(ZORVANDIK_APP_ID org.zorvandik.Zorvandik)

if(TARGET zorvandik)
  install(TARGETS zorvandik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES assets/zorvandik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/${ZORVANDIK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32)
  install(FILES assets/zorvandik-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME zorvandik.png)
endforeach()
install(FILES assets/zorvandik.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvandik)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Зорвандик")
set(CPACK_PACKAGE_CONTACT "Зорвандик developers <zorvandik@zorvandik.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small calculator with a Russian interface")
set(CPACK_PACKAGE_DESCRIPTION
    "One window with two operand fields, a result field and seventeen buttons:\narithmetic, reciprocal, square root, trigonometry, powers of 2.7, factorial,\nand decimal, hexadecimal and octal conversions.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zorvandik)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies are read off the binary by dpkg-shlibdeps; the Qt
# platform plugins are loaded at run time, so no library names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The handwriting fonts that stand in for the captions' font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-sjfonts, fonts-urw-base35")
include(CPack)
