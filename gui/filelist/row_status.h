// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/engine/file_result.h"

#include <QString>
#include <QStyle>

// What a row's Status cell shows of the last batch that took the row: a short text, a small standard icon
// and the whole account as the cell's tip.
struct RowStatus {
    QString text;
    QString toolTip;
    QStyle::StandardPixmap icon;
};

// The status of a file the batch converted, or tried to.
RowStatus StatusOfResult(const FileResult& result);
// The status of a file whose batch has stopped but which is still being closed and tagged into `dest`.
RowStatus StatusOfEnding(const QString& dest);
// The status of a row the batch left out because its file cannot be converted, for `reason`.
RowStatus StatusOfSkipped(const QString& reason);
