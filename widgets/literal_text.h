// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QString>

class QLabel;
class QWidget;

// Text from outside Quorbel (file names, paths, tags, settings, the command line) is shown as it is. Where a
// widget guesses markup, a name such as "<b>Take 1</b>.wav" would be shown in bold, and a path through the
// folders `<img src="`, `tmp`, `fifo">` would make Qt read /tmp/fifo as an image and never return.

// The text as markup that shows it literally, every space and line kept: for tooltips, which guess markup.
QString LiteralMarkup(const QString& text);

// The label shows its text as plain text, whatever it holds.
void ShowLiterally(QLabel& label);
// A modal message box over `parent` with an OK button, its text and informative text shown as plain text.
void ShowLiteralMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                        const QString& informativeText = QString());
