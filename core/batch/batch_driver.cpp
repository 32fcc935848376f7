// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/batch_driver.h"

#include "core/batch/batch_summary.h"
#include "core/batch/log_format.h"
#include "core/batch/ordered_log.h"
#include "core/batch/source_tags.h"
#include "core/engine/stall_watch.h"
#include "core/platform/folder_path.h"
#include "core/platform/tick.h"
#include "core/settings/encoder_settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// How long a stage may take to end once the batch has stopped before the log says that it is still awaited.
constexpr std::uint32_t kStageEndWaitMs = 10000;

QString Separator()
{
    return QString(99, u'-');
}

double SecondsSince(std::uint32_t startTick)
{
    // At least a millisecond, so that speeds stay finite for the tiniest files.
    return std::max(platform::TickCount() - startTick, 1u) / 1000.0;
}

// Waits until the stage thread has ended. There is no forced termination: a stalled file is failed (StallWatch),
// and a stage that then still has not ended (stuck in a read or write of a hung disk) is reported in the log
// and waited for further, since it uses this file's task until it ends.
void AwaitStage(CPipeline& pipeline, const platform::WorkerThreadSlot& slot, const QString& name)
{
    const auto thread = slot.Get();
    if (!thread)
        return;
    StallWatch watch(pipeline, platform::TickCount());
    StoppedWaitTimer stillWaiting(kStageEndWaitMs);
    while (!thread->Wait(100)) {
        const std::uint32_t now = platform::TickCount();
        if (pipeline.IsRunning())
            watch.StopIfStalled(now);
        else if (stillWaiting.Due(true, now))
            pipeline.PostLog(
                QCoreApplication::translate("Conversion", "Still waiting for the %1 thread to end").arg(name),
                kLogError);
    }
}

// Waits for the stage threads of the pipeline's file; the effects thread starts the encoder thread, so it
// is waited for first.
void AwaitStages(CPipeline& pipeline)
{
    AwaitStage(pipeline, pipeline.State().m_pEffectsThread, QCoreApplication::translate("Conversion", "effects"));
    AwaitStage(pipeline, pipeline.State().m_pEncoderThread, QCoreApplication::translate("Conversion", "encoder"));
}

QString FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(std::max<qsizetype>(slash, 1));
}

// Anything at the name takes it, a symbolic link to nothing included.
bool NameTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Settles the output name by creating the file, empty and exclusively: from then on the name is this
// conversion's, and `output` holds the file. A name taken in the meantime moves on to the next numbered one.
// False, with `path` the name that failed and errno set, when the file cannot be created.
bool CreateUniqueOutput(platform::CreatedFile& output, QString& path)
{
    const QString wanted = path;
    for (;;) {
        if (output.Create(path))
            return true;
        if (errno != EEXIST)
            return false;
        path = MakeUniqueName(wanted);
    }
}

// Removes the output of a file that failed: what the encoder wrote ends short of the source, and a broken
// MP3 must not stand under the final name. The batch created that file itself and has checked that the name
// still leads to it, so nothing else is lost.
void RemoveFailedOutput(CPipeline& pipeline, const QString& dest, bool bHasAudio)
{
    QFile output(dest);
    if (!output.remove() && output.exists())
        pipeline.PostLog(QCoreApplication::translate("Conversion", "The incomplete file %1 could not be removed: %2")
                             .arg(dest, output.errorString()),
                         kLogError);
    else if (bHasAudio)
        pipeline.PostLog(QCoreApplication::translate("Conversion", "The incomplete file %1 was removed.").arg(dest),
                         kLogWarning);
}

