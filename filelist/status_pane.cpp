/*
 * A sunken status label whose text can be selected by mouse or keyboard and reached with Tab; it
 * draws a focus frame while it has focus.
 */
#include "filelist/status_pane.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

CStatusPane::CStatusPane(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::TabFocus);
}

void CStatusPane::paintEvent(QPaintEvent* event)
{
    // The focus frame is painted over the label's own drawing, inside the frame's contents area.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
