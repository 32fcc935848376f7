// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/filelist/file_loader.h"

#include "core/platform/folder_path.h"
#include "core/platform/worker_thread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// The longest the window thread takes rows in one go during a load.
constexpr qint64 kFillSliceMs = 8;
// How often the window takes the rows the loader has finished: a wake-up per row cost more than the rows.
constexpr int kTakeRowsMs = 4;

// What a step of the window finds in the load.
enum class LoadStep { Row, Waiting, Finished, Failed };

}  // namespace

// What a loader thread shares with the window. The thread holds it until it ends, so that a thread stuck in
// a file's I/O (a stalled mount) after the window let go of its load touches nothing that is gone.
class CLoadJob {
public:
    // `bDropped`: the paths are a drop's files and folders, which the loader thread looks into.
    CLoadJob(QStringList paths, bool bDropped, std::function<void(const QString&)> beforeProbe)
        : m_paths(std::move(paths)), m_bDropped(bDropped), m_beforeProbe(std::move(beforeProbe))
    {
    }

    // Loader thread.
    const QStringList& Paths() const { return m_paths; }
    bool Dropped() const { return m_bDropped; }
    bool Stopped() const { return m_bStopped.load(std::memory_order_acquire); }
    void BeforeProbe(const QString& path) const
    {
        if (m_beforeProbe)
            m_beforeProbe(path);
    }
    // Queues a finished row for the window; dropped once the window has let go.
    void HandOver(LoadedRow row)
    {
        const std::lock_guard lock(m_lock);
        if (!Stopped())
            m_rows.push_back(std::move(row));
    }
    // The last call of the loader: the window ends the load once it has taken every row.
    void Finish(bool bFailed)
    {
        const std::lock_guard lock(m_lock);
        m_end = bFailed ? LoadStep::Failed : LoadStep::Finished;
    }
    void ThreadEnded()
    {
        const std::lock_guard lock(m_lock);
        m_bThreadEnded = true;
        m_changed.notify_all();
    }

    // Window thread. The next row, or whether the loader is still at work or has ended.
    LoadStep TakeRow(LoadedRow& row)
    {
        const std::lock_guard lock(m_lock);
        if (m_rows.empty())
            return m_end;
        row = std::move(m_rows.front());
        m_rows.pop_front();
        return LoadStep::Row;
    }
    // The loader stops at its next check and hands over nothing more.
    void LetGo()
    {
        const std::lock_guard lock(m_lock);
        m_bStopped.store(true, std::memory_order_release);
        m_rows.clear();
    }
    // The loader thread's handle. The job holds it and the thread holds the job until its last line, so
    // whichever lets go last ends both: the window never waits for a thread stuck in a file's I/O.
    platform::WorkerThreadSlot& Thread() { return m_thread; }

    void WaitForThreadEnd(std::chrono::milliseconds bound)
    {
        std::unique_lock lock(m_lock);
        m_changed.wait_for(lock, bound, [this] { return m_bThreadEnded; });
    }

private:
    const QStringList m_paths;
    const bool m_bDropped;
    const std::function<void(const QString&)> m_beforeProbe;
    // Set under m_lock by the window when it lets go; the loader reads it between files without the lock.
    // Release store, acquire loads.
    std::atomic<bool> m_bStopped{false};

    // Everything below is read and written under m_lock; m_changed tells a closing window that the thread ended.
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<LoadedRow> m_rows;  // handed over, not yet taken by the window
    LoadStep m_end = LoadStep::Waiting;  // Finished or Failed once the loader has handed over its last row
    bool m_bThreadEnded = false;
    platform::WorkerThreadSlot m_thread;
};

