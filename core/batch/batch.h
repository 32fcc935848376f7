// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/engine/batch_state.h"
#include "core/platform/worker_thread.h"

#include <cstdint>
#include <memory>
#include <mutex>

// One batch of conversions and everything it is: its tasks with their settings, the pipelines with their
// rings and threads (alive while it runs), its counters, files in flight, outcomes and log. Whoever shows it
// attaches an observer and commands it through these methods, from any thread. A started batch holds itself
// until its last worker has ended, so it outlives a window that closes early; its rings go with its run.
class Batch : public CBatchState, public std::enable_shared_from_this<Batch> {
public:
    // Sets the batch running and starts its thread, which converts after `startDelayMs`. Only for a batch
    // held by a std::shared_ptr. A thread the system refuses ends the batch at once with an error line. A
    // batch cancelled before it starts runs no file.
    void Start(std::uint32_t startDelayMs);
    // Sets the batch running and converts it on the calling thread; returns once it has ended.
    void Run();

    void SetPaused(bool bPaused) { m_bPaused.Set(bPaused); }
    bool IsPaused() const { return m_bPaused.IsSet(); }
    // No new file starts; the files in flight end at their next check, closed and tagged. Also before the
    // batch has started: a stop asked for while it was being set up is not undone by its start.
    void Cancel();
    // True once the batch has ended within `timeoutMs` (or never started): every file has then been closed
    // and tagged, or removed, and its outcome is final.
    bool Wait(std::uint32_t timeoutMs) const;
    bool HasEnded() const { return Wait(0); }

private:
    // Sets the batch running unless it was cancelled.
    void BeginRunning();

    platform::WorkerThreadSlot m_batchThread;
    std::mutex m_cancelMutex;  // orders Cancel against BeginRunning
    bool m_bCancelled = false;  // under m_cancelMutex
};
