// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/batch.h"

#include "core/batch/batch_driver.h"
#include "core/platform/tick.h"

void Batch::Start(std::uint32_t startDelayMs)
{
    BeginRunning();
    try {
        platform::StartWorker(m_batchThread, [self = shared_from_this(), startDelayMs]() mutable {
            // Let go of the batch when the run ends, not when the thread's handle goes, which the batch owns.
            const std::shared_ptr<Batch> batch = std::move(self);
            try {
                platform::SleepMs(startDelayMs);
                RunBatch(*batch);
            } catch (...) {
                FailBatch(*batch);
            }
        });
    } catch (...) {
        // The handle of a thread that never ran holds the body, and with it this batch: let go of both.
        m_batchThread.Set(nullptr);
        FailBatch(*this);
    }
}

void Batch::Run()
{
    BeginRunning();
    RunBatch(*this);
}

void Batch::Cancel()
{
    const std::lock_guard lock(m_cancelMutex);
    m_bCancelled = true;
    m_bRunning.Set(false);
}

void Batch::BeginRunning()
{
    const std::lock_guard lock(m_cancelMutex);
    m_bRunning.Set(!m_bCancelled);
}

bool Batch::Wait(std::uint32_t timeoutMs) const
{
    const auto thread = m_batchThread.Get();
    return !thread || thread->Wait(timeoutMs);
}