namespace {

// A file to read, and where under the output folder its MP3 goes.
struct FileToLoad {
    QString path;
    QString subFolder;
};

// What a dropped item adds: for a folder, the WAV files in it and in its sub-folders, in path order, each
// keeping its sub-folder below the folder; for a WAV file, the file; for anything else, nothing. On the
// loader thread: a large tree or a stalled mount must not hold the window, and a load let go of stops
// looking between folders.
std::vector<FileToLoad> WavFilesOfDroppedItem(const CLoadJob& job, const QString& path)
{
    const QFileInfo item(path);
    std::vector<FileToLoad> files;
    if (item.isDir()) {
        const QString root = QDir::cleanPath(item.absoluteFilePath());
        for (const QString& file : FindWavFiles(root, [&job] { return job.Stopped(); }))
            files.push_back({file, SubFolderOf(root, file)});
    } else if (item.exists() && item.suffix().compare(u"wav", Qt::CaseInsensitive) == 0) {
        files.push_back({item.absoluteFilePath(), QString()});
    }
    return files;
}

// Reads one file and hands its row to the window.
void LoadFile(CLoadJob& job, const FileToLoad& file)
{
    job.BeforeProbe(file.path);
    if (std::optional<LoadedRow> row = ReadLoadedRow(file.path)) {
        row->info.m_strSubFolder = file.subFolder;
        job.HandOver(std::move(*row));
    }
}

// The loader thread's body: reads every file in turn, a dropped folder's files where the folder stands.
// Touches nothing but the load it holds.
void LoadFiles(CLoadJob& job)
{
    try {
        for (const QString& item : job.Paths()) {
            if (job.Stopped())
                break;
            const std::vector<FileToLoad> files =
                job.Dropped() ? WavFilesOfDroppedItem(job, item) : std::vector<FileToLoad>{{item, QString()}};
            for (const FileToLoad& file : files) {
                if (job.Stopped())
                    break;
                LoadFile(job, file);
            }
        }
        job.Finish(false);
    } catch (...) {
        job.Finish(true);
    }
}

}  // namespace

CFileLoader::CFileLoader(QObject* parent) : QObject(parent)
{
    connect(&m_takeRowsTimer, &QTimer::timeout, this, &CFileLoader::TakeRows);
}

CFileLoader::~CFileLoader()
{
    LetGo();
}

void CFileLoader::Start(const QStringList& paths, bool bDropped, std::function<void(const QString&)> beforeProbe)
{
    LetGo();
    auto job = std::make_shared<CLoadJob>(paths, bDropped, std::move(beforeProbe));
    try {
        platform::StartWorker(job->Thread(), [job]() mutable {
            LoadFiles(*job);
            job->ThreadEnded();
            job.reset();
        });
    } catch (...) {
        // A thread that could not be created leaves its body, and the job in it, in the handle.
        job->Thread().Set(nullptr);
        throw;
    }
    m_pJob = job;
    m_pLastJob = job;
    m_takeRowsTimer.start(kTakeRowsMs);
}

void CFileLoader::LetGo()
{
    m_takeRowsTimer.stop();
    if (const std::shared_ptr<CLoadJob> job = std::exchange(m_pJob, nullptr))
        job->LetGo();
}

void CFileLoader::WaitForThreadEnd(std::chrono::milliseconds bound) const
{
    if (const std::shared_ptr<CLoadJob> job = m_pLastJob.lock())
        job->WaitForThreadEnd(bound);
}

void CFileLoader::TakeRows()
{
    const std::shared_ptr<CLoadJob> job = m_pJob;
    if (!job)
        return;
    QElapsedTimer slice;
    slice.start();
    LoadedRow row;
    LoadStep step = LoadStep::Waiting;
    bool bTaken = false;
    while (m_pJob == job && (step = job->TakeRow(row)) == LoadStep::Row) {
        emit rowLoaded(row);
        bTaken = true;
        if (slice.elapsed() >= kFillSliceMs)
            break;
    }
    if (m_pJob != job)
        return;
    if (bTaken)
        emit sliceTaken(row.fullPath);
    if (step == LoadStep::Finished || step == LoadStep::Failed) {
        LetGo();
        emit loadEnded(step == LoadStep::Failed);
    }
}
