// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/filelist/file_row.h"
#include "gui/filelist/main_window.h"
#include "gui/filelist/problem_files_box.h"
#include "gui/filelist/status_pane.h"
#include "core/platform/folder_path.h"
#include "core/platform/worker_thread.h"
#include "widgets/report_ctrl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileIconProvider>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// The longest the window thread adds rows in one go during a load.
constexpr qint64 kFillSliceMs = 8;
// How often the window takes the rows the loader has finished: a wake-up per row cost more than the rows.
constexpr int kTakeRowsMs = 4;
constexpr int kLoadingDialogDelayMs = 500;
constexpr int kStatusTimerMs = 100;
// How long status pane 1 tells of files that were listed already.
constexpr int kRepeatedNoticeMs = 4000;
// How often a wait for the loader looks whether it has ended.
constexpr int kLoaderPollMs = 2;
// How long a closing window gives a stopped loader thread to end.
constexpr std::chrono::seconds kCloseWaitTime{1};

// Shown in the open-file dialog as "Wav File (*.wav)"; the pattern itself matches .wav in any letter case,
// which a file system that tells cases apart would not do with "*.wav".
const QString kWavPattern = QStringLiteral("*.[wW][aA][vV]");

QStringList ShowOpenFileDialog(QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(CNorvDlg::tr("Wav File (*.wav) (%1)").arg(kWavPattern));
    dialog.setDefaultSuffix(QStringLiteral("wav"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

// An invalid row's type shows in red.
constexpr ReportColor kUnknownTypeColor = ReportRgb(255, 0, 0);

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

void CNorvDlg::OnAddFiles()
{
    StartLoader({});
}

void CNorvDlg::AddDroppedFiles(const QList<QUrl>& urls)
{
    // Which items are folders and which are WAV files the loader thread finds out: even a look at a file can
    // hang on a stalled mount.
    QStringList dropped;
    for (const QUrl& url : urls) {
        if (const QString path = url.toLocalFile(); !path.isEmpty())
            dropped << path;
    }
    if (!dropped.isEmpty())
        StartLoader(dropped);
}

void CNorvDlg::StartLoader(const QStringList& dropped)
{
    StopLoad();
    bool bBegun = false;
    try {
        const QStringList paths = !dropped.isEmpty() ? dropped
            : chooseFiles                            ? chooseFiles(this)
                                                     : ShowOpenFileDialog(this);
        if (paths.isEmpty())
            return;
        m_pList->setUpdatesEnabled(false);
        m_nRepeatedFiles = 0;
        m_problemFiles.clear();
        BeginLoadingUi();
        setWindowTitle(tr("Loading files, this may takes up to minutes, please wait..."));
        bBegun = true;
        auto job = std::make_shared<CLoadJob>(paths, !dropped.isEmpty(), beforeProbe);
        m_pLoadJob = job;
        m_pLastLoader = job;
        platform::StartWorker(job->Thread(), [job]() mutable {
            LoadFiles(*job);
            job->ThreadEnded();
            job.reset();
        });
        m_takeRowsTimer.start(kTakeRowsMs);
    } catch (const std::exception&) {
        if (m_pLoadJob) {
            m_pLoadJob->LetGo();
            // A thread that could not be created leaves its body, and the job in it, in the handle.
            m_pLoadJob->Thread().Set(nullptr);
            m_pLoadJob.reset();
        }
        TellLoadFailed(bBegun);
    }
}

void CNorvDlg::AddLoadedRows()
{
    const std::shared_ptr<CLoadJob> job = m_pLoadJob;
    if (!job)
        return;
    QElapsedTimer slice;
    slice.start();
    LoadedRow row;
    LoadStep step = LoadStep::Waiting;
    bool bAdded = false;
    while (m_bLoading.load(std::memory_order_acquire) != 0 && (step = job->TakeRow(row)) == LoadStep::Row) {
        AddLoadedRow(row);
        bAdded = true;
        if (slice.elapsed() >= kFillSliceMs)
            break;
    }
    if (bAdded)
        m_pLoadingDlg->SetTitle(tr("Reading  ") + row.fullPath);
    if (step == LoadStep::Finished || step == LoadStep::Failed)
        EndLoad(step == LoadStep::Failed);
}

void CNorvDlg::ClearLoading()
{
    m_bLoading.store(0, std::memory_order_release);
    // Queued: a Cancel pressed while a row is being added ends the load once that row is complete.
    if (m_pLoadJob) {
        QMetaObject::invokeMethod(
            this,
            [this, job = m_pLoadJob] {
                if (m_pLoadJob == job)
                    StopLoad();
            },
            Qt::QueuedConnection);
    }
}

void CNorvDlg::StopLoad()
{
    if (!m_pLoadJob)
        return;
    m_bLoading.store(0, std::memory_order_release);
    EndLoad(false);
}

void CNorvDlg::EndLoad(bool bFailed)
{
    m_takeRowsTimer.stop();
    m_pLoadJob->LetGo();
    m_pLoadJob.reset();
    if (!bFailed) {
        try {
            EndOfLoad();
            return;
        } catch (const std::exception&) {
        }
    }
    TellLoadFailed(true);
}

void CNorvDlg::TellLoadFailed(bool bBegun)
{
    QMessageBox::critical(this, kAppTitle, tr("An Error Occurred While Loading Files!"));
    // Leaves the window usable again; the rows added so far stay.
    if (bBegun) {
        m_bLoading.store(0, std::memory_order_release);
        m_pLoadingDlg->EndLoad();
        m_pList->setUpdatesEnabled(true);
        setWindowTitle(kAppTitle);
    }
}

bool CNorvDlg::WaitForLoaderThread(int nTimeoutMs)
{
    const auto running = [this] { return m_pLoadJob || !m_pLastLoader.expired(); };
    if (running()) {
        // The window's events go on meanwhile (the rows, a box the load shows); user input waits, so that no
        // new command starts halfway.
        QEventLoop loop;
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!running() || waited.hasExpired(nTimeoutMs))
                loop.quit();
        });
        poll.start(kLoaderPollMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return !running();
}

void CNorvDlg::LetGoOfLoaderBeforeClose()
{
    StopLoad();
    if (const std::shared_ptr<CLoadJob> job = m_pLastLoader.lock())
        job->WaitForThreadEnd(kCloseWaitTime);
}

void CNorvDlg::BeginLoadingUi()
{
    m_pLoadingDlg->Arm(this, kLoadingDialogDelayMs);
    m_bLoading.store(1, std::memory_order_release);
}

void CNorvDlg::EndOfLoad()
{
    m_pLoadingDlg->EndLoad();
    ShowListTotals();
    m_pList->SortRows(0, m_pList->CountItems(RS_ANY) - 1, true);
    m_pList->setUpdatesEnabled(true);
    if (m_pList->sortInfo.isEmpty())
        throw std::logic_error("no sort key");
    // Rows chosen before or during the load stay chosen: the pane tells them rather than "none".
    if (m_pList->FindNextItem(RS_SELECTED) != -1) {
        UpdateSelectionText();
    } else {
        m_pStatusPanes[1]->setText(tr(" No file selected"));
        m_pStatusPanes[1]->setToolTip(tr("No file selected"));
    }
    if (const int repeated = std::exchange(m_nRepeatedFiles, 0); repeated > 0) {
        const QString notice = tr("%1 file(s) already in the list, not added again").arg(repeated);
        m_pStatusPanes[1]->setText(notice);
        m_pStatusPanes[1]->setToolTip(notice);
        m_noticeTimer.start(kRepeatedNoticeMs);
    }
    SetHeaderArrows(m_pList->sortInfo.front().column, m_pList->sortInfo.front().ascending);
    m_bLoading.store(0, std::memory_order_release);
    m_statusTimer.start(kStatusTimerMs);
    setWindowTitle(kAppTitle);
    if (!m_problemFiles.isEmpty()) {
        // Queued: a load also ends inside other commands (a removal, Add Files, the window's end), which
        // must not wait for the user; the box goes with the window.
        QMetaObject::invokeMethod(
            this,
            [this, files = std::exchange(m_problemFiles, {})] {
                CProblemFilesBox box(this, tr("These files could not be opened and stay in the list as unusable rows:"),
                                     files);
                box.exec();
            },
            Qt::QueuedConnection);
    }
}

int CNorvDlg::SmallIconIndex(const QString& kind)
{
    // Files of one kind share one image, looked up once: the lookup decodes the theme's images. It goes by
    // the kind's name, never by the file, which only the loader thread touches.
    if (const auto found = m_iconIndexByKind.constFind(kind); found != m_iconIndexByKind.constEnd())
        return *found;
    const QIcon plain = QFileIconProvider().icon(QAbstractFileIconProvider::File);
    const QMimeType type = QMimeDatabase().mimeTypeForName(kind);
    m_smallIcons.append(kind == kNotRegularIconKind || !type.isValid()
                            ? plain
                            : QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), plain)));
    const auto index = static_cast<int>(m_smallIcons.size() - 1);
    m_iconIndexByKind.insert(kind, index);
    return index;
}