// Converts `task` into its freshly created output file and waits for the file's stage threads. Whether an
// MP3 stays on disk for it.
bool ConvertFile(CPipeline& pipeline, CConversionTask& task)
{
    CPipelineState& state = pipeline.State();
    task.Convert(pipeline);
    AwaitStages(pipeline);
    // A source cut short converts what it holds, and the file's block says how much that was.
    if (pipeline.SourceEndedEarly() && pipeline.IsRunning() && !pipeline.HasFailed() && task.m_nSourceRate > 0)
        pipeline.PostLog(QCoreApplication::translate("Conversion", "The source ended after %1 of %2")
                             .arg(FormatHms(static_cast<std::int64_t>(pipeline.ReadFrames() / task.m_nSourceRate)),
                                  FormatHms(static_cast<std::int64_t>(pipeline.PromisedFrames() / task.m_nSourceRate))),
                         kLogWarning);
    const bool hasAudio = state.m_nFileSamplesDone.load(std::memory_order_relaxed) > 0;
    const CBatchState& batch = pipeline.Batch();
    if (batch.beforeOutputFinished)
        batch.beforeOutputFinished(task.m_strDest);
    // The descriptor is let go once the file is finished, whichever way.
    platform::CreatedFile& output = pipeline.Output();
    const auto closeOutput = qScopeGuard([&output] { output.Close(); });
    // In a shared folder another program may have renamed the file, or put something else under its name:
    // that is neither tagged nor removed.
    if (!output.IsNamedBy(task.m_strDest)) {
        pipeline.Fail(QCoreApplication::translate(
                          "Conversion", "%1 is no longer the file this conversion wrote: it is left as it is.")
                          .arg(task.m_strDest));
        return false;
    }
    // A failed file leaves nothing under its name. A cancelled file with audio in it stays, tagged; one
    // without audio is no output, and its name stays free for the next run.
    if (pipeline.HasFailed() || (!pipeline.IsRunning() && !hasAudio)) {
        RemoveFailedOutput(pipeline, task.m_strDest, hasAudio && pipeline.HasFailed());
        return false;
    }
    // Once the encoder has closed the MP3 the source's tags go in, also into a cancelled part. Tags that
    // cannot be written lose no sound: the MP3 stays as the encoder wrote it, and the file converted.
    if (hasAudio) {
        const StageWork copying(pipeline);
        if (const QString error = CopySourceTags(task.m_strSource, task.m_strDest); !error.isEmpty())
            pipeline.PostLog(
                QCoreApplication::translate("Conversion", "Tags not copied into %1: %2.").arg(task.m_strDest, error),
                kLogWarning);
    }
    return true;
}

// What became of the pipeline's current file, once its stages have ended.
FileResult ResultOf(const CPipeline& pipeline, const CConversionTask& task, bool bOutputStays)
{
    FileResult result;
    if (pipeline.HasFailed()) {
        result.m_outcome = FileOutcome::Failed;
        result.m_strReason = pipeline.FirstError();
    } else if (!pipeline.IsRunning()) {
        result.m_outcome = FileOutcome::Cancelled;
        result.m_strReason = pipeline.FirstError();  // the batch's reason to stop, when it was no user's
    } else {
        result.m_strReason = pipeline.FirstWarning();
        result.m_outcome = result.m_strReason.isEmpty() ? FileOutcome::Converted : FileOutcome::ConvertedWithWarning;
    }
    if (bOutputStays)
        result.m_strDest = task.m_strDest;
    result.m_nSourceFrames = pipeline.OpenedFrames();
    result.m_nSourceBytes = pipeline.OpenedBytes();
    result.m_nSourceChannels = task.m_nSourceChannels;
    result.m_nSourceRate = task.m_nSourceRate;
    return result;
}

// What the pipelines of one batch share: the next task to start and the log its files write into.
class CBatchRun {
public:
    explicit CBatchRun(CBatchState& batch)
        : m_batch(batch), m_log(batch, batch.m_tasks.size()), m_sameNameBefore(batch.m_tasks.size(), kNoTask),
          m_nameSettled(batch.m_tasks.size(), false)
    {
        QHash<QString, std::size_t> lastWanting;
        for (std::size_t task = 0; task < batch.m_tasks.size(); ++task) {
            const QString& wanted = batch.m_tasks[task].m_strDest;
            if (const auto found = lastWanting.constFind(wanted); found != lastWanting.constEnd())
                m_sameNameBefore[task] = *found;
            lastWanting.insert(wanted, task);
        }
    }

