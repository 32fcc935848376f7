// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/pipeline.h"

#include "core/engine/batch_state.h"
#include "core/engine/conversion_task.h"
#include "core/platform/tick.h"

// Holds one file's conversion state across its stages: BeginFile clears the rings, counters, first
// lines and failure flag before any stage starts. The stages then poll IsRunning, end the file
// with Fail and post lines with PostLog, which keeps each level's first line for FirstError and
// FirstWarning.
CPipeline::CPipeline(CBatchState& batch, std::uint32_t ringSize)
    : m_batch(batch), m_pState(std::make_unique<CPipelineState>()),
      m_pReaderRing(std::make_unique<SampleRing>(ringSize)), m_pEffectsRing(std::make_unique<SampleRing>(ringSize))
{
}

void CPipeline::BeginFile(CConversionTask& task)
{
    m_pCurrentTask = &task;
    // Closes the previous file's output, so that the next settled name is created afresh.
    m_output.Close();
    m_bFailed.Set(false);
    m_nOpenedFrames = 0;
    m_nOpenedBytes = 0;
    m_nReadFrames = 0;
    m_nPromisedFrames = 0;
    m_pState->m_nFileSamplesDone.store(0, std::memory_order_relaxed);
    // The task's listed length for now; TakeSource replaces it once the source opens.
    m_pState->m_nFileSamplesTotal.store(task.m_nTotalSamples, std::memory_order_relaxed);
    {
        const std::lock_guard lock(m_linesMutex);
        m_strFirstError.clear();
        m_strFirstWarning.clear();
    }
    m_pState->m_fFileSecondsDone.store(0, std::memory_order_relaxed);
    m_pState->m_dwFileStartTick.store(platform::TickCount(), std::memory_order_relaxed);
    // Resetting is allowed only while neither side of a ring runs, which this method's
    // precondition provides.
    m_pReaderRing->Reset();
    m_pEffectsRing->Reset();
}

bool CPipeline::IsRunning() const
{
    // A failed file stops its stages even while the batch still runs.
    return !m_bFailed.IsSet() && m_batch.IsRunning();
}

void CPipeline::Fail(const QString& line)
{
    if (!line.isEmpty())
        PostLog(line, kLogError);
    m_bFailed.Set(true);
    // Without keep-going, the first failure stops the batch.
    if (!m_batch.m_bKeepGoing)
        m_batch.StopAfterFailure();
}

QString CPipeline::FirstError() const
{
    const std::lock_guard lock(m_linesMutex);
    return m_strFirstError;
}

QString CPipeline::FirstWarning() const
{
    const std::lock_guard lock(m_linesMutex);
    return m_strFirstWarning;
}

void CPipeline::TakeSource(std::uint64_t frames, std::uint64_t bytes)
{
    m_nOpenedFrames = frames;
    m_nOpenedBytes = bytes;
    const std::uint64_t total = OutputSamplesFor(CurrentTask(), frames);
    // Example: listed 1000 and total 800 give 2^64 - 200, which takes 200 off the batch total.
    const std::uint64_t listed = m_pState->m_nFileSamplesTotal.exchange(total, std::memory_order_relaxed);
    // Unsigned arithmetic wraps, so adding the difference also takes a shorter length off the total.
    m_batch.m_nBatchSamplesTotal.fetch_add(total - listed, std::memory_order_relaxed);
}

void CPipeline::PostLog(const QString& line, int level)
{
    if (level == kLogError || level == kLogWarning) {
        const std::lock_guard lock(m_linesMutex);
        QString& first = level == kLogError ? m_strFirstError : m_strFirstWarning;
        // Later lines of the same level still reach the log but leave the first one unchanged.
        if (first.isEmpty())
            first = line;
    }
    if (m_logSink)
        m_logSink(line, level);
    else
        m_batch.PostLog(line, level);
}

void CPipeline::ReportProgress(float filePercent, float batchPercent, int bFinal) const
{
    m_batch.DeliverProgress(filePercent, batchPercent, bFinal != 0);
}
