// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;
class QMessageBox;

// Text from outside Quorbel (file names, paths, tags, settings, the command line) is shown as it is. Where a
// widget guesses markup, a name such as "<b>Take 1</b>.wav" would be shown in bold, and a path through the
// folders `<img src="`, `tmp`, `fifo">` would make Qt read /tmp/fifo as an image and never return.

// The text as markup that shows it literally, every space and line kept: for tooltips, which guess markup.
QString LiteralMarkup(const QString& text);

// The label shows its text as plain text, whatever it holds.
void ShowLiterally(QLabel& label);
// The box shows its text and informative text as plain text.
void ShowLiterally(QMessageBox& box);
