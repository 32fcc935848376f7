// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/focus_frame.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QWidget>

void PaintFocusFrame(QWidget& widget)
{
    // An unfocused widget returns before any painter is made.
    if (!widget.hasFocus())
        return;
    QPainter painter(&widget);
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    // Uses contentsRect, so the frame sits inside the widget's margins.
    option.rect = widget.contentsRect();
    option.backgroundColor = widget.palette().color(widget.backgroundRole());
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}