void CNorvDlg::AddLoadedRow(const LoadedRow& loaded)
{
    // By its identity a file is met again however it is reached: another link to it, or a second load.
    if (m_listedFiles.contains(loaded.info.m_strIdentity)) {
        ++m_nRepeatedFiles;
        return;
    }
    m_listedFiles.insert(loaded.info.m_strIdentity);
    const int row = m_pList->InsertItem(m_pList->CountItems(RS_ANY), QString());
    m_pList->SetItemData(row, reinterpret_cast<quintptr>(new FileItemInfo(loaded.info)));
    for (int column = 0; column < kFileListColumnCount; ++column) {
        if (!loaded.texts[column].isEmpty())
            m_pList->SetItemText(row, column, loaded.texts[column]);
    }
    m_pList->SetItemImage(row, kColName, SmallIconIndex(loaded.iconKind));
    m_pList->SetItemNumber(row, kColSize, loaded.info.m_dSizeMB, 2);
    if (loaded.info.m_bInvalid != 0) {
        m_pList->SetItemTextColor(row, kColType, kUnknownTypeColor, true);
        m_pList->SetItemToolTip(row, kColType, loaded.info.m_strProblem);
    }
    if (loaded.headerUnreadable)
        m_problemFiles.append({loaded.fullPath, loaded.info.m_strProblem});
    ++m_nFileCount;
    m_dTotalSizeMB += loaded.info.m_dSizeMB;
    m_dTotalDuration += loaded.info.m_dDuration;
}
