// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/recording_batch_state.h"

CRecordingBatchState::CRecordingBatchState()
{
    // Registers this object as the global `g_pConvProg`, so anything reporting through that
    // pointer reaches this recording. A second instance replaces the first, and destroying either
    // one clears the pointer.
    g_pConvProg = this;
}

CRecordingBatchState::~CRecordingBatchState()
{
    g_pConvProg = nullptr;
}

void CRecordingBatchState::PostLog(const QString& line, int level)
{
    // Every member takes `m_mutex`, so workers on several threads can post while the test reads.
    // Lines keep the order in which the lock was taken.
    const std::lock_guard lock(m_mutex);
    m_logLines.push_back({line, level});
}

void CRecordingBatchState::PostDone()
{
    const std::lock_guard lock(m_mutex);
    ++m_nDone;
}

void CRecordingBatchState::DeliverProgress(float filePercent, float batchPercent, bool synchronous)
{
    const std::lock_guard lock(m_mutex);
    m_progress.push_back({filePercent, batchPercent, synchronous});
}

void CRecordingBatchState::SetCaption(const QString& caption)
{
    const std::lock_guard lock(m_mutex);
    m_strCaption = caption;
}

void CRecordingBatchState::SetFileLabels(const QString& source, const QString& dest)
{
    // The hook runs before the lock is taken, so a throw from it leaves the labels unchanged and
    // the mutex free.
    if (onFileLabels)
        onFileLabels(source);
    const std::lock_guard lock(m_mutex);
    m_strSourceLabel = source;
    m_strDestLabel = dest;
}

void CRecordingBatchState::StartClockTimer()
{
    const std::lock_guard lock(m_mutex);
    ++m_nClockTimerStarts;
}

// Returns a copy taken under the lock, so a test can walk it while workers keep appending.
std::vector<CRecordingBatchState::LogLine> CRecordingBatchState::LogLines() const
{
    const std::lock_guard lock(m_mutex);
    return m_logLines;
}

std::vector<CRecordingBatchState::Progress> CRecordingBatchState::ProgressReports() const
{
    const std::lock_guard lock(m_mutex);
    return m_progress;
}

int CRecordingBatchState::DoneCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_nDone;
}

int CRecordingBatchState::ClockTimerStarts() const
{
    const std::lock_guard lock(m_mutex);
    return m_nClockTimerStarts;
}

QString CRecordingBatchState::Caption() const
{
    const std::lock_guard lock(m_mutex);
    return m_strCaption;
}

QString CRecordingBatchState::SourceLabel() const
{
    const std::lock_guard lock(m_mutex);
    return m_strSourceLabel;
}

QString CRecordingBatchState::DestLabel() const
{
    const std::lock_guard lock(m_mutex);
    return m_strDestLabel;
}

void CRecordingBatchState::PostErrorBox(const QString& text)
{
    // Only the text is kept; no box is shown, so a test never blocks on one.
    const std::lock_guard lock(m_mutex);
    m_errorBoxes.push_back(text);
}

std::vector<QString> CRecordingBatchState::ErrorBoxes() const
{
    const std::lock_guard lock(m_mutex);
    return m_errorBoxes;
}
