// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/batch/batch.h"
#include "core/engine/batch_observer.h"
#include "core/engine/batch_state.h"

#include <functional>
#include <mutex>
#include <vector>

// An observer without a window: records everything a batch's workers report, from any thread.
class RecordingObserver : public BatchObserver {
public:
    struct LogLine {
        QString text;
        int level;
        bool operator==(const LogLine&) const = default;
    };
    struct Progress {
        float filePercent;
        float batchPercent;
        bool synchronous;
    };

    void PostLog(const QString& line, int level) override;
    void PostDone() override;
    void DeliverProgress(float filePercent, float batchPercent, bool synchronous) override;
    void SetCaption(const QString& caption) override;
    void SetFileLabels(const QString& source, const QString& dest) override;
    void StartClockTimer() override;
    void PostErrorBox(const QString& text) override;

    // Called by SetFileLabels, outside the lock, when set: a test throws there to stand in for a fault
    // inside a file's conversion.
    std::function<void(const QString& source)> onFileLabels;
    // Called by SetCaption, outside the lock, when set: a test throws there to stand in for a fault while a
    // file starts.
    std::function<void(const QString& caption)> onCaption;

    std::vector<LogLine> LogLines() const;
    std::vector<Progress> ProgressReports() const;
    int DoneCount() const;
    int ClockTimerStarts() const;
    QString Caption() const;
    QString SourceLabel() const;
    QString DestLabel() const;
    std::vector<QString> ErrorBoxes() const;

private:
    mutable std::mutex m_mutex;
    std::vector<LogLine> m_logLines;
    std::vector<Progress> m_progress;
    int m_nDone = 0;
    int m_nClockTimerStarts = 0;
    QString m_strCaption;
    QString m_strSourceLabel;
    QString m_strDestLabel;
    std::vector<QString> m_errorBoxes;
};

// A batch's shared state that reports to its own recording, for tests of the stages and pipelines that need
// no whole batch.
class RecordedBatchState : public CBatchState, public RecordingObserver {
public:
    RecordedBatchState() { AttachObserver(*this); }
    ~RecordedBatchState() override { DetachObserver(); }

    using RecordingObserver::PostLog;
};

// A whole batch that reports to its own recording; made with std::make_shared, so that it can start.
class RecordedBatch : public Batch, public RecordingObserver {
public:
    RecordedBatch() { AttachObserver(*this); }
    ~RecordedBatch() override { DetachObserver(); }

    using RecordingObserver::PostLog;
};
