// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/report_tip.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QRect>

namespace {

// Each tip stays for this many milliseconds of the tick count before the next one replaces it.
constexpr std::uint32_t kTipPeriodMs = 6000;

QString TipText(std::uint32_t index)
{
    // QT_TRANSLATE_NOOP only marks these texts for the translation tools; the lookup happens at
    // the return, in the language current at the call.
    static constexpr const char* kTips[] = {
        QT_TRANSLATE_NOOP("CReportTip", "Load your files by clicking the \"Add Files\" toolbar button"),
        QT_TRANSLATE_NOOP("CReportTip",
                          "Right click items in the file list, then click the floating popup menu to "
                          "perform various file operations"),
        QT_TRANSLATE_NOOP("CReportTip", "Click the column header to sort the file list"),
        QT_TRANSLATE_NOOP("CReportTip",
                          "Right click the column header, then click the floating popup menu to "
                          "show/hide columns"),
    };
    // The index wraps over the four tips: a tick of 25000 ms gives 25000 / 6000 = 4, and 4 % 4
    // picks the first tip again.
    return QCoreApplication::translate("CReportTip", kTips[index % 4]);
}

}  // namespace

QString EmptyListTip(std::uint32_t tickMs)
{
    return TipText(tickMs / kTipPeriodMs);
}

void PaintEmptyListTip(QPainter& painter, const QRect& area, const QString& tip)
{
    QFont font(QStringLiteral("Trebuchet MS"));
    font.setPointSizeF(15.6);
    // Saved here and restored at the end, so the caller's font, pen and background settings come
    // back unchanged.
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor(106, 106, 255));
    painter.setBackground(Qt::white);
    // Opaque mode fills white behind the glyphs, so the tip stays legible over whatever lies under
    // it.
    painter.setBackgroundMode(Qt::OpaqueMode);
    QRect textArea = area;
    // The top sits one line height above the middle: an area 400 high at top 0 with a 24-pixel
    // line gives 176.
    textArea.setTop(area.top() + area.height() / 2 - painter.fontMetrics().height());
    // TextDontClip lets wrapped lines run past the rectangle instead of being cut off.
    painter.drawText(textArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, tip);
    painter.restore();
}