    // Converts tasks in `pipeline` one after another, each the next of the list, until none is left, the
    // batch has stopped or a file has failed.
    void RunFiles(CPipeline& pipeline)
    {
        for (;;) {
            std::size_t index = 0;
            if (!ClaimNext(index))
                return;
            StartedFile file(*this, pipeline, index);
            try {
                if (StartFile(file))
                    FinishFile(file);
            } catch (...) {
                // Its stages end before the file does and the pipeline is let go.
                m_batch.m_bRunning.Set(false);
                AwaitStages(pipeline);
                throw;
            }
        }
    }

private:
    // One file from the moment it counts as converting until it ends. However it ends, an exception
    // included, its name is settled for the files after it that want the same one, its block of the log
    // ends so that later blocks still pass, it leaves the files in flight and the count, and it has an
    // outcome: Failed when none was set.
    class StartedFile {
    public:
        StartedFile(CBatchRun& run, CPipeline& pipeline, std::size_t index)
            : m_pipeline(pipeline), m_index(index), m_task(run.m_batch.m_tasks[index]),
              m_dwStartTick(platform::TickCount()), m_run(run)
        {
        }
        StartedFile(const StartedFile&) = delete;
        StartedFile& operator=(const StartedFile&) = delete;
        ~StartedFile()
        {
            try {
                SettleName();
                if (!m_bHasResult)
                    SetResult(FailedResult());
                m_run.EndFile(m_index);
            } catch (...) {
                // Nothing is left to do about a failure while a file ends, and a destructor must not throw.
            }
        }

        void SettleName()
        {
            if (!m_bNameSettled)
                m_run.NameSettled(m_index);
            m_bNameSettled = true;
        }
        void SetResult(FileResult result)
        {
            m_run.m_batch.SetResult(m_index, std::move(result));
            m_bHasResult = true;
        }

        CPipeline& m_pipeline;
        const std::size_t m_index;
        CConversionTask m_task;  // the pipeline's current task
        const std::uint32_t m_dwStartTick;
        bool m_bCreated = false;
        int m_nCreateError = 0;  // the system's errno when the output could not be created

    private:
        FileResult FailedResult() const
        {
            FileResult result;
            result.m_outcome = FileOutcome::Failed;
            result.m_strReason = m_pipeline.FirstError();
            return result;
        }

        CBatchRun& m_run;
        bool m_bNameSettled = false;
        bool m_bHasResult = false;
    };

    // Takes the next task's index and counts its file as converting; false when no task is to start.
    bool ClaimNext(std::size_t& index)
    {
        const std::lock_guard lock(m_mutex);
        if (m_nNext >= m_batch.m_tasks.size() || !m_batch.BeginConvertingFile())
            return false;
        index = m_nNext++;
        return true;
    }

    // Begins the file's block and settles its folder and output name. False when its folder cannot be made:
    // the file has then failed.
    bool StartFile(StartedFile& file)
    {
        CPipeline& pipeline = file.m_pipeline;
        const std::size_t index = file.m_index;
        CConversionTask& task = file.m_task;
        pipeline.SetLogSink([this, index](const QString& line, int level) { m_log.Post(index, line, level); });
        pipeline.BeginFile(task);

        pipeline.PostLog(Separator(), kLogInfo);
        m_batch.SetCaption(
            QCoreApplication::translate("Conversion", "Converting %1/%2").arg(index + 1).arg(m_batch.m_tasks.size()));
        // A hung output disk holds up this file alone, and the files after it that want the same name.
        AwaitNameTurn(index);
        const QString folder = FolderOf(task.m_strDest);
        if (!QFileInfo::exists(folder) && !CreateFolderPath(folder)) {
            file.SettleName();
            pipeline.Fail(QCoreApplication::translate("Conversion", "Fail to create folder %1 !").arg(folder));
            file.SetResult(ResultOf(pipeline, task, false));
            return false;
        }
        file.m_bCreated = CreateUniqueOutput(pipeline.Output(), task.m_strDest);
        file.m_nCreateError = file.m_bCreated ? 0 : errno;
        file.SettleName();
        m_batch.BeginFileInFlight(index, task.m_strSource, task.m_strDest, pipeline.State());
        return true;
    }

