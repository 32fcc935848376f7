// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/batch/batch.h"
#include "core/engine/batch_observer.h"

#include "widgets/resize_dlg.h"

#include "gui/batch/progress_events.h"
#include "gui/desktop/launcher_progress.h"
#include "gui/desktop/sleep_inhibitor.h"

#include <QEvent>
#include <QTimer>

#include <cstddef>
#include <memory>
#include <vector>

class CLogModel;
class CValueLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;

// The modal window that shows one batch and commands it: it starts the batch as it appears, and offers
// pause, resume and cancel. It is a view: the batch is given to it, owns everything it runs, and reaches the
// window only through the observer calls, which all become events handled on the window's thread. The batch
// outlives the window when its files are still being closed.
class CConvProg : public CResizeDlg, public BatchObserver {
    Q_OBJECT

public:
    // Where the window keeps its placement in the per-user profile.
    static const QString kPlacementSection;
    static const QString kPlacementEntry;

    // How long the batch waits after the window has appeared before it starts.
    static constexpr std::uint32_t kBatchStartDelayMs = 500;
    // How long Cancel waits for the files in flight to be closed before the window goes; whatever is still
    // ending then ends without it.
    static constexpr std::uint32_t kCancelWaitMs = 1000;

    // `batch` holds its tasks and settings; it starts when the window first shows.
    explicit CConvProg(std::shared_ptr<Batch> batch, QWidget* parent = nullptr);
    ~CConvProg() override;

    const std::shared_ptr<Batch>& ShownBatch() const { return m_pBatch; }

    void PostLog(const QString& line, int level) override;
    void PostDone() override;
    void DeliverProgress(float filePercent, float batchPercent, bool synchronous) override;
    void SetCaption(const QString& caption) override;
    void SetFileLabels(const QString& source, const QString& dest) override;
    void StartClockTimer() override;
    void PostErrorBox(const QString& text) override;

    void AddLogLine(const QString& text, int level);

    // Closes the window; a running batch first ends as by Cancel, without the question: the files in flight
    // are closed and tagged. For the program's end.
    void EndForQuit();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OnProgress(float filePercent, float batchPercent, bool bFinal);
    // The clocks, remaining times and speeds of both rows, the file's from m_fileClock; a final refresh shows
    // them however short the file or the batch was.
    void RefreshClocks(float filePercent, float batchPercent, bool bFinal);
    // With several files at once: a line for each file in flight but the oldest, under the Source and
    // Destination, above the log.
    void AddInFlightList();
    // With several files at once the Current Progress group, the title's number and the labels follow the
    // oldest file still converting, and the list the others; `filePercent` becomes the oldest file's. False
    // while no file is in flight.
    bool ShowFilesInFlight(const std::vector<FileInFlight>& files, float& filePercent);
    // How a batch ends in the window.
    enum class Ending { Finished, Stopped, Cancelled };
    // The one way the window shows that its batch has ended: title, buttons, bars and the desktop.
    void ShowEnded(Ending ending);
    // A batch that no longer runs although the window has not shown an end has stopped after a failure.
    void ShowStoppedIfItStopped();
    // The batch's summary line when it has one to give (anything skipped, failed or warned), for the
    // notification; empty otherwise.
    QString OutcomeCounts() const;
    // Takes the batch's progress off the launcher entry and lets the computer sleep again.
    void TellDesktopBatchEnded();
    void OnClear();
    void OnPause();
    void OnCancel();
    // Stops the running batch, waits a moment for its files in flight and closes the window.
    void Abort();
    // The window's one timer: it follows the batch's end, fits the log's column and, once a batch that
    // stopped after a failure has ended, sends its notification.
    void OnPollTimer();

    QProgressBar* m_prgFile;
    QProgressBar* m_prgBatch;
    CValueLabel* m_pFilePercent;
    CValueLabel* m_pFileSpeed;
    CValueLabel* m_pFileElapsed;
    CValueLabel* m_pFileEta;
    CValueLabel* m_pBatchPercent;
    CValueLabel* m_pBatchSpeed;
    CValueLabel* m_pBatchElapsed;
    CValueLabel* m_pBatchEta;
    CValueLabel* m_pSourcePath;
    CValueLabel* m_pDestPath;
    CLogModel* m_pLogModel;
    QTableView* m_lstLog;
    QListWidget* m_lstInFlight = nullptr;  // only while the batch may convert several files at once
    QPushButton* m_pClear;
    QPushButton* m_pPause;
    QPushButton* m_pCancel;
    QTimer m_pollTimer;
    int m_nPollTicks = 0;
    bool m_bFitLogColumn = false;  // from the batch's start on, until it ends
    bool m_bStoppedNoticePending = false;  // a batch that stopped after a failure has not ended yet
    CLauncherProgress m_launcherProgress;
    CSleepInhibitor m_sleepInhibitor;
    QString m_strLastErrorLine;  // the notification's text when the batch stops after a failure
    int m_nWidestLogLine = 0;  // the width that fits every log line since the last Clear
    // The file the Current Progress group shows: its start and the audio seconds it has done.
    struct FileClock {
        std::uint32_t startTick = 0;
        float secondsDone = 0;
    };
    FileClock m_fileClock;
    std::size_t m_nShownTask = 0;  // with several files at once, the task the title names, counted from 1
    bool m_bStarted = false;
    // Set as the window first shows, before the batch starts, and read by its workers from then on.
    bool m_bSeveralAtOnce = false;
    std::shared_ptr<Batch> m_pBatch;
    bool m_bEnded = false;  // the window shows how the batch ended: finished, stopped or aborting
};
