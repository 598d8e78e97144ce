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

# The licence as Debian's machine-readable copyright file, made from LICENSE:
# its copyright line, and the text after it as the licence paragraph (each
# line indented by one blank, an empty line written " .").
set(ZORVANDIK_CONTACT "Зорвандик developers <zorvandik@zorvandik.example.org>")
set(doc_dir ${PROJECT_BINARY_DIR}/doc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/packaging/changelog)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n+(Permission is hereby granted.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE: no MIT licence text after a copyright line")
endif()
set(licence_holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n\n" "\n.\n" licence_body "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " licence_body " ${licence_body}")
file(WRITE ${doc_dir}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: zorvandik
Upstream-Contact: ${ZORVANDIK_CONTACT}

Files: *
Copyright: ${licence_holder}
License: Expat
${licence_body}
")

# The changelog, compressed as Debian wants it (gzip -9n: no name, no time, so
# every build gives the same bytes). Its newest entry names this version.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^zorvandik \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry is not version ${PROJECT_VERSION}: ${changelog_head}")
endif()
# The manual pages likewise, the English one and the Russian one.
set(compressed)
foreach(file changelog zorvandik.1 zorvandik.ru.1)
  add_custom_command(
    OUTPUT ${doc_dir}/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/${file} ${doc_dir}/${file}
    COMMAND gzip -9nf ${doc_dir}/${file}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  list(APPEND compressed ${doc_dir}/${file}.gz)
endforeach()
add_custom_target(zorvandik_documents ALL DEPENDS ${compressed})
# A native package (its version has no Debian revision): changelog.gz, not changelog.Debian.gz.
install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zorvandik)
install(FILES ${doc_dir}/zorvandik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${doc_dir}/zorvandik.ru.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1 RENAME zorvandik.1.gz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvandik)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Зорвандик")
set(CPACK_PACKAGE_CONTACT "${ZORVANDIK_CONTACT}")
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
# The handwriting font that stands in for the captions' font, recommended
# rather than required. The look needs Z003 (fonts-urw-base35), in which every
# caption fits at its listed size, but that package is 15.6 MB installed
# (10.8 MB to fetch) against this one's 0.3 MB; without it the captions step
# down in size until they fit, in whatever font the system has, and read.
#
# The Wayland platform plug-in, recommended as well: in a Wayland session the
# window then opens natively, with the launcher's app_id. It is no dependency,
# since the program runs without it everywhere but on a compositor that has no
# X server: on X11 as it is, and in a Wayland session through XWayland, which Qt
# falls back to. apt installs what is recommended unless told not to, so it
# comes with the package; a machine that installs without recommendations (an
# X11-only or headless one) is spared the Wayland libraries.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-urw-base35, qt6-wayland")
include(CPack)
