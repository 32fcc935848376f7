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

# The manual pages, the Debian changelog and the copyright, the way Debian installs them. The pages and the
# changelog are compressed at build time with gzip -9n: no name or time stamp, so every build gives the same bytes.
find_program(QUORBEL_GZIP gzip REQUIRED)
set(quorbel_packaging_out ${PROJECT_BINARY_DIR}/packaging)
set(quorbel_compressed)
foreach(source IN ITEMS man/quorbel.1 man/quorbel-convert.1 changelog)
  set(plain ${quorbel_packaging_out}/${source})
  add_custom_command(OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/${source} ${plain}
    COMMAND ${QUORBEL_GZIP} -9nf ${plain}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${source}
    COMMENT "Compressing packaging/${source}"
    VERBATIM)
  list(APPEND quorbel_compressed ${plain}.gz)
endforeach()
add_custom_target(quorbel_packaging_files ALL DEPENDS ${quorbel_compressed})

install(FILES ${quorbel_packaging_out}/man/quorbel.1.gz ${quorbel_packaging_out}/man/quorbel-convert.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/bash-completion/quorbel-convert
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
# Debian's place, named after the package rather than GNUInstallDirs' DOCDIR (share/doc/Quorbel).
install(FILES ${quorbel_packaging_out}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorbel)
