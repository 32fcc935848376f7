# SPDX-License-Identifier: GPL-3.0-or-later

# `cpack -G DEB` in the build folder makes quorbel_<version>_amd64.deb from the install rules. Included
# after them.
set(CPACK_PACKAGE_NAME quorbel)
set(CPACK_PACKAGE_VENDOR "Brellum Corporation")
set(CPACK_PACKAGE_CONTACT "Quorbel developers <quorbel@brellum.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batch converter from WAV to constant-bitrate MP3")
# The long description, after the summary line; Debian wants its lines under 80 columns.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Quorbel gathers WAV files in a sortable list and converts them to"
  "constant-bitrate MP3 files with the chosen sampling frequency, channel"
  "mode and bit rate, showing the progress of every file and of the batch."
  "It also offers quorbel-convert, the same conversion from the command"
  "line.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quorbel.brellum.com/")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_STRIP_FILES ON)
# The libraries the programs and the encoder module link (Qt 6, libsndfile, libsox, libmp3lame) are found
# by dpkg-shlibdeps; Qt's plugins are loaded at run time, so the window-system and SVG icon ones are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
# Qt's own translations put the standard dialogs and buttons in the user's language beside ours.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# CPack writes a postinst and postrm that call ldconfig for any shared object under /usr/lib unless the
# package brings its own. The encoder module is dlopen'ed by path and ldconfig has nothing to do for it:
# naming scripts that do not exist leaves out both (CPack warns that it found neither, and adds nothing).
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${PROJECT_BINARY_DIR}/packaging/no-ldconfig/postinst"
  "${PROJECT_BINARY_DIR}/packaging/no-ldconfig/postrm")
include(CPack)
