// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/size_grip_ext.h"

#include <QEvent>
#include <QPolygon>
#include <QRegion>
#include <QStyle>

CSizeGripExt::CSizeGripExt(QWidget* parent) : QSizeGrip(parent)
{
    // Stays hidden until PlaceInCorner decides its visibility, so the grip never shows at the
    // top-left.
    hide();
    // The size must be set before ApplyTriangle, which builds the mask from the current width and
    // height.
    setGeometry(QRect(QPoint(0, 0), GripSize()));
    ApplyTriangle();
}

void CSizeGripExt::PlaceInCorner(bool bVisible)
{
    const QWidget* pParent = parentWidget();
    // The parent is used without a check, so the grip must have a parent widget.
    move(pParent->width() - width(), pParent->height() - height());
    // Beneath its siblings, so a control that reaches into the corner stays on top of the grip.
    lower();
    setVisible(bVisible);
}

void CSizeGripExt::changeEvent(QEvent* event)
{
    QSizeGrip::changeEvent(event);
    // A new style may bring another scroll-bar extent; the grip keeps its bottom-right corner.
    if (event->type() == QEvent::StyleChange) {
        QRect rc(QPoint(0, 0), GripSize());
        // For example, a grip whose bottom-right is at (299, 199) gets a new extent of 17 and then
        // spans (283, 183) to (299, 199).
        rc.moveBottomRight(geometry().bottomRight());
        setGeometry(rc);
        ApplyTriangle();
    }
}

QSize CSizeGripExt::GripSize() const
{
    const int nExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {nExtent, nExtent};
}

void CSizeGripExt::ApplyTriangle()
{
    const int nWidth = width();
    const int nHeight = height();
    // The three points are bottom-left, bottom-right and top-right; the top-left half lies outside
    // the mask, so clicks there reach what lies beneath.
    setMask(QRegion(QPolygon({QPoint(0, nHeight), QPoint(nWidth, nHeight), QPoint(nWidth, 0)})));
}
