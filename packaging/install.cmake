# Where the program finds its scenes and assets: relative to its own folder,
# in share/kelo beside bin/ once installed, or right beside it in the build tree.

include(GNUInstallDirs)
set(KELO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kelo)
file(RELATIVE_PATH data_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/kelo)
target_compile_definitions(kelo_app_core PRIVATE KELO_DATA_FROM_PROGRAM="${data_from_program}")
# In the build tree build/kelo finds build/assets and build/scenes, a link to
# the source's scenes, so that edits to them show at once.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/scenes ${CMAKE_BINARY_DIR}/scenes SYMBOLIC)
