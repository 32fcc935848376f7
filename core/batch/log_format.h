// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// The number of the next log line, "%03d ", from a process-wide counter that nothing resets.
QString NextLogNumberText();

// The local wall-clock time of now, "%02d:%02d:%02d".
QString LogTimeText();

// Hours (not limited to two digits), minutes and seconds, "%02d:%02d:%02d".
QString FormatHms(std::int64_t seconds);

// A percentage with two decimals, "%5.2f%%", cut rather than rounded: "100.00%" is shown only when all is done.
QString FormatPercent(float percent);
