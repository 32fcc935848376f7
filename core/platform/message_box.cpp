// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/message_box.h"

#include <cstdio>

namespace platform {
namespace {

// Function-local static: built on first use and starting empty, so messages go to standard error
// until a handler is set.
MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

void ShowMessageBox(const QString& text, MessageIcon icon)
{
    if (const auto& handler = Handler()) {
        handler(text, icon);
        return;
    }
    // Only the error icon adds a prefix.
    std::fprintf(stderr, "%s%s\n", icon == MessageIcon::Error ? "Error: " : "", qUtf8Printable(text));
}

void SetMessageBoxHandler(MessageBoxHandler handler)
{
    Handler() = std::move(handler);
}

}  // namespace platform
