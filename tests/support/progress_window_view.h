// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a test reads of a progress window the convert command opened, and the buttons it presses there.
#include "gui/batch/progress_window.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QStringList>

// The log's texts, top to bottom.
inline QStringList ProgressLogTexts(const CConvProg& progress)
{
    QStringList texts;
    const QAbstractItemModel* log = progress.findChild<QAbstractItemView*>(QStringLiteral("log"))->model();
    for (int row = 0; row < log->rowCount(); ++row)
        texts.append(log->index(row, 3).data().toString());
    return texts;
}

// The enabled button with this caption, or null.
inline QPushButton* EnabledButton(const QDialog& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text && button->isEnabled())
            return button;
    return nullptr;
}
