// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>

// Installs the windows' translation for `locale`'s first user-interface language that Quorbel ships, and
// Qt's own for the standard dialogs and buttons. A language without a translation keeps the English.
void InstallTranslations(const QLocale& locale);
