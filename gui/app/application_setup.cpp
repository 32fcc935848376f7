// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/application_setup.h"

#include "core/platform/allocator.h"
#include "core/version.h"

#include "gui/app/application_id.h"
#include "gui/app/translations.h"

#include <QApplication>
#include <QIcon>

void SetUpApplication()
{
    platform::LimitAllocatorArenas();
    // No display name: the platform would append it to every window title, and the titles are the
    // windows' own ("Finished Converting", "Converting 1/2").
    QApplication::setApplicationName(QStringLiteral("Quorbel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORBEL_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Brellum Corporation"));
    // Lets the desktop match the windows to the installed entry and its icon (on Wayland, the windows' app id).
    QApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quorbel.svg")));
    // The desktop's language, before the first window is built.
    InstallTranslations(QLocale::system());
}
