# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installing the game where Linux games live, and the Debian package.
#
# The executable keeps its packs and font alias beside it in one folder, because
# it finds them through /proc/self/exe; a link on the games path points at it.
# The desktop gets a menu entry, icons drawn by the art generator, AppStream
# metadata and a manual page. Every destination is relative to the prefix, so
# `cmake --install --prefix` and DESTDIR both work.
include(GNUInstallDirs)

set(GLIMMER_MAINTAINER "Glimmerdeck team <team@quillfen.example>"
    CACHE STRING "Maintainer of the Debian package, as Name <address>")
set(GLIMMER_INSTALL_GAMEDIR "lib/games/glimmerdeck"
    CACHE STRING "Folder of the executable, its packs and font alias, relative to the prefix")
set(GLIMMER_INSTALL_LINKDIR "games"
    CACHE STRING "Folder of the link to the executable, relative to the prefix")
foreach(folder GLIMMER_INSTALL_GAMEDIR GLIMMER_INSTALL_LINKDIR)
  if(IS_ABSOLUTE "${${folder}}")
    message(FATAL_ERROR "${folder} must be relative to the install prefix")
  endif()
endforeach()

set(GLIMMER_APP_ID example.quillfen.glimmerdeck)
set(GLIMMER_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/glimmerdeck)
set(DESKTOP_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/data/desktop)
# Files made for installing only: the link, the icons, compressed docs.
set(STAGE_DIR ${CMAKE_BINARY_DIR}/install-stage)
set(ICON_DIR ${STAGE_DIR}/icons)
set(ICON_SIZES 16 22 24 32 48 64 128 256 512)

# The game folder.
install(TARGETS glimmerdeck RUNTIME DESTINATION ${GLIMMER_INSTALL_GAMEDIR})
install(FILES
  ${GLIMMER_GAME_DIR}/GlimmerdeckData.zelk
  ${GLIMMER_GAME_DIR}/GlimmerdeckLanguages.zelk
  ${GLIMMER_GAME_DIR}/glimmerdeck-fonts.conf
  DESTINATION ${GLIMMER_INSTALL_GAMEDIR})

# A relative link, so it holds under any prefix; install() copies it as a link.
file(RELATIVE_PATH LINK_TARGET /${GLIMMER_INSTALL_LINKDIR} /${GLIMMER_INSTALL_GAMEDIR}/glimmerdeck)
file(MAKE_DIRECTORY ${STAGE_DIR})
file(CREATE_LINK ${LINK_TARGET} ${STAGE_DIR}/glimmerdeck SYMBOLIC)
install(FILES ${STAGE_DIR}/glimmerdeck DESTINATION ${GLIMMER_INSTALL_LINKDIR})

# The icons, drawn from the game's own card pictures.
set(ICON_FILES ${ICON_DIR}/icon.svg)
foreach(size ${ICON_SIZES})
  list(APPEND ICON_FILES ${ICON_DIR}/icon-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${ICON_FILES}
  COMMAND artgen --icons ${ICON_DIR}
  DEPENDS artgen
  COMMENT "Drawing the desktop icons")
foreach(size ${ICON_SIZES})
  install(FILES ${ICON_DIR}/icon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${GLIMMER_APP_ID}.png)
endforeach()
install(FILES ${ICON_DIR}/icon.svg
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
  RENAME ${GLIMMER_APP_ID}.svg)

# Menu entry and software-centre metadata.
install(FILES ${DESKTOP_SOURCE}/${GLIMMER_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${DESKTOP_SOURCE}/${GLIMMER_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# Manual page and the package's changelog, compressed the way Debian wants them:
# best compression, no name or time stamp inside.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
# The changelog writes each release's version itself, so a new version without
# its own entry shows (the package test compares the newest entry with ours).
set(CHANGELOG_TEXT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/glimmerdeck-changelog)
configure_file(${DESKTOP_SOURCE}/debian-changelog.in ${CHANGELOG_TEXT} @ONLY)
set(MANUAL_TEXT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/glimmerdeck.6)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/data/man/glimmerdeck.6.in ${MANUAL_TEXT} @ONLY)
add_custom_command(
  OUTPUT ${STAGE_DIR}/glimmerdeck.6.gz ${STAGE_DIR}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${MANUAL_TEXT} ${STAGE_DIR}/glimmerdeck.6
  COMMAND ${CMAKE_COMMAND} -E copy ${CHANGELOG_TEXT} ${STAGE_DIR}/changelog
  COMMAND ${GZIP_PROGRAM} -9nf ${STAGE_DIR}/glimmerdeck.6 ${STAGE_DIR}/changelog
  DEPENDS ${MANUAL_TEXT} ${CHANGELOG_TEXT}
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(desktop_files ALL DEPENDS ${ICON_FILES} ${STAGE_DIR}/glimmerdeck.6.gz ${STAGE_DIR}/changelog.gz)
install(FILES ${STAGE_DIR}/glimmerdeck.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${STAGE_DIR}/changelog.gz DESTINATION ${GLIMMER_DOCDIR})
install(FILES ${DESKTOP_SOURCE}/debian-copyright DESTINATION ${GLIMMER_DOCDIR} RENAME copyright)

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glimmerdeck)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Quillfen)
set(CPACK_PACKAGE_CONTACT ${GLIMMER_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card-matching game of winter pictures")
# Lines under 80 characters, paragraphs apart, as a Debian description wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Forty-eight cards, 24 winter pictures twice each, lie face down on a snowy"
  "night. Turn two with the mouse: a matching pair fades away, a mismatch turns"
  "back after a moment. Clear the board and a finishing picture fades in."
  ""
  "Snow falls behind the cards and a carol loops softly. There is no score and"
  "no clock, so the game suits players of every age. It speaks 31 languages,"
  "among them Arabic, Chinese, Greek, Hebrew, Japanese, Korean and Russian, and"
  "plays full screen or in a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${GLIMMER_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quillfen.example/glimmerdeck)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the linked libraries: the face behind "Arial Black", and the OpenGL
# library that SDL opens at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-lato, libgl1")
# The faces for Han, Kana, Hangul, Arabic and Hebrew: without them those
# languages still draw, in whatever font covers them. The loaders for the
# player's WebP, HEIC/HEIF and AVIF photos: without them those are left out
# (gdk-pixbuf itself, with JPEG, PNG, GIF, BMP and TIFF, is a shared-library
# dependency).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-noto-cjk, fonts-noto-core, webp-pixbuf-loader, heif-gdk-pixbuf, libavif-gdk-pixbuf")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
