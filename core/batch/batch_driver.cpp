#include "core/batch/batch_driver.h"

#include "core/platform/folder_path.h"
#include "core/engine/stall_watch.h"
#include "core/platform/native_path.h"
#include "core/platform/tick.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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

// Waits until the stage thread has ended. There is no forced termination: a stalled conversion is told to
// stop (StallWatch), and a stage that then still has not ended (stuck in a read or write of a hung disk)
// is reported in the log and waited for further, since it uses this file's task until it ends.
void AwaitStage(CBatchState& batch, const platform::WorkerThreadSlot& slot, const QString& name)
{
    const auto thread = slot.Get();
    if (!thread)
        return;
    StallWatch watch(batch, platform::TickCount());
    StoppedWaitTimer stillWaiting(kStageEndWaitMs);
    while (!thread->Wait(100)) {
        const std::uint32_t now = platform::TickCount();
        if (batch.IsRunning())
            watch.StopIfStalled(now);
        else if (stillWaiting.Due(batch, now))
            batch.PostLog(QStringLiteral("Still waiting for the %1 thread to end").arg(name), kLogError);
    }
}

// A batch thread that cannot be created, or anything escaping the batch, ends the batch as an error.
void FailBatch(CBatchState& batch)
{
    batch.m_bRunning.Set(false);
    batch.PostLog(QStringLiteral("An error occurred while running the batch"), kLogError);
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
// conversion's. A name taken in the meantime moves on to the next numbered one. False, with `path` the
// name that failed, when the file cannot be created.
bool CreateUniqueOutput(QString& path)
{
    const QString wanted = path;
    for (;;) {
        const int descriptor =
            ::open(platform::NarrowPath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            ::close(descriptor);
            return true;
        }
        if (errno != EEXIST)
            return false;
        path = MakeUniqueName(wanted);
    }
}

// Converts `task` into its freshly created output file and waits for the file's stage threads.
void ConvertFile(CBatchState& batch, CConversionTask& task)
{
    batch.m_nFileSamplesDone.store(0, std::memory_order_relaxed);
    batch.m_fFileSecondsDone.store(0, std::memory_order_relaxed);
    batch.m_dwFileStartTick.store(platform::TickCount(), std::memory_order_relaxed);
    g_pReaderRing->Reset();
    g_pEffectsRing->Reset();

    if (!task.Convert())
        batch.m_bRunning.Set(false);
    // The effects thread starts the encoder thread, so it is waited for first.
    AwaitStage(batch, batch.m_pEffectsThread, QStringLiteral("effects"));
    AwaitStage(batch, batch.m_pEncoderThread, QStringLiteral("encoder"));
    // A failed file that got no audio is no output: its name stays free for the next run. A cancelled
    // file with audio in it stays, tagged.
    if (!batch.IsRunning() && batch.m_nFileSamplesDone.load(std::memory_order_relaxed) == 0)
        QFile::remove(task.m_strDest);
}

}  // namespace

void StartBatch(CBatchState& batch, std::uint32_t startDelayMs)
{
    batch.m_bRunning.Set(true);
    try {
        platform::StartWorker(batch.m_pBatchThread, [&batch, startDelayMs] {
            try {
                platform::SleepMs(startDelayMs);
                RunBatch(batch);
            } catch (...) {
                FailBatch(batch);
            }
        });
    } catch (...) {
        FailBatch(batch);
    }
}

void RunBatch(CBatchState& batch)
{
    batch.StartClockTimer();
    const std::uint32_t batchStart = platform::TickCount();
    batch.m_dwBatchStartTick.store(batchStart, std::memory_order_relaxed);
    const int taskCount = static_cast<int>(batch.m_tasks.size());
    batch.m_nCurrentTask.store(0, std::memory_order_relaxed);

    for (int index = 0; index < taskCount && batch.IsRunning(); ++index) {
        batch.PostLog(Separator(), kLogInfo);
        const std::uint32_t fileStart = platform::TickCount();
        batch.SetCaption(QStringLiteral("Converting %1/%2").arg(index + 1).arg(taskCount));

        CConversionTask task = batch.m_tasks[static_cast<std::size_t>(index)];
        const QString folder = FolderOf(task.m_strDest);
        if (!QFileInfo::exists(folder) && !CreateFolderPath(folder)) {
            batch.PostLog(QStringLiteral("Fail to create folder %1 !").arg(folder), kLogError);
            batch.m_bRunning.Set(false);
            break;
        }
        const bool created = CreateUniqueOutput(task.m_strDest);
        batch.SetFileLabels(task.m_strSource, task.m_strDest);
        batch.PostLog(QStringLiteral("Start a new converting task."), kLogInfo);
        batch.PostLog(QStringLiteral("Source:  %1.").arg(task.m_strSource), kLogInfo);
        batch.PostLog(QStringLiteral("Destination: %1.").arg(task.m_strDest), kLogInfo);
        if (created) {
            ConvertFile(batch, task);
        } else {
            batch.PostLog(QStringLiteral("Error creating file %1").arg(task.m_strDest), kLogError);
            batch.m_bRunning.Set(false);
        }

        if (batch.IsRunning()) {
            const double elapsed = SecondsSince(fileStart);
            batch.PostLog(QString::asprintf("Time elapsed %.2f secs, speed %.2fx.", elapsed,
                                            batch.m_fFileSecondsDone.load(std::memory_order_relaxed) / elapsed),
                          kLogInfo);
            batch.PostLog(QStringLiteral("Converting status: OK."), kLogInfo);
        } else {
            batch.PostLog(QStringLiteral("Converting status: ERROR."), kLogError);
        }
        batch.m_nCurrentTask.store(index + 1, std::memory_order_relaxed);
    }

    if (!batch.IsRunning())
        return;
    if (taskCount > 1) {
        batch.PostLog(Separator(), kLogInfo);
        const double total = SecondsSince(batchStart);
        batch.PostLog(QString::asprintf("Total time elapsed %.2f secs, overall speed %.2fx.", total,
                                        batch.m_fBatchSecondsDone.load(std::memory_order_relaxed) / total),
                      kLogInfo);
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
