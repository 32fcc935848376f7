// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyEvent>

// The keys that open a context menu from the keyboard, where a right click would: the menu key and
// Shift+F10.
inline bool IsContextMenuKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}
