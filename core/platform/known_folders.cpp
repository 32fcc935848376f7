// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/known_folders.h"

#include <QStandardPaths>

namespace platform {

// Qt's writable location for each kind of folder; Qt returns an empty string when it cannot
// determine one.
QString ConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString MusicFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
}

QString DesktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

}  // namespace platform
