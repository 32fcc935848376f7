// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/filelist/file_row.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class CLoadJob;

// Reads the files of a load on a thread of its own, which looks into dropped folders and reads every file,
// and hands their rows to the window thread a few milliseconds' worth at a time. The main window owns it;
// every call and every signal is on the window thread.
class CFileLoader : public QObject {
    Q_OBJECT

public:
    explicit CFileLoader(QObject* parent = nullptr);
    // Lets go of a running load.
    ~CFileLoader() override;

    // Starts reading `paths`: a drop's files and folders when `bDropped`, else chosen files. `beforeProbe`
    // runs on the loader thread before each file is read, when set. Throws when no thread can start.
    void Start(const QStringList& paths, bool bDropped, std::function<void(const QString&)> beforeProbe);
    // A load runs: from Start until loadEnded or LetGo.
    bool IsLoading() const { return m_pJob != nullptr; }
    // Lets go of the running load: its thread stops at its next check and nothing more of it arrives. Safe
    // inside rowLoaded.
    void LetGo();
    // The last load's thread still runs; it may after LetGo, stuck in a file's I/O.
    bool IsThreadRunning() const { return !m_pLastJob.expired(); }
    // Gives the last load's thread up to `bound` to end.
    void WaitForThreadEnd(std::chrono::milliseconds bound) const;

signals:
    // Each row, in the order the thread read the files.
    void rowLoaded(const LoadedRow& row);
    // After a slice of rows: the file of its last row.
    void sliceTaken(const QString& lastPath);
    // The thread has ended its load and every row it handed over has arrived; `bFailed` when it stopped on
    // an error. The load no longer runs.
    void loadEnded(bool bFailed);

private:
    void TakeRows();

    std::shared_ptr<CLoadJob> m_pJob;  // the running load
    std::weak_ptr<CLoadJob> m_pLastJob;  // the last load, until its thread ends (the thread holds it)
    QTimer m_takeRowsTimer;  // runs while a load runs
};
