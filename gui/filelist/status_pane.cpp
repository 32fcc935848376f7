// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/filelist/status_pane.h"

#include "widgets/focus_frame.h"
#include "widgets/literal_text.h"

CStatusPane::CStatusPane(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::TabFocus);
    ShowLiterally(*this);
}

// The focus frame is painted after the label's own painting, so it lies over the text rather than
// being covered by it.
void CStatusPane::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    PaintFocusFrame(*this);
}
