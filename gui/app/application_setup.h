// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program sets on the application object before its first window; window tests call it too, so
// that what a user sees (titles, icons, names) is tested as the program makes it.
void SetUpApplication();
