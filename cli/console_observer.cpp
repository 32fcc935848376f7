// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/console_observer.h"

#include "core/batch/log_format.h"
#include "core/engine/batch_state.h"
#include "core/platform/tick.h"

#include <algorithm>
#include <cstdio>

#include <unistd.h>

// The writer thread starts here and at once runs WriteLoop, which uses m_mutex, m_lines and
// m_fProgress, so those must be constructed before m_writer in declaration order.
ConsoleObserver::ConsoleObserver(const CBatchState& batch, bool quiet, std::function<void()> onOutputClosed)
    : m_batch(batch), m_bQuiet(quiet), m_bProgressLine(!quiet && ::isatty(STDOUT_FILENO) == 1),
      m_onOutputClosed(std::move(onOutputClosed)), m_writer([this] { WriteLoop(); })
{
}

ConsoleObserver::~ConsoleObserver()
{
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock so that the writer's wait predicate cannot miss it between its check
        // and its sleep.
        m_bStopping = true;
    }
    m_wake.notify_one();
    // The loop exits only when no lines or progress remain, so this join blocks until every queued
    // line has been written.
    m_writer.join();
}

// Errors stay in the log on standard output too, so that the lines keep their order. The number and time are
// taken now, in the order the lines come, not when the terminal takes them.
void ConsoleObserver::PostLog(const QString& line, int level)
{
    if (m_bQuiet && level != kLogError)
        return;
    // Formatting happens on the calling thread, so the number and time follow the order of calls
    // even though the terminal write comes later.
    Queue({QStringLiteral("%1 %2  %3\n").arg(NextLogNumberText(), LogTimeText(), line).toUtf8(), false});
}

void ConsoleObserver::PostDone()
{
    // m_bDone is set once the line is queued, not written; only the destructor's join ensures it
    // has reached the terminal.
    PostLog(QStringLiteral("Finished converting, all done"), kLogInfo);
    const std::lock_guard lock(m_mutex);
    m_bDone = true;
}

void ConsoleObserver::DeliverProgress(float, float batchPercent, bool)
{
    if (!m_bProgressLine)
        return;
    {
        const std::lock_guard lock(m_mutex);
        // A single slot, with -1 meaning nothing pending: a newer percentage overwrites one the
        // writer has not drawn yet.
        m_fProgress = batchPercent;
    }
    m_wake.notify_one();
}

void ConsoleObserver::SetCaption(const QString&) {}

void ConsoleObserver::SetFileLabels(const QString&, const QString&) {}

void ConsoleObserver::StartClockTimer() {}

void ConsoleObserver::PostErrorBox(const QString& text)
{
    PostNote(text);
}

void ConsoleObserver::PostNote(const QString& text)
{
    // The true flag sends this line to standard error.
    Queue({QStringLiteral("quorbel-convert: %1\n").arg(text).toUtf8(), true});
}

bool ConsoleObserver::IsDone() const
{
    const std::lock_guard lock(m_mutex);
    return m_bDone;
}

void ConsoleObserver::Queue(Line line)
{
    {
        const std::lock_guard lock(m_mutex);
        m_lines.push_back(std::move(line));
    }
    m_wake.notify_one();
}

void ConsoleObserver::WriteLoop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_bStopping || !m_lines.empty() || m_fProgress >= 0; });
        // Queued log lines are written before any pending progress, so the progress line is
        // redrawn after them.
        if (!m_lines.empty()) {
            const Line line = std::move(m_lines.front());
            m_lines.pop_front();
            // The lock is released during the write so that posting threads do not wait on a slow
            // terminal.
            lock.unlock();
            Write(line);
            lock.lock();
        } else if (m_fProgress >= 0) {
            // Only the latest percentage counts; those that came while the terminal was held are gone.
            const float percent = m_fProgress;
            m_fProgress = -1;
            lock.unlock();
            WriteProgress(percent);
            lock.lock();
        } else {
            break;  // stopping, with nothing left to write
        }
    }
    lock.unlock();
    // Leaves the cursor at column zero on an empty line once the writer ends.
    ClearProgressLine();
    std::fflush(stdout);
}

void ConsoleObserver::Write(const Line& line)
{
    if (line.bToStandardError) {
        // Standard output is cleared and flushed first, so the error text is not placed after a
        // half-drawn progress line on the terminal.
        ClearProgressLine();
        std::fflush(stdout);
        std::fputs(line.text.constData(), stderr);
        return;
    }
    // Once standard output is closed, lines for it are dropped, but lines for standard error are
    // still written.
    if (m_bOutputClosed)
        return;
    ClearProgressLine();
    std::fputs(line.text.constData(), stdout);
    std::fflush(stdout);
    CheckOutput();
}

void ConsoleObserver::WriteProgress(float batchPercent)
{
    if (m_bOutputClosed)
        return;
    const double percent = std::clamp(static_cast<double>(batchPercent), 0.0, 100.0);
    const double seconds =
        (platform::TickCount() - m_batch.m_dwBatchStartTick.load(std::memory_order_relaxed)) / 1000.0;
    const double speed = seconds > 0 ? m_batch.m_fBatchSecondsDone.load(std::memory_order_relaxed) / seconds : 0.0;
    const QString left = percent > 0 ? FormatHms(static_cast<std::int64_t>(seconds * (100 - percent) / percent))
                                     : QStringLiteral("--:--:--");
    std::printf("\r\033[K%6.2f%%  %d/%zu files  %.2fx  %s left", percent,
                m_batch.m_nCurrentTask.load(std::memory_order_relaxed), m_batch.m_tasks.size(), speed,
                qUtf8Printable(left));
    std::fflush(stdout);
    m_bProgressShown = true;
    CheckOutput();
}

void ConsoleObserver::ClearProgressLine()
{
    // After the output is closed nothing is written to it, but the flag is still reset.
    if (m_bProgressShown && !m_bOutputClosed)
        std::fputs("\r\033[K", stdout);
    m_bProgressShown = false;
}

void ConsoleObserver::CheckOutput()
{
    // Nobody reads the log any more: the batch ends as by Ctrl+C, and nothing more is written there.
    if (m_bOutputClosed || !std::ferror(stdout))
        return;
    m_bOutputClosed = true;
    // The callback runs on the writer thread, and an empty function is skipped.
    if (m_onOutputClosed)
        m_onOutputClosed();
}
