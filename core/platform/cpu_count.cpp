// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/cpu_count.h"

#include <algorithm>
#include <thread>

#include <sched.h>

namespace platform {

int UsableCpuCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    // More CPUs than a fixed set holds: the machine's count is the best guess left.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace platform