    void FinishFile(StartedFile& file)
    {
        CPipeline& pipeline = file.m_pipeline;
        CConversionTask& task = file.m_task;
        m_batch.SetFileLabels(task.m_strSource, task.m_strDest);
        pipeline.PostLog(QCoreApplication::translate("Conversion", "Start a new converting task."), kLogInfo);
        pipeline.PostLog(QCoreApplication::translate("Conversion", "Source:  %1.").arg(task.m_strSource), kLogInfo);
        pipeline.PostLog(QCoreApplication::translate("Conversion", "Destination: %1.").arg(task.m_strDest), kLogInfo);
        pipeline.PostLog(
            QCoreApplication::translate("Conversion", "Processing: %1.").arg(ProcessingText(task.m_bFullQuality)),
            kLogInfo);
        bool bOutputStays = false;
        if (file.m_bCreated)
            bOutputStays = ConvertFile(pipeline, task);
        else
            pipeline.Fail(QCoreApplication::translate("Conversion", "Error creating file %1: %2")
                              .arg(task.m_strDest, qt_error_string(file.m_nCreateError)));

        // Taken before the status line, which is no reason of its own.
        const FileResult result = ResultOf(pipeline, task, bOutputStays);
        if (pipeline.IsRunning()) {
            const double elapsed = SecondsSince(file.m_dwStartTick);
            pipeline.PostLog(
                QCoreApplication::translate("Conversion", "Time elapsed %1 secs, speed %2x.")
                    .arg(elapsed, 0, 'f', 2)
                    .arg(pipeline.State().m_fFileSecondsDone.load(std::memory_order_relaxed) / elapsed, 0, 'f', 2),
                kLogInfo);
            if (result.m_outcome == FileOutcome::ConvertedWithWarning)
                pipeline.PostLog(QCoreApplication::translate("Conversion", "Converting status: OK, with a warning."),
                                 kLogWarning);
            else
                pipeline.PostLog(QCoreApplication::translate("Conversion", "Converting status: OK."), kLogInfo);
        } else {
            pipeline.PostLog(QCoreApplication::translate("Conversion", "Converting status: ERROR."), kLogError);
        }
        file.SetResult(result);
    }

    // Files that want the same name get it in list order, as one after another would: "a.mp3", then
    // "a (2).mp3". Others do not wait for each other.
    void AwaitNameTurn(std::size_t index)
    {
        const std::size_t before = m_sameNameBefore[index];
        if (before == kNoTask)
            return;
        std::unique_lock lock(m_mutex);
        m_nameSettledSignal.wait(lock, [&] { return m_nameSettled[before]; });
    }

    void NameSettled(std::size_t index)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_nameSettled[index] = true;
        }
        m_nameSettledSignal.notify_all();
    }

    void EndFile(std::size_t index)
    {
        m_batch.EndFileInFlight(index);
        m_batch.m_nCurrentTask.fetch_add(1, std::memory_order_relaxed);
        m_batch.EndConvertingFile();
        m_log.End(index);
    }

    static constexpr std::size_t kNoTask = SIZE_MAX;

    CBatchState& m_batch;
    COrderedLog m_log;
    // For each task, the last task before it that wants the same output name, or kNoTask.
    std::vector<std::size_t> m_sameNameBefore;
    std::mutex m_mutex;
    std::condition_variable m_nameSettledSignal;
    std::size_t m_nNext = 0;  // under m_mutex
    std::vector<bool> m_nameSettled;  // under m_mutex, by task
};

