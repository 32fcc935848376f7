// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/private_home.h"

#include <QFile>
#include <QStandardPaths>

void UsePrivateHome(const QString& folder)
{
    qputenv("HOME", QFile::encodeName(folder));
    // With these unset, Qt falls back to the XDG default folders under the HOME just set.
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
    QStandardPaths::setTestModeEnabled(true);
}
