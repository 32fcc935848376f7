// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/batch/ending_watch.h"

#include <cstdint>
#include <memory>
#include <vector>

class Batch;
class CQuitSignals;

// Before the program ends: waits, serving the window thread's events, until every batch in `batches` has
// closed and tagged its files. A wait longer than a moment shows a small window that says how many files are
// still being finished. A further quit request from `quitSignals`, or no stage moving and no file ending for
// `stuckAfterMs` (a disk that does not answer), ends the wait early: false then, after the files that may be
// incomplete were named on standard error.
bool WaitForBatchesToEnd(const std::vector<std::shared_ptr<Batch>>& batches, CQuitSignals& quitSignals,
                         std::uint32_t stuckAfterMs = EndingWatch::kStuckAfterMs);
