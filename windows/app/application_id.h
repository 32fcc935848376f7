#pragma once

// The application's reverse-DNS id, after its homepage: the desktop entry's and the metainfo's file name, and
// the name under which the desktop knows the running program.
inline constexpr char kApplicationId[] = "com.brellum.Quorbel";
