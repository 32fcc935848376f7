// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/stall_watch.h"

#include "core/engine/batch_state.h"
#include "core/engine/pipeline.h"

#include <QCoreApplication>

StallWatch::StallWatch(CPipeline& pipeline, std::uint32_t now)
    : m_pipeline(pipeline), m_batch(pipeline.Batch()),
      m_nLastMoves(m_batch.m_nStageMoves.load(std::memory_order_relaxed)), m_dwLastProgress(now)
{
}

void StallWatch::StopIfStalled(std::uint32_t now)
{
    const std::uint64_t moves = m_batch.m_nStageMoves.load(std::memory_order_relaxed);
    if (moves != m_nLastMoves || m_batch.m_bPaused.IsSet() ||
        m_batch.m_nStagesAtWork.load(std::memory_order_relaxed) > 0) {
        m_nLastMoves = moves;
        m_dwLastProgress = now;
        return;
    }
    if (now - m_dwLastProgress < kStallTimeoutMs || !m_batch.IsRunning())
        return;
    m_pipeline.PostLog(
        QCoreApplication::translate("Conversion", "Nothing has moved for 10 seconds: the conversion is stopped"),
        kLogError);
    m_batch.m_bRunning.Set(false);
}

bool StoppedWaitTimer::Due(const CBatchState& batch, std::uint32_t now)
{
    if (batch.IsRunning())
        return false;
    if (!m_bStopSeen) {
        m_bStopSeen = true;
        m_dwSince = now;
        return false;
    }
    if (now - m_dwSince < m_dwBoundMs)
        return false;
    m_dwSince = now;
    return true;
}

void CountStageMove(CBatchState& batch)
{
    batch.m_nStageMoves.fetch_add(1, std::memory_order_relaxed);
}

StageWork::StageWork(CBatchState& batch) : m_batch(batch)
{
    m_batch.m_nStagesAtWork.fetch_add(1, std::memory_order_relaxed);
}

StageWork::~StageWork()
{
    CountStageMove(m_batch);
    m_batch.m_nStagesAtWork.fetch_sub(1, std::memory_order_relaxed);
}
