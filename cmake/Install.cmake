# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` puts where. Every destination is relative to the prefix, so a package generator
# can reuse these rules unchanged. Included last, once every target exists.
include(GNUInstallDirs)

# The encoder module is ours alone, not a library for others to link: it gets a folder of its own.
set(QUORBEL_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/quorbel)
install(TARGETS lame_enc LIBRARY DESTINATION ${QUORBEL_INSTALL_MODULEDIR})

# core/CMakeLists.txt tells the module loader where this folder is from the program's.
install(TARGETS quorbel quorbel-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/app/com.brellum.Quorbel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/app/com.brellum.Quorbel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/app/icons/quorbel.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
