// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/engine/batch_state.h"

#include <QString>

#include <cstdint>

// Sets the batch running and starts its thread, recorded in m_pBatchThread: after `startDelayMs`
// (the window's choice) it runs RunBatch. A thread the system refuses ends the batch at once with an
// error line.
void StartBatch(CBatchState& batch, std::uint32_t startDelayMs);

// Converts batch.m_tasks, reporting through `batch`: in list order, up to m_nJobs files at once, each in a
// pipeline of its own, the first on the calling thread. Each file's block of log lines is reported whole and
// in list order. Output names are settled in list order, by creating the file; a file whose conversion
// fails is removed again, a cancelled one with audio in it stays. After a failure no new file starts, unless
// m_bKeepGoing: then only that file fails. Each task's result is set as its file ends. A batch with anything
// skipped, failed or warned says so in one summary line at its end; one with a failed file ends stopped.
// The host holds the sample rings (CreateSampleRings) for the first pipeline.
void RunBatch(CBatchState& batch);

// A path built as "base (n).ext", n = 2, 3, ..., at which nothing exists yet, not even a link to nothing.
QString MakeUniqueName(const QString& path);
