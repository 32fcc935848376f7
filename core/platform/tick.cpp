// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/tick.h"

#include <chrono>
#include <thread>

namespace platform {

std::uint32_t TickCount()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, wrapping every 49.7 days; the steady clock's epoch is
    // arbitrary, so only differences mean anything.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SleepMs(std::uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace platform
