// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/engine/batch_observer.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class CBatchState;

// Shows a batch on the console: numbered, timed log lines on standard output, and a progress line of the
// whole batch that rewrites itself when standard output is a terminal. A quiet one prints only the error
// lines. Everything is written by a thread of its own that the batch's workers hand their lines to without
// waiting: a terminal that stops reading (Ctrl+S, a pager) holds up that thread only. While it is held, the
// progress line is left out, never a log line.
class ConsoleObserver : public BatchObserver {
public:
    // `onOutputClosed` is called, on the writing thread, once standard output's reader has gone.
    ConsoleObserver(const CBatchState& batch, bool quiet, std::function<void()> onOutputClosed);
    // Writes what is still queued, then ends the writing thread.
    ~ConsoleObserver() override;

    ConsoleObserver(const ConsoleObserver&) = delete;
    ConsoleObserver& operator=(const ConsoleObserver&) = delete;

    void PostLog(const QString& line, int level) override;
    void PostDone() override;
    void DeliverProgress(float filePercent, float batchPercent, bool synchronous) override;
    void SetCaption(const QString& caption) override;
    void SetFileLabels(const QString& source, const QString& dest) override;
    void StartClockTimer() override;
    void PostErrorBox(const QString& text) override;
    // A line of the program's own on standard error, in turn with the log.
    void PostNote(const QString& text);

    bool IsDone() const;

private:
    struct Line {
        QByteArray text;
        bool bToStandardError;
    };

    void Queue(Line line);
    void WriteLoop();
    // On the writing thread only.
    void Write(const Line& line);
    void WriteProgress(float batchPercent);
    void ClearProgressLine();
    void CheckOutput();

    const CBatchState& m_batch;
    const bool m_bQuiet;
    const bool m_bProgressLine;
    std::function<void()> m_onOutputClosed;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Line> m_lines;  // under m_mutex
    float m_fProgress = -1;  // under m_mutex: the latest batch percentage not yet shown, or negative
    bool m_bDone = false;  // under m_mutex
    bool m_bStopping = false;  // under m_mutex

    // The writing thread's own.
    bool m_bProgressShown = false;
    bool m_bOutputClosed = false;

    std::thread m_writer;  // last: it starts once everything above is ready
};
