// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Draws the style's focus frame around `widget`'s contents while it has the keyboard focus: labels that take
// the focus draw none of their own, and keyboard users must see where they are.
void PaintFocusFrame(QWidget& widget);
