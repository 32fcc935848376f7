// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include "gui/app/application_setup.h"
#include "gui/app/quit_signals.h"
#include "gui/app/quit_wait.h"
#include "gui/app/single_instance.h"
#include "gui/filelist/main_window.h"

#include "app/open_requests.h"
#include "app/start_arguments.h"

#include <QApplication>
#include <QSessionManager>

#include <cstdio>
#include <cstdlib>

namespace {

// How long a second start tries to reach a first one that may still be starting up.
constexpr int kActivateTimeoutMs = 3000;

}  // namespace

std::unique_ptr<CNorvDlg> OpenMainWindow(CSingleInstance& instance, const QList<QUrl>& startFiles)
{
    std::unique_ptr<CNorvDlg> mainWindow = CreateMainWindow();
    auto* pRequests = new COpenRequests(*mainWindow);
    QObject::connect(&instance, &CSingleInstance::activationRequested, pRequests,
                     [window = mainWindow.get(), pRequests](const QList<QUrl>& files) {
                         BringToFront(window);
                         pRequests->Add(files);
                     });
    pRequests->Add(startFiles);
    // A request to end the program (a signal, the end of the session) ends it as its user would: the batch
    // is cancelled with its files closed and tagged, and the settings are saved.
    auto* pQuitSignals = new CQuitSignals(mainWindow.get());
    QObject::connect(pQuitSignals, &CQuitSignals::quitRequested, mainWindow.get(), &CNorvDlg::EndForQuit);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, mainWindow.get(), &CNorvDlg::EndForQuit);
    return mainWindow;
}

void RunMainWindow(CNorvDlg& window)
{
    // A dialog's own exec() would make it application-modal, and desktops and screen readers would take the
    // program's main window for a modal dialog.
    QObject::connect(&window, &QDialog::finished, qApp, &QCoreApplication::quit);
    window.show();
    QApplication::exec();
}

bool EndBatchesBeforeExit(CNorvDlg& window)
{
    return WaitForBatchesToEnd(window.BatchesEnding(), *window.findChild<CQuitSignals*>());
}

int CNorvApp::Run(int argc, char** argv)
{
    StartArguments start;
    {
        // The help and the version need no display: they are answered before the windows' application exists.
        const QCoreApplication reader(argc, argv);
        start = ReadStartArguments(QCoreApplication::arguments());
    }
    if (start.exitCode)
        return *start.exitCode;

    QApplication application(argc, argv);
    SetUpApplication();

    CSingleInstance instance(ExecutableBaseName());
    if (!instance.IsFirst()) {
        if (instance.ActivateFirst(kActivateTimeoutMs, start.files))
            return 0;
        std::fputs("quorbel: the running Quorbel did not answer; nothing was handed over to it\n", stderr);
        return 1;
    }
    const std::unique_ptr<CNorvDlg> mainWindow = OpenMainWindow(instance, start.files);
    RunMainWindow(*mainWindow);
    // Every file still in flight is closed and tagged before the program ends. One that a disk holds without
    // an answer is left behind on a second request or after a minute: its threads still use their batch,
    // so the program ends without tearing anything down under them.
    if (!EndBatchesBeforeExit(*mainWindow))
        std::_Exit(1);
    return 0;
}
