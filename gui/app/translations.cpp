// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QString OwnTranslationsFolder()
{
    return QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(QUORBEL_TRANSLATIONS_FROM_BIN);
}

// The translator lives as long as the application; one that finds no file for the locale is dropped.
void Install(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void InstallTranslations(const QLocale& locale)
{
    Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(locale, QStringLiteral("quorbel"), OwnTranslationsFolder());
}
