#pragma once

#include "core/engine/batch_state.h"

#include <QString>

#include <cstdint>

// Sets the batch running and starts its thread, recorded in m_pBatchThread: after `startDelayMs`
// (the window's choice) it runs RunBatch. `batch` must be g_pConvProg. A thread the system refuses
// ends the batch at once with an error line.
void StartBatch(CBatchState& batch, std::uint32_t startDelayMs);

// Converts batch.m_tasks one after another on the calling thread, reporting through `batch`. Each output
// file is created when its name is settled, and removed again when its conversion fails before any audio.
void RunBatch(CBatchState& batch);

// A path built as "base (n).ext", n = 2, 3, ..., at which nothing exists yet, not even a link to nothing.
QString MakeUniqueName(const QString& path);
