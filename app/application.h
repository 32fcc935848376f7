// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QUrl>

#include <memory>

class CNorvDlg;
class CSingleInstance;

// The application: one instance per executable name and user, running the main window for the whole
// life of the process.
class CNorvApp {
public:
    // Returns the process's exit code: 0 after the main window closed, after the help or the version, or in a
    // second instance once it handed its files over to the first; 1 when the first did not answer; 2 on bad usage.
    int Run(int argc, char** argv);
};

// The first instance's main window as the program builds it: the files of its own start on their way into
// the list, and each later start bringing it to the front and adding its files.
std::unique_ptr<CNorvDlg> OpenMainWindow(CSingleInstance& instance, const QList<QUrl>& startFiles);

// Before the program ends: waits until the files of the window's batches still in flight are closed and tagged
// (WaitForBatchesToEnd). False when it ended the wait early and the program must end without tearing down what
// their threads still use.
bool EndBatchesBeforeExit(CNorvDlg& window);

// Shows the main window as the application's main frame, never modal, and runs the application until the
// window finishes.
void RunMainWindow(CNorvDlg& window);
