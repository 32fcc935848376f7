// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <utility>

// A box that names files together with what is wrong with each, one "<path>: <reason>" line a file, under a
// heading; the list scrolls when it is long, so that one box serves any number of files. OK closes it.
class CProblemFilesBox : public QDialog {
    Q_OBJECT

public:
    // `files`: (path, reason) pairs, shown in the order given.
    CProblemFilesBox(QWidget* parent, const QString& heading, const QList<std::pair<QString, QString>>& files);
};
