// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/engine/batch_observer.h"
#include "core/engine/conversion_task.h"
#include "core/engine/file_result.h"
#include "core/engine/pipeline.h"
#include "core/platform/shared_flag.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <vector>

enum LogLevel : int { kLogInfo = 0, kLogWarning = 1, kLogError = 2 };

// A file a pipeline is converting, as a front end shows it: its progress is read when the list is taken.
struct FileInFlight {
    std::size_t task = 0;  // its place in m_tasks
    QString source;
    QString dest;
    std::uint64_t samplesDone = 0;
    std::uint64_t samplesTotal = 0;
    float secondsDone = 0;  // audio seconds
    std::uint32_t startTick = 0;

    float Percent() const
    {
        return samplesTotal == 0 ? 100.0f : 100.0f * static_cast<float>(samplesDone) / static_cast<float>(samplesTotal);
    }
};

// What the files and pipelines of one batch share: its tasks, flags, counters, files in flight and outcomes,
// and the observer its workers report to. The batch (Batch, core/batch/batch.h) owns it; its pipelines and
// stages see only this. Every method may be called from any thread.
class CBatchState {
public:
    CBatchState() = default;
    CBatchState(const CBatchState&) = delete;
    CBatchState& operator=(const CBatchState&) = delete;

    // Reports go to `observer` from now on; before, and after DetachObserver, they go nowhere. Detaching
    // returns once no report is being delivered, so that the observer may go away then.
    void AttachObserver(BatchObserver& observer);
    void DetachObserver();

    // The observer's calls, for the batch's workers.
    void PostLog(const QString& line, int level) const;
    void PostDone() const;
    void DeliverProgress(float filePercent, float batchPercent, bool synchronous) const;
    void SetCaption(const QString& caption) const;
    void SetFileLabels(const QString& source, const QString& dest) const;
    void StartClockTimer() const;
    void PostErrorBox(const QString& text) const;

    bool IsRunning() const { return m_bRunning.IsSet(); }

    // Set when the batch starts; cleared by its front end (cancel), or by a failing pipeline (CPipeline::Fail)
    // once no other file is being converted.
    platform::SharedFlag m_bRunning;
    platform::SharedFlag m_bPaused;  // written by the window, read by the encoders
    // Set by a failing pipeline: from then on no new file starts. Cleared by the driver when a batch starts.
    platform::SharedFlag m_bFileFailed;

    // Added to by every encoder; readers may see a value that is a moment old.
    std::atomic<std::uint64_t> m_nBatchSamplesDone{0};
    // Filled with m_tasks before the batch starts; a reader that finds a source's length changed since it
    // was listed corrects it.
    std::atomic<std::uint64_t> m_nBatchSamplesTotal{0};
    std::atomic<float> m_fBatchSecondsDone{0};

    // Added to by every stage of every pipeline: a count of blocks and pieces moved, for whoever waits for the
    // batch to end and needs to tell a slow end from a stuck one.
    std::atomic<std::uint64_t> m_nStageMoves{0};
    // Files finished, counted by the driver.
    std::atomic<int> m_nCurrentTask{0};
    // Files whose stages are running, counted by the driver around each file (BeginConvertingFile).
    std::atomic<int> m_nFilesConverting{0};
    // Counts one more file as converting, unless the batch has stopped or a failure keeps new files from
    // starting: then false. Decided under the lock that StopAfterFailure takes, so that a file starting while
    // another fails is either counted before the failure's verdict or never starts.
    bool BeginConvertingFile();
    void EndConvertingFile() { m_nFilesConverting.fetch_sub(1, std::memory_order_acq_rel); }
    // A file has failed and the batch does not go on past failures: no new file starts, and the batch stops
    // at once when no other file is converting.
    void StopAfterFailure();
    // Whether files of this batch may convert side by side: several jobs and several tasks.
    bool RunsSeveralFilesAtOnce() const { return m_nJobs > 1 && m_tasks.size() > 1; }

    std::vector<CConversionTask> m_tasks;  // filled before the batch starts, read-only afterwards
    // How many files may convert at once, each in a pipeline of its own; set before the batch starts.
    int m_nJobs = 1;
    // Set before the batch starts: a file that fails ends alone, and the batch goes on with the next one.
    bool m_bKeepGoing = false;
    // The files the front end left out, set before the batch starts; the batch names them at its start and
    // counts them in its summary.
    std::vector<SkippedSource> m_skipped;
    // Called on the reader's thread right after it opened a source, when set; a test changes the file there.
    std::function<void(const QString& path)> afterSourceOpened;
    // How long a pipeline's stages may all stand still before its file fails (StallWatch); set before the batch
    // starts, shortened by tests.
    std::uint32_t m_nStallTimeoutMs = 10000;
    // Called on the encoder's thread once its stream is open, before the first sample, when set; a test holds
    // an encoder there to stand in for a stage that stops moving.
    std::function<void(const QString& dest)> beforeEncoding;
    // Called on the converting thread once a file's stages have ended, before its output is tagged, kept or
    // removed, when set; a test does something to the output there.
    std::function<void(const QString& dest)> beforeOutputFinished;

    // One result per task, NotStarted until the task's file has ended; any thread.
    void SetResult(std::size_t task, FileResult result);
    void ClearResults();
    std::vector<FileResult> Results() const;

    // The driver's account of the files converting now: a file is in flight from the moment its output is
    // named until it ends, converting in the pipeline whose state is `pipelineState`. Any thread.
    void BeginFileInFlight(std::size_t task, const QString& source, const QString& dest,
                           const CPipelineState& pipelineState);
    void EndFileInFlight(std::size_t task);
    // The files converting now, the oldest (lowest task) first.
    std::vector<FileInFlight> FilesInFlight() const;

    std::atomic<std::uint32_t> m_dwBatchStartTick{0};

private:
    template <typename Call>
    void Report(Call call) const;

    // Read-locked for each report, write-locked to change the observer.
    mutable std::shared_mutex m_observerMutex;
    BatchObserver* m_pObserver = nullptr;  // under m_observerMutex

    std::mutex m_failureRuleMutex;  // BeginConvertingFile and StopAfterFailure

    mutable std::mutex m_resultsMutex;
    std::vector<FileResult> m_results;  // under m_resultsMutex

    struct InFlightEntry {
        FileInFlight file;
        const CPipelineState* pState;  // lives as long as the batch's pipelines; read under the lock only
    };
    mutable std::mutex m_inFlightMutex;
    std::vector<InFlightEntry> m_inFlight;  // under m_inFlightMutex, in task order
};
