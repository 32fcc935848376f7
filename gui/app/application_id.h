// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application's reverse-DNS id, after its homepage: the desktop entry's and the metainfo's file name, and
// the name under which the desktop knows the running program.
inline constexpr char kApplicationId[] = "com.brellum.Quorbel";

// The name of the application's icon in the icon theme, as the desktop entry's Icon key gives it.
inline constexpr char kApplicationIconName[] = "quorbel";
