// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/engine/batch_state.h"

#include "widgets/resize_dlg.h"

#include "gui/batch/progress_events.h"
#include "gui/desktop/launcher_progress.h"
#include "gui/desktop/sleep_inhibitor.h"

#include <QEvent>
#include <QTimer>

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

class CLogModel;
class CValueLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;

// The modal window that runs one batch and shows its progress and log. Workers reach it only through
// the batch-state interface, whose calls all become events handled on the window's thread.
class CConvProg : public CResizeDlg, public CBatchState {
    Q_OBJECT

public:
    // Where the window keeps its placement in the per-user profile.
    static const QString kPlacementSection;
    static const QString kPlacementEntry;

    // How long the batch waits after the window has appeared before it starts.
    static constexpr std::uint32_t kBatchStartDelayMs = 500;

    explicit CConvProg(QWidget* parent = nullptr);
    ~CConvProg() override;

    // Takes a window whose modal run has ended and stops its batch. The window goes at once when its workers
    // have ended; otherwise it stays, hidden, until they do, and keeps the sample rings alive with it: a
    // stage stuck in a read or write of a hung disk goes on using both once its call returns.
    static void ReleaseWhenWorkersEnd(std::unique_ptr<CConvProg> window);
    // True while a released window still waits for a worker; no new batch may use the rings meanwhile.
    static bool WorkersStillEnding();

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
    // oldest file still converting, and the list the others; `filePercent` and m_fileClock become the
    // oldest file's. False while no file is in flight.
    bool ShowFilesInFlight(float& filePercent);
    void OnDone();
    // A worker that fails clears m_bRunning and no finish message follows: the window then says so, and its
    // buttons say what they now do. Called on the window thread whenever a report or a timer tick arrives.
    void ShowStoppedAfterFailure();
    // The batch's summary line when it has one to give (anything skipped, failed or warned), for the
    // notification; empty otherwise.
    QString OutcomeCounts() const;
    // Takes the batch's progress off the launcher entry and lets the computer sleep again.
    void TellDesktopBatchEnded();
    void OnClear();
    void OnPause();
    void OnCancel();
    // Stops the running batch, waits for its workers and closes the window.
    void Abort();
    void OnClockTimer();
    // Waits for the stage threads and the batch thread, each at most a second; they end within
    // milliseconds once the batch is no longer running. One still running is named in the log.
    void StopWorkers();
    bool WorkersEnded();
    // The worker threads' slots with their names for the log.
    std::array<std::pair<platform::WorkerThreadSlot*, QString>, 3> Workers();
    // Waits until every worker has ended, so that none outlives the window it reports to. The program
    // deletes a window only once they have (ReleaseWhenWorkersEnd), so this wait is then at once.
    void JoinWorkers();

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
    QTimer m_clockTimer;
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
    // The batch's first pipeline's file: the only one while one file converts at a time.
    FileClock FirstPipelineClock() const;
    std::size_t m_nShownTask = 0;  // with several files at once, the task the title names, counted from 1
    bool m_bStarted = false;
    // Set as the window first shows, before the batch starts, and read by its workers from then on.
    bool m_bSeveralAtOnce = false;
    bool m_bEnded = false;  // the window shows how the batch ended: finished, stopped or aborting
};
