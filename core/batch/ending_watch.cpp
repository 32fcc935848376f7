// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/ending_watch.h"

#include "core/batch/batch.h"

// The baseline for stall detection is the move count and files in flight at construction, with the
// stall clock starting at `now`.
EndingWatch::EndingWatch(const Batch& batch, std::uint32_t now, std::uint32_t stuckAfterMs)
    : m_batch(batch), m_dwStart(now), m_dwStuckAfterMs(stuckAfterMs),
      m_nLastMoves(batch.m_nStageMoves.load(std::memory_order_relaxed)), m_nLastFilesLeft(FilesLeft()),
      m_dwLastMove(now)
{
}

bool EndingWatch::NoticeDue(std::uint32_t now)
{
    // The unsigned 32-bit subtraction stays right across a clock wraparound. A batch that has
    // already ended never gets the notice.
    if (m_bNoticeGiven || now - m_dwStart < kNoticeAfterMs || m_batch.HasEnded())
        return false;
    m_bNoticeGiven = true;
    return true;
}

bool EndingWatch::IsStuck(std::uint32_t now)
{
    const std::uint64_t moves = m_batch.m_nStageMoves.load(std::memory_order_relaxed);
    const int filesLeft = FilesLeft();
    // Any progress, whether a stage move or a file leaving flight, restarts the stall clock and
    // reports not stuck.
    if (moves != m_nLastMoves || filesLeft != m_nLastFilesLeft) {
        m_nLastMoves = moves;
        m_nLastFilesLeft = filesLeft;
        m_dwLastMove = now;
        return false;
    }
    // With stuckAfterMs 60000 and the last change at 5000, this is true from 65000 on.
    return now - m_dwLastMove >= m_dwStuckAfterMs && !m_batch.HasEnded();
}

int EndingWatch::FilesLeft() const
{
    return static_cast<int>(m_batch.FilesInFlight().size());
}

QStringList EndingWatch::OutputsLeft() const
{
    QStringList outputs;
    for (const FileInFlight& file : m_batch.FilesInFlight())
        outputs.append(file.dest);
    return outputs;
}
