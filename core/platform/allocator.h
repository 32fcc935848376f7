// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// The conversion stages allocate only as a file starts and ends. An allocator arena for each of the many
// short-lived stage threads would keep their freed memory apart and let the footprint grow with the number
// of files converting at once; two arenas serve every thread instead. Call before the first batch.
void LimitAllocatorArenas();

}  // namespace platform
