// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/engine/ring_buffer.h"
#include "core/platform/created_file.h"
#include "core/platform/shared_flag.h"
#include "core/platform/worker_thread.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class CBatchState;
class CConversionTask;

// What the stages of one pipeline share with whoever watches them: their two threads and the progress of
// the file they convert. Written by the pipeline's stages and by the driver between files; any thread reads.
struct CPipelineState {
    std::atomic<std::uint64_t> m_nFileSamplesDone{0};
    // The output samples the file is expected to give: the task's, until the reader has opened the source.
    std::atomic<std::uint64_t> m_nFileSamplesTotal{0};
    std::atomic<float> m_fFileSecondsDone{0};
    std::atomic<std::uint32_t> m_dwFileStartTick{0};
    platform::WorkerThreadSlot m_pEffectsThread;
    platform::WorkerThreadSlot m_pEncoderThread;
    // Written by the stages, read by the pipeline's stall watch (StallWatch): a count of blocks and pieces
    // moved, and how many stages are at this moment inside work that may block.
    std::atomic<std::uint64_t> m_nStageMoves{0};
    std::atomic<int> m_nStagesAtWork{0};
};

// Everything one conversion needs: its two sample rings, its current task and its stage threads. The reader
// stage runs on the thread that converts the task, the effects and encoder stages on threads of their own.
// A batch runs one pipeline per job, every one alike; each converts one file at a time.
class CPipeline {
public:
    using LogSink = std::function<void(const QString& line, int level)>;

    // Rings of `ringSize` samples each, and stage state of its own.
    CPipeline(CBatchState& batch, std::uint32_t ringSize);

    CPipeline(const CPipeline&) = delete;
    CPipeline& operator=(const CPipeline&) = delete;

    CBatchState& Batch() const { return m_batch; }
    CPipelineState& State() const { return *m_pState; }
    SampleRing& ReaderRing() const { return *m_pReaderRing; }
    SampleRing& EffectsRing() const { return *m_pEffectsRing; }

    // Makes the pipeline ready for `task`, on the thread that will convert it while no stage runs: empty
    // rings, the file's counters at zero, not failed. The task must outlive the file's stage threads.
    void BeginFile(CConversionTask& task);
    CConversionTask& CurrentTask() const { return *m_pCurrentTask; }
    // The current file's MP3, created by whoever settles its name, written by the encoder stage; closed when
    // the next file begins.
    platform::CreatedFile& Output() { return m_output; }

    // Whether the stages go on: the batch runs and this file has not failed. Any thread.
    bool IsRunning() const;
    bool HasFailed() const { return m_bFailed.IsSet(); }
    // Ends this pipeline's file as failed, after its error line when there is one. No new file of the batch
    // starts; the whole batch stops at once when no other file is being converted. Any stage.
    void Fail(const QString& line = {});

    // The file's first error line, or its first warning line (a file with one converts, but not wholly as it
    // should); empty when none came.
    QString FirstError() const;
    QString FirstWarning() const;

    // The reader opened the source and found it `frames` long and `bytes` large (the list may have known
    // another length): the file's and the batch's expected totals follow it. The converting thread.
    void TakeSource(std::uint64_t frames, std::uint64_t bytes);
    // What TakeSource was told of the current file, on the converting thread; 0 before the source opened.
    std::uint64_t OpenedFrames() const { return m_nOpenedFrames; }
    std::uint64_t OpenedBytes() const { return m_nOpenedBytes; }
    // The reader met the source's end after `framesRead` frames, where the header or the list promised
    // `framesPromised`. The converting thread.
    void TakeSourceEnd(std::uint64_t framesRead, std::uint64_t framesPromised)
    {
        m_nReadFrames = framesRead;
        m_nPromisedFrames = framesPromised;
    }
    // Whether the source ended before its promised length, and where; on the converting thread.
    bool SourceEndedEarly() const { return m_nReadFrames < m_nPromisedFrames; }
    std::uint64_t ReadFrames() const { return m_nReadFrames; }
    std::uint64_t PromisedFrames() const { return m_nPromisedFrames; }

    // A line of the current file's block of the log. Any stage.
    void PostLog(const QString& line, int level);
    // Where the file's lines go; by default straight to the batch. Set only while no stage runs.
    void SetLogSink(LogSink sink) { m_logSink = std::move(sink); }

    // The two percentages; `bFinal` makes the report synchronous.
    void ReportProgress(float filePercent, float batchPercent, int bFinal) const;

private:
    CBatchState& m_batch;
    // Behind pointers, so that references to them stay valid; the rings are large.
    std::unique_ptr<CPipelineState> m_pState;
    std::unique_ptr<SampleRing> m_pReaderRing;
    std::unique_ptr<SampleRing> m_pEffectsRing;
    CConversionTask* m_pCurrentTask = nullptr;
    platform::CreatedFile m_output;
    platform::SharedFlag m_bFailed;  // set by any stage of the file, cleared by BeginFile
    LogSink m_logSink;
    // The first error and warning line of the file; under m_linesMutex, since every stage may post.
    mutable std::mutex m_linesMutex;
    QString m_strFirstError;
    QString m_strFirstWarning;
    // Written and read on the converting thread only.
    std::uint64_t m_nOpenedFrames = 0;
    std::uint64_t m_nOpenedBytes = 0;
    std::uint64_t m_nReadFrames = 0;
    std::uint64_t m_nPromisedFrames = 0;
};
