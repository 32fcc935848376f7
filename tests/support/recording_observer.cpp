// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/recording_observer.h"

void RecordingObserver::PostLog(const QString& line, int level)
{
    // The lock makes reports from several workers land in one order, which is the order in which
    // they took it.
    const std::lock_guard lock(m_mutex);
    m_logLines.push_back({line, level});
}

void RecordingObserver::PostDone()
{
    const std::lock_guard lock(m_mutex);
    ++m_nDone;
}

void RecordingObserver::DeliverProgress(float filePercent, float batchPercent, bool synchronous)
{
    const std::lock_guard lock(m_mutex);
    m_progress.push_back({filePercent, batchPercent, synchronous});
}

namespace {

// A copy that shares no data with the caller's string. Texts that are replaced are freed by whichever worker
// replaces them; Qt's own reference counts are not instrumented, so ThreadSanitizer would take freeing a
// text another worker shared for a race.
QString Unshared(const QString& text)
{
    // Building from the raw characters and their count allocates a fresh buffer, so the stored
    // text no longer shares a reference count with the caller's string.
    return QString(text.constData(), text.size());
}

}  // namespace

void RecordingObserver::SetCaption(const QString& caption)
{
    // The hook runs before the lock, so a throw from it leaves the caption unchanged and the mutex
    // free.
    if (onCaption)
        onCaption(caption);
    const std::lock_guard lock(m_mutex);
    // The stored caption is unshared, so when the next caption replaces it, the freed buffer
    // belonged to this object alone.
    m_strCaption = Unshared(caption);
}

void RecordingObserver::SetFileLabels(const QString& source, const QString& dest)
{
    if (onFileLabels)
        onFileLabels(source);
    const std::lock_guard lock(m_mutex);
    m_strSourceLabel = Unshared(source);
    m_strDestLabel = Unshared(dest);
}

void RecordingObserver::StartClockTimer()
{
    const std::lock_guard lock(m_mutex);
    ++m_nClockTimerStarts;
}

std::vector<RecordingObserver::LogLine> RecordingObserver::LogLines() const
{
    const std::lock_guard lock(m_mutex);
    // Returns a copy made under the lock; later reports do not change what the caller holds.
    return m_logLines;
}

std::vector<RecordingObserver::Progress> RecordingObserver::ProgressReports() const
{
    const std::lock_guard lock(m_mutex);
    return m_progress;
}

int RecordingObserver::DoneCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_nDone;
}

int RecordingObserver::ClockTimerStarts() const
{
    const std::lock_guard lock(m_mutex);
    return m_nClockTimerStarts;
}

QString RecordingObserver::Caption() const
{
    const std::lock_guard lock(m_mutex);
    return m_strCaption;
}

QString RecordingObserver::SourceLabel() const
{
    const std::lock_guard lock(m_mutex);
    return m_strSourceLabel;
}

QString RecordingObserver::DestLabel() const
{
    const std::lock_guard lock(m_mutex);
    return m_strDestLabel;
}

void RecordingObserver::PostErrorBox(const QString& text)
{
    const std::lock_guard lock(m_mutex);
    m_errorBoxes.push_back(text);
}

std::vector<QString> RecordingObserver::ErrorBoxes() const
{
    const std::lock_guard lock(m_mutex);
    return m_errorBoxes;
}
