# SPDX-License-Identifier: GPL-3.0-or-later

# Everything comes from Debian's packages (scripts/install-deps).
find_package(Qt6 6.2 REQUIRED COMPONENTS Core Gui Widgets DBus)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(Sox REQUIRED IMPORTED_TARGET sox)
pkg_check_modules(TagLib REQUIRED IMPORTED_TARGET taglib)
