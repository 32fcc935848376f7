#include "app/application.h"

#include "windows/app/application_setup.h"
#include "windows/app/single_instance.h"
#include "windows/batch/progress_window.h"
#include "windows/filelist/main_window.h"

#include <QApplication>

#include <cstdlib>

namespace {

// How long a second start tries to reach a first one that may still be starting up.
constexpr int kActivateTimeoutMs = 3000;

}  // namespace

int CNorvApp::Run(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpApplication();

    CSingleInstance instance(ExecutableBaseName());
    if (!instance.IsFirst()) {
        instance.ActivateFirst(kActivateTimeoutMs);
        return 0;
    }
    const std::unique_ptr<CNorvDlg> mainWindow = CreateMainWindow();
    QObject::connect(&instance, &CSingleInstance::activationRequested, mainWindow.get(),
                     [window = mainWindow.get()] { BringToFront(window); });
    mainWindow->exec();
    // A conversion stage stuck in a read or write of a disk that does not answer still uses its batch's
    // window and the sample rings: the program ends without tearing them down under it.
    if (CConvProg::WorkersStillEnding())
        std::_Exit(0);
    return 0;
}
