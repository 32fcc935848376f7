// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/report_ctrl.h"

#include "gui/filelist/file_row.h"
#include "gui/filelist/main_window.h"
#include "gui/filelist/problem_files_box.h"
#include "gui/filelist/status_pane.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QUrl>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace {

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
        m_loader.Start(paths, !dropped.isEmpty(), beforeProbe);
    } catch (const std::exception&) {
        TellLoadFailed(bBegun);
    }
}

void CNorvDlg::ClearLoading()
{
    m_bLoading.store(0, std::memory_order_release);
    // Queued: a Cancel pressed while a row is being added ends the load once that row is complete. A load
    // started meanwhile has marked the window loading again and goes on.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_bLoading.load(std::memory_order_acquire) == 0)
                StopLoad();
        },
        Qt::QueuedConnection);
}

void CNorvDlg::StopLoad()
{
    if (!m_loader.IsLoading())
        return;
    m_bLoading.store(0, std::memory_order_release);
    EndLoad(false);
}

void CNorvDlg::EndLoad(bool bFailed)
{
    m_loader.LetGo();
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
    const auto running = [this] { return m_loader.IsLoading() || m_loader.IsThreadRunning(); };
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
    m_loader.WaitForThreadEnd(kCloseWaitTime);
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
    // After a Cancel the rows still arriving before the load ends are dropped, as the load would drop them.
    if (m_bLoading.load(std::memory_order_acquire) == 0)
        return;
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
