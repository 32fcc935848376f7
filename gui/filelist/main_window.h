// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/batch/source_probe.h"

#include "widgets/resize_dlg.h"

#include "gui/filelist/file_loader.h"
#include "gui/filelist/loading_dialog.h"
#include "gui/filelist/row_status.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Batch;
class CConvProg;
struct SkippedSource;
struct LoadedRow;
class CReportCtrl;
class CStatusPane;
class QLabel;
class QStatusBar;
class QAction;
class QToolBar;
class QUrl;

inline const QString kAppTitle = QStringLiteral("Quorbel");
// Command ids of the window's keys, toolbar and row context menu.
inline constexpr int ID_FILE_OPEN = 32780;
inline constexpr int ID_FILE_REMOVE = 32788;
inline constexpr int ID_EDIT_SELECTALL = 32823;
inline constexpr int ID_FILE_RENAME = 32853;
inline constexpr int ID_FILE_PROPERTIES = 32855;
inline constexpr int ID_FILE_ADDFILES = 32861;
inline constexpr int ID_CONVERT_SELECTED = 32873;
inline constexpr int ID_CONVERT_ALL = 32874;
inline constexpr int ID_OPTIONS = 32875;
inline constexpr int ID_APP_ABOUT = 32889;

struct ToolBarButton {
    int id;
    const char* iconPath;
    const char* name;  // what a screen reader announces for the picture-only button
    const char* tooltip;
};

// The main window: a toolbar over the file list, and three status panes with the list totals, the
// selection and the settings summary. Closing it saves the settings and the list's layout.
class CNorvDlg : public CResizeDlg, public CLoadingHost {
    Q_OBJECT

public:
    explicit CNorvDlg(QWidget* parent = nullptr);
    ~CNorvDlg() override;

    // Asks for the files to add, on the window thread; the open-file dialog unless a test replaces it.
    std::function<QStringList(QWidget* owner)> chooseFiles;
    // Runs a filled progress window; modally unless a test replaces it.
    std::function<void(CConvProg& progress)> runBatch;
    // Called on the loader thread before each file is read, when set; a test blocks it to stand in for a
    // stalled mount. A load keeps its own copy.
    std::function<void(const QString& path)> beforeProbe;

    CReportCtrl* List() const { return m_pList; }
    QLabel* StatusPane(int pane) const;
    QToolBar* ToolBar() const { return m_pToolBar; }
    QStatusBar* StatusBar() const { return m_pStatusBar; }

    // Add Files (command 32861, F6): stops a running load and starts a new loader thread.
    void OnAddFiles();
    // Adds dropped WAV files, and the WAV files in dropped folders and in all their sub-folders, as Add Files
    // would; the loader thread looks into the folders.
    void AddDroppedFiles(const QList<QUrl>& urls);
    // Waits until the last Add Files has ended in the window and its loader thread has ended, serving the
    // window's events but not user input meanwhile; false when `nTimeoutMs` passed first.
    bool WaitForLoaderThread(int nTimeoutMs = 30000);
    // Whether a load runs in the window: from Add Files or a drop until its last row is in.
    bool IsLoading() const { return m_loader.IsLoading(); }
    // No sort is rewriting the list, no load runs or is ending after a Cancel, and no command is working on
    // the rows: the list's row changes are the user's.
    bool IsListFree() const;

    void OnOpen();
    void OnProperties();
    void OnRename();
    void OnRemove();
    void OnRemoveAll();
    void OnSelectAll();
    // Converts the selected rows, or every row, skipping invalid ones; nothing while a load or sort runs.
    void ConvertFiles(bool selectedOnly);
    // The batches whose windows have closed but whose files are still being closed and tagged.
    std::vector<std::shared_ptr<Batch>> BatchesEnding() const;
    // The program is asked to end (a quit signal, the session's end): a running batch ends as by Cancel,
    // without the question, so that its files in flight are closed and tagged; other boxes close unanswered;
    // then the window closes as by its close box, saving the settings and the list's layout.
    void EndForQuit();
    // Options (command 32875, Ctrl+O): the options dialog, then the summary, whatever its result.
    void OnOptions();
    // About (command 32889, F1).
    void OnAbout();
    // Pane 2: the settings summary as text and tooltip.
    void ShowSettingsSummary();

    // The loading dialog's Cancel: the load ends in the window once the row in hand is filled, whatever the
    // loader thread is doing.
    void ClearLoading() override;
    void UpdateStatusTexts();
    void UpdateSelectionText();

    // "%d file(s)   %.2f MB   %02d:%02d:%02d" over every counted row, or "No file".
    QString ListTotalsText() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing saves the placement (in the base), then the column layout and the sort keys.
    void done(int nResult) override;
    // The title-bar close and Alt+F4: the window's one way out (see OnClose).
    void closeEvent(QCloseEvent* event) override;
    // Enter and Escape do nothing here: neither may close the window.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void CreateToolBar();
    void AddToolBarButton(QAction& command, const ToolBarButton& button);
    void CreateStatusBar();
    void SetTabOrder();
    QAction* AddCommand(const QKeySequence& key, const std::function<void()>& handler);
    void RecalcLayout();
    void SplitStatusBar();
    void OnClose();

