# What `cmake --install` puts under the prefix, and the Debian package that
# CPack makes of it (scripts/package). The program finds its scenes and
# assets relative to its own folder: in share/kelo beside bin/ once
# installed, or right beside it in the build tree.

include(GNUInstallDirs)
set(KELO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kelo)
file(RELATIVE_PATH data_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/kelo)
target_compile_definitions(kelo_app_core PRIVATE KELO_DATA_FROM_PROGRAM="${data_from_program}")
# In the build tree build/kelo finds build/assets and build/scenes, a link to
# the source's scenes, so that edits to them show at once.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/scenes ${CMAKE_BINARY_DIR}/scenes SYMBOLIC)

# The icon is drawn from its SVG source at the sizes desktops ask for most.
find_program(KELO_RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_source ${CMAKE_CURRENT_LIST_DIR}/icon.svg)
set(icons)
foreach(size 48 128 256)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/kelo.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${KELO_RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${icon_source}
    DEPENDS ${icon_source}
    COMMENT "Drawing the ${size} x ${size} icon"
    VERBATIM)
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(kelo_icons ALL DEPENDS ${icons})
install(FILES ${icon_source} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME kelo.svg)

install(TARGETS kelo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/scenes/ DESTINATION ${KELO_INSTALL_DATADIR}/scenes)
# Whatever the build generated, pictures and sounds alike; not its stamp
# file, nor the PNGs that the WebP pictures were made from.
install(DIRECTORY ${KELO_ASSETS_DIR}/ DESTINATION ${KELO_INSTALL_DATADIR}/assets PATTERN .made EXCLUDE
        REGEX "/pictures/.*\\.png$" EXCLUDE)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/kelo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelo)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "room-escape puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "The player is shut in a set of rooms seen one picture at a time, takes
items into a ten-slot inventory, uses and examines them and opens dial
locks to find the way out.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Clockmaker's House developers <kelo@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries' packages (SDL2 and its image, mixer and ttf parts, SQLite,
# fontconfig) come from dpkg-shlibdeps; the fonts the texts are drawn in, and
# the opener of links and shared pictures, are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
