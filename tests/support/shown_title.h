// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <qpa/qplatformwindow.h>

// The title a desktop's window manager receives for `window`: the platform may decorate the window's own
// title with the application's display name.
inline QString ShownTitle(const QWidget& window)
{
    struct PlatformTitle : QPlatformWindow {
        using QPlatformWindow::formatWindowTitle;
    };
    return PlatformTitle::formatWindowTitle(window.windowTitle(), QStringLiteral(" \u2014 "));
}
