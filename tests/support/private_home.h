// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Makes `folder` the program's home, with no configuration, data, cache or state folders of the user's,
// so that nothing a test or fuzz input does reads or writes the real user's files.
void UsePrivateHome(const QString& folder);