// Runs `run`'s files in `pipeline`; anything escaping them ends the batch as an error, and never the thread,
// so that the batch still waits for every pipeline.
void RunFilesGuarded(CBatchRun& run, CPipeline& pipeline)
{
    try {
        run.RunFiles(pipeline);
    } catch (...) {
        FailBatch(pipeline.Batch());
    }
}

}  // namespace

void FailBatch(CBatchState& batch)
{
    batch.m_bRunning.Set(false);
    batch.PostLog(QCoreApplication::translate("Conversion", "An error occurred while running the batch"), kLogError);
}

void RunBatch(CBatchState& batch)
{
    batch.StartClockTimer();
    const std::uint32_t batchStart = platform::TickCount();
    batch.m_dwBatchStartTick.store(batchStart, std::memory_order_relaxed);
    const int taskCount = static_cast<int>(batch.m_tasks.size());
    batch.m_nCurrentTask.store(0, std::memory_order_relaxed);
    batch.m_bFileFailed.Set(false);
    batch.ClearResults();
    for (const SkippedSource& skipped : batch.m_skipped)
        batch.PostLog(QCoreApplication::translate("Conversion", "Skipped (cannot be converted): %1: %2")
                          .arg(skipped.m_strPath, skipped.m_strReason),
                      kLogWarning);

    CBatchRun run(batch);
    // The first pipeline converts on this thread; each further one, up to a pipeline per task, on a thread of
    // its own. A further thread the system refuses leaves the batch with the pipelines it has.
    CPipeline first(batch, kSampleRingSize);
    std::vector<std::unique_ptr<CPipeline>> further;
    std::deque<platform::WorkerThreadSlot> furtherThreads;
    for (int job = 1; job < std::min(batch.m_nJobs, taskCount); ++job) {
        try {
            CPipeline& pipeline = *further.emplace_back(std::make_unique<CPipeline>(batch, kSampleRingSize));
            platform::StartWorker(furtherThreads.emplace_back(), [&run, &pipeline] { RunFilesGuarded(run, pipeline); });
        } catch (...) {
            break;  // no memory for the rings, or no thread
        }
    }
    RunFilesGuarded(run, first);
    // Each pipeline bounds and reports the waits for its own stages; this wait only follows them.
    for (const platform::WorkerThreadSlot& slot : furtherThreads) {
        if (const auto thread = slot.Get())
            thread->Wait(UINT32_MAX);
    }

    if (batch.m_bFileFailed.IsSet())
        batch.m_bRunning.Set(false);
    const BatchCounts counts = CountOutcomes(batch.Results(), batch.m_skipped.size());
    // A cancelled batch ends without a word: its window is closing.
    if (!batch.IsRunning() && counts.m_nFailed == 0)
        return;
    if (batch.IsRunning() && taskCount > 1) {
        batch.PostLog(Separator(), kLogInfo);
        const double total = SecondsSince(batchStart);
        batch.PostLog(QCoreApplication::translate("Conversion", "Total time elapsed %1 secs, overall speed %2x.")
                          .arg(total, 0, 'f', 2)
                          .arg(batch.m_fBatchSecondsDone.load(std::memory_order_relaxed) / total, 0, 'f', 2),
                      kLogInfo);
    }
    if (counts.IsWorthTelling())
        batch.PostLog(SummaryText(counts), kLogWarning);
    // A batch that went on past a failure ends stopped, as one that stopped at it does.
    if (counts.m_nFailed > 0) {
        batch.m_bRunning.Set(false);
        return;
    }
    batch.PostDone();
}

QString MakeUniqueName(const QString& path)
{
    // The extension is the last dot of the file name, never one in a folder name.
    qsizetype dot = path.lastIndexOf(u'.');
    if (dot < path.lastIndexOf(u'/'))
        dot = path.size();
    const QString base = path.left(dot);
    const QString extension = path.mid(dot);
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(base, QString::number(n), extension);
        if (!NameTaken(candidate))
            return candidate;
    }
}
