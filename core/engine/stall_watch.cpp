// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/stall_watch.h"

#include "core/engine/batch_state.h"
#include "core/engine/pipeline.h"

#include <QCoreApplication>

// The count of moves already made and the given tick are the starting point, so the timeout runs
// from construction, not from the pipeline's start.
StallWatch::StallWatch(CPipeline& pipeline, std::uint32_t now)
    : m_pipeline(pipeline), m_nLastMoves(pipeline.State().m_nStageMoves.load(std::memory_order_relaxed)),
      m_dwLastProgress(now)
{
}

void StallWatch::StopIfStalled(std::uint32_t now)
{
    const CPipelineState& state = m_pipeline.State();
    const std::uint64_t moves = state.m_nStageMoves.load(std::memory_order_relaxed);
    // A new move, a pause or a stage inside a StageWork resets the baseline, so time spent paused
    // or blocked in a long read never counts toward the timeout.
    if (moves != m_nLastMoves || m_pipeline.Batch().m_bPaused.IsSet() ||
        state.m_nStagesAtWork.load(std::memory_order_relaxed) > 0) {
        m_nLastMoves = moves;
        m_dwLastProgress = now;
        return;
    }
    // The unsigned subtraction survives a tick wrap: a last progress at 0xFFFFFF00 and now at
    // 0x100 give 0x200, 512 ms.
    if (now - m_dwLastProgress < m_pipeline.Batch().m_nStallTimeoutMs || !m_pipeline.IsRunning())
        return;
    m_pipeline.Fail(
        QCoreApplication::translate("Conversion", "Nothing has moved for 10 seconds: the conversion is stopped"));
}

bool StoppedWaitTimer::Due(bool bStopped, std::uint32_t now)
{
    if (!bStopped)
        return false;
    // The first call that sees the stop only records when it happened.
    if (!m_bStopSeen) {
        m_bStopSeen = true;
        m_dwSince = now;
        return false;
    }
    if (now - m_dwSince < m_dwBoundMs)
        return false;
    // Restarting from now lets Due hold again after another full bound.
    m_dwSince = now;
    return true;
}

void CountStageMove(CPipeline& pipeline)
{
    // Counted both for this pipeline's StallWatch and for the batch.
    pipeline.State().m_nStageMoves.fetch_add(1, std::memory_order_relaxed);
    pipeline.Batch().m_nStageMoves.fetch_add(1, std::memory_order_relaxed);
}

StageWork::StageWork(CPipeline& pipeline) : m_pipeline(pipeline)
{
    m_pipeline.State().m_nStagesAtWork.fetch_add(1, std::memory_order_relaxed);
}

StageWork::~StageWork()
{
    // The end of the work is counted as a move before the stage stops counting as at work.
    CountStageMove(m_pipeline);
    m_pipeline.State().m_nStagesAtWork.fetch_sub(1, std::memory_order_relaxed);
}
