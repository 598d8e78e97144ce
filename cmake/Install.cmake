# Installing the calculator into a desktop: the program, its launcher, icons,
# software-centre metadata and manual pages. The Debian package (debian/) is
# made of what this installs, with the copyright file and the changelog that
# debhelper adds.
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
# The manual pages as they are written; a distribution compresses them (dh_compress).
install(FILES packaging/zorvandik.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/zorvandik.ru.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1 RENAME zorvandik.1)

# The version is written twice, here and in the package's changelog, whose
# newest entry dpkg-buildpackage names the package by: they must agree.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog)
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^zorvandik \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "debian/changelog: the newest entry is not version ${PROJECT_VERSION}: ${changelog_head}")
endif()