    // The load: `dropped` are the dropped files and folders to add, or empty to ask the user for files. The
    // loader thread looks into the folders and reads the files; the window only adds the rows it hands over.
    void StartLoader(const QStringList& dropped);
    void BeginLoadingUi();
    // Adds the row unless its file is listed already, which the load counts instead.
    void AddLoadedRow(const LoadedRow& loaded);
    int SmallIconIndex(const QString& kind);
    // Lets go of the loader thread, which stops at its next check, and ends the load in the window.
    void EndLoad(bool bFailed);
    void EndOfLoad();
    void TellLoadFailed(bool bBegun);
    // Ends a running load in the window at once, without waiting for the loader thread.
    void StopLoad();
    // Closing: a stopped loader gets a moment to end; one stuck in a file's I/O ends later by itself.
    void LetGoOfLoaderBeforeClose();

    void ShowListTotals();
    // A row leaves the list: its file may be added again, and its size and duration leave the totals.
    void ForgetRow(const FileItemInfo& info);
    void SetHeaderArrows(int column, int ascending);
    QString FullPathOf(int row) const;
    // The row that holds `info` now, or -1; rows move when a load ends and sorts.
    int RowOf(const FileItemInfo* info) const;
    void RemoveRow(int row);
    void RemoveRows(unsigned filter);
    // The rows the filter (RS_ANY or RS_SELECTED) takes, top to bottom, without a query per row.
    std::vector<int> RowsOf(unsigned filter) const;
    void OnEditCommitted(int row, int column);

    // The records behind a batch's rows: its tasks in task order, and the rows it left out.
    struct BatchRecords {
        std::vector<FileItemInfo*> tasks;
        std::vector<FileItemInfo*> skipped;
    };
    // After a batch: each row it took shows its outcome in the Status column, and a row whose source the
    // batch found changed takes the source's size and length, as the totals do. A row whose file is still
    // being closed says so, and takes its outcome once the batch has ended (FollowEndingBatches).
    void ShowBatchOutcomes(const std::shared_ptr<Batch>& batch, const BatchRecords& records);
    // Shows the outcomes of the batches that have ended since the last look; on m_endingTimer.
    void FollowEndingBatches();
    void TakeSourceFacts(int row, const FileResult& result);
    void ShowRowStatus(int row, const RowStatus& status);
    int StatusIconIndex(QStyle::StandardPixmap icon);
    // A convert command whose rows all cannot be converted says so, with each file's reason.
    void TellNothingToConvert(const std::vector<SkippedSource>& skipped);
    // `position` in the list's viewport.
    void OnContextMenu(const QPoint& position);
    // Keys on the list the window handles itself; true when it took the event.
    bool FilterListKeys(QEvent* event);
    void OnDoubleClick();

    CReportCtrl* m_pList;
    QToolBar* m_pToolBar;
    QStatusBar* m_pStatusBar;
    CStatusPane* m_pStatusPanes[3];
    CProcessing* m_pLoadingDlg;
    QList<QIcon> m_smallIcons;  // the list's small images; grows as new file kinds are found
    QHash<QString, int> m_iconIndexByKind;  // MIME type name, or status icon key, to its image in m_smallIcons
    QList<QIcon> m_headerIcons;  // none, ascending, descending
    QTimer m_statusTimer;
    QTimer m_layoutTimer;  // one layout a second after the window was first placed
    QTimer m_noticeTimer;  // ends a notice in status pane 1, which then shows the selection again
    QPointer<CConvProg> m_pRunningBatch;  // the progress window while a convert command runs it
    // Batches still ending, with the rows that wait for their outcomes; followed by m_endingTimer.
    std::vector<std::pair<std::shared_ptr<Batch>, BatchRecords>> m_endingBatches;
    QTimer m_endingTimer;
    bool m_bFirstMove = true;
    int m_bClosing = 0;  // set by the first close request
    CFileLoader m_loader;

    // 1 while a load runs in the window (and while the removal and selection commands work); cleared to end
    // it. Release stores, acquire loads.
    std::atomic<int> m_bLoading{0};

    // What the running load met, told when it ends: files already listed, and WAV files libsndfile cannot
    // read as (path, reason) pairs. Window thread only.
    int m_nRepeatedFiles = 0;
    QList<std::pair<QString, QString>> m_problemFiles;
    // The identities (FileItemInfo::m_strIdentity) of the listed files, each listed once. Window thread only.
    QSet<QString> m_listedFiles;

    // The list totals: added to as the window adds loaded rows, taken from by the removal commands.
    int m_nFileCount = 0;
    double m_dTotalSizeMB = 0;
    double m_dTotalDuration = 0;
};

// The main window while it exists; the dialogs it opens reach it through this.
extern CNorvDlg* g_pMainDlg;

// The main window exactly as the program builds it, initialised and ready to show; window tests build it
// through this too.
std::unique_ptr<CNorvDlg> CreateMainWindow();
