// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/engine/batch_state.h"

#include <cstdio>
#include <mutex>

// The batch state of the command-line front end: numbered, timed log lines on standard output, and a
// progress line of the whole batch that rewrites itself when standard output is a terminal. A quiet one
// prints only the error lines.
class CConsoleBatchState : public CBatchState {
public:
    explicit CConsoleBatchState(bool quiet = false);
    ~CConsoleBatchState() override;

    void PostLog(const QString& line, int level) override;
    void PostDone() override;
    void DeliverProgress(float filePercent, float batchPercent, bool synchronous) override;
    void SetCaption(const QString& caption) override;
    void SetFileLabels(const QString& source, const QString& dest) override;
    void StartClockTimer() override;
    void PostErrorBox(const QString& text) override;

    bool IsDone() const;

private:
    void ClearProgressLine();
    // After a write to standard output, under m_mutex.
    void StopIfOutputClosed();

    mutable std::mutex m_mutex;
    const bool m_bQuiet;
    const bool m_bProgressLine;
    bool m_bProgressShown = false;
    bool m_bDone = false;
    bool m_bOutputClosed = false;  // a write to standard output failed: its reader has gone
};
