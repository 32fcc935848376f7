// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/native_path.h"

#include <QFile>

namespace platform {

QByteArray NarrowPath(const QString& path)
{
    // QFile::encodeName gives the bytes Qt itself passes to the system.
    return QFile::encodeName(path);
}

}  // namespace platform
