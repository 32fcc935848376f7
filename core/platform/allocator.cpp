// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/allocator.h"

#include <malloc.h>

namespace platform {

void LimitAllocatorArenas()
{
    mallopt(M_ARENA_MAX, 2);
}

}  // namespace platform
