// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// The number of CPUs this process may run on (its affinity, not the machine's count); at least 1.
int UsableCpuCount();

}  // namespace platform
