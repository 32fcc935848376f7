// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/log_format.h"

#include <atomic>
#include <cmath>
#include <ctime>

QString NextLogNumberText()
{
    static std::atomic<int> counter{0};
    // The atomic increment keeps numbers unique across threads. Past 999 the field just widens,
    // e.g. "1000 ".
    return QString::asprintf("%03d ", ++counter);
}

QString LogTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r is the reentrant form, and a fixed marker replaces the time when it fails.
    if (!localtime_r(&now, &local))
        return QStringLiteral("-1:-1:-1");
    return QString::asprintf("%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
}

QString FormatHms(std::int64_t seconds)
{
    return QString::asprintf("%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                             static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
}

QString FormatPercent(float percent)
{
    // Flooring to hundredths makes 99.999 show as "99.99%", and the width pads small values, e.g.
    // " 5.25%".
    return QString::asprintf("%5.2f%%", std::floor(static_cast<double>(percent) * 100) / 100);
}
