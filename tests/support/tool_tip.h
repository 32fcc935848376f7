// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

// What a tip shows a user: its text, or the text its markup makes.
inline QString ShownText(const QString& tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// Rests the mouse at `at` in `widget` as long as a tip takes to come, and returns the tip then shown; empty
// when none shows. A tip left from before is gone first.
inline QString TipAt(QWidget* widget, QPoint at)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(an earlier tip stays)");
    QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &hover);
    return QToolTip::isVisible() ? ShownText(QToolTip::text()) : QString();
}
