// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/console_batch_state.h"

#include "core/batch/log_format.h"
#include "core/platform/tick.h"

#include <algorithm>

#include <unistd.h>

// The progress line is drawn only when the front end is not quiet and standard output is a
// terminal, so a pipe or a file gets plain log lines with no carriage returns or escape codes in
// them.
CConsoleBatchState::CConsoleBatchState(bool quiet)
    : m_bQuiet(quiet), m_bProgressLine(!quiet && ::isatty(STDOUT_FILENO) == 1)
{
    // Registers this object as the global g_pConvProg, and the destructor sets it back to null, so
    // a second instance would replace the first and either destructor clears it.
    g_pConvProg = this;
}

CConsoleBatchState::~CConsoleBatchState()
{
    g_pConvProg = nullptr;
}

void CConsoleBatchState::ClearProgressLine()
{
    // "\r\033[K" moves to column zero and erases to the end of the line, so the next text
    // overwrites the progress line rather than following it. Callers hold m_mutex.
    if (m_bProgressShown)
        std::fputs("\r\033[K", stdout);
    m_bProgressShown = false;
}

// Errors stay in the log on standard output too, so that the lines keep their order.
void CConsoleBatchState::PostLog(const QString& line, int level)
{
    if (m_bQuiet && level != kLogError)
        return;
    // Taking the lock before the number and time keeps the log numbers in the order the lines are
    // printed, and keeps a log line from breaking into a progress line being drawn.
    const std::lock_guard lock(m_mutex);
    if (m_bOutputClosed)
        return;
    ClearProgressLine();
    std::printf("%s %s  %s\n", qUtf8Printable(NextLogNumberText()), qUtf8Printable(LogTimeText()),
                qUtf8Printable(line));
    std::fflush(stdout);
    // Checked after the flush, so that a write to a closed pipe shows up in the stream's error
    // flag.
    StopIfOutputClosed();
}

void CConsoleBatchState::StopIfOutputClosed()
{
    // Nobody reads the log any more: the batch ends as by Ctrl+C, and nothing more is written.
    if (!std::ferror(stdout))
        return;
    m_bOutputClosed = true;
    // From here on PostLog and DeliverProgress return early, because the stream's error flag stays
    // set.
    m_bRunning.Set(false);
}

void CConsoleBatchState::PostDone()
{
    // PostLog takes m_mutex itself, so it runs before the lock here; in quiet mode the line is
    // dropped but m_bDone is still set.
    PostLog(QStringLiteral("Finished converting, all done"), kLogInfo);
    const std::lock_guard lock(m_mutex);
    m_bDone = true;
}

// Several files may be converting at once, so the line speaks of the whole batch only.
void CConsoleBatchState::DeliverProgress(float, float batchPercent, bool)
{
    if (!m_bProgressLine)
        return;
    const std::lock_guard lock(m_mutex);
    if (m_bOutputClosed)
        return;
    const double percent = std::clamp(static_cast<double>(batchPercent), 0.0, 100.0);
    // Example: after 30 s at 25 %, with 120 s in m_fBatchSecondsDone, the speed is 4.00x and the
    // time left is 30 × 75 / 25 = 90 s.
    const double seconds = (platform::TickCount() - m_dwBatchStartTick.load(std::memory_order_relaxed)) / 1000.0;
    const double speed = seconds > 0 ? m_fBatchSecondsDone.load(std::memory_order_relaxed) / seconds : 0.0;
    // At 0 % there is no rate to extrapolate from, and dividing by the percentage would fail.
    const QString left = percent > 0 ? FormatHms(static_cast<std::int64_t>(seconds * (100 - percent) / percent))
                                     : QStringLiteral("--:--:--");
    std::printf("\r\033[K%6.2f%%  %d/%zu files  %.2fx  %s left", percent,
                m_nCurrentTask.load(std::memory_order_relaxed), m_tasks.size(), speed, qUtf8Printable(left));
    std::fflush(stdout);
    m_bProgressShown = true;
    StopIfOutputClosed();
}

void CConsoleBatchState::SetCaption(const QString&) {}

void CConsoleBatchState::SetFileLabels(const QString&, const QString&) {}

void CConsoleBatchState::StartClockTimer() {}

bool CConsoleBatchState::IsDone() const
{
    const std::lock_guard lock(m_mutex);
    return m_bDone;
}

void CConsoleBatchState::PostErrorBox(const QString& text)
{
    const std::lock_guard lock(m_mutex);
    // The error text goes to standard error, but the progress line is cleared from standard output
    // first so that both start at column zero on a shared terminal.
    ClearProgressLine();
    std::fprintf(stderr, "quorbel-convert: %s\n", qUtf8Printable(text));
}
