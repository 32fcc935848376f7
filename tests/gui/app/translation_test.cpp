// SPDX-License-Identifier: GPL-3.0-or-later

// The windows in the desktop's language: ctest runs this program once for each shipped language (and
// English), with LANGUAGE set as a desktop session sets it; the program's own setup must pick it up.

#include "gui/batch/progress_window.h"
#include "gui/filelist/file_row.h"
#include "gui/settings/options_dialog.h"

#include "tests/support/cut_off_texts.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_answer.h"
#include "tests/support/window_test_main.h"

#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>

namespace {

// Checks that the main window, the options dialog, the progress window and a standard Qt message
// box show texts in the language named by LANGUAGE, and that no text is cut off at their default
// sizes. DesktopLanguage picks the row of kLanguages whose code equals LANGUAGE exactly and stops
// the program on any other value, so each language that is run needs a row here. Each test runs
// between the fixture's Begin and End. LookAtTheOptions opens the options dialog through its
// shortcut and closes it from inside the modal answer. The progress window is built directly on a
// fresh, empty Batch.
struct Language {
    const char* code;  // as in LANGUAGE
    QString addFiles;  // the first toolbar button
    QString nameHeading;
    QString optionsTitle;
    QString pauseButton;
    QString yesButton;  // Qt's own translation, in a standard message box
};

// Comparisons are of the exact strings, ampersands and mnemonic brackets included, so each entry
// must match the translation character for character.
const Language kLanguages[] = {
    {"en", QStringLiteral("Add Files"), QStringLiteral("Name"), QStringLiteral("Options"), QStringLiteral("Pause"),
     QStringLiteral("&Yes")},
    {"de", QStringLiteral("Hinzufügen"), QStringLiteral("Name"), QStringLiteral("Optionen"), QStringLiteral("Pause"),
     QStringLiteral("&Ja")},
    {"es", QStringLiteral("Añadir archivos"), QStringLiteral("Nombre"), QStringLiteral("Opciones"),
     QStringLiteral("Pausar"), QStringLiteral("&Sí")},
    {"fr", QStringLiteral("Ajouter"), QStringLiteral("Nom"), QStringLiteral("Options"), QStringLiteral("Pause"),
     QStringLiteral("&Oui")},
    {"pt_BR", QStringLiteral("Adicionar"), QStringLiteral("Nome"), QStringLiteral("Opções"), QStringLiteral("Pausar"),
     QStringLiteral("&Sim")},
    {"zh_CN", QStringLiteral("添加文件"), QStringLiteral("名称"), QStringLiteral("选项"), QStringLiteral("暂停"),
     QStringLiteral("是(&Y)")},
};

const Language& DesktopLanguage()
{
    // The match is exact: a value such as "de_DE" or "de:en" fits no row and ends at qFatal, as
    // does an unset variable.
    const QByteArray code = qgetenv("LANGUAGE");
    for (const Language& language : kLanguages) {
        if (code == language.code)
            return language;
    }
    // qFatal does not return, so every call that does return yields a row of the table.
    qFatal("LANGUAGE=%s is not in the test's table", code.constData());
}

// Every text the progress window's buttons take on in the course of a batch.
QStringList ProgressButtonTexts()
{
    // Translating in the CConvProg context gives the texts that the second test sets on the pause
    // button; a source text with no translation comes back unchanged.
    QStringList texts;
    for (const char* text : {"Clear", "Pause", "Resume", "Open Dir", "Cancel", "Finish", "Close"})
        texts << QCoreApplication::translate("CConvProg", text);
    return texts;
}

}  // namespace

class TranslationTest : public QObject, MainWindowFixture {
    Q_OBJECT

    // Opens the options dialog as a user does (Ctrl+O), lets `look` read it, and closes it again.
    void LookAtTheOptions(const std::function<void(const COption&)>& look)
    {
        // Stays false if the shortcut opened no dialog, because the answer never ran, and QVERIFY
        // then fails.
        bool seen = false;
        AnswerNextModal<COption>(
            [&look, &seen](COption& options) {
                look(options);
                seen = true;
                // Rejecting from inside the answer ends the dialog's modal loop, so keyClick
                // returns.
                options.reject();
            },
            this);
        QTest::keyClick(Window().List(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(seen);
        ReturnToWindow();
    }

private slots:
    void init() { Begin(); }
    void cleanup() { End(); }

    void windowsSpeakTheDesktopLanguage()
    {
        const Language& language = DesktopLanguage();
        // The first action of the toolbar named toolBar is compared, so reordering its actions
        // changes what is checked.
        const auto* toolBar = Window().findChild<QToolBar*>(QStringLiteral("toolBar"));
        QVERIFY(toolBar);
        QCOMPARE(toolBar->actions().constFirst()->text(), language.addFiles);
        const auto* list = Window().findChild<QHeaderView*>();
        QVERIFY(list);
        QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(), language.nameHeading);

        QString optionsTitle;
        LookAtTheOptions([&optionsTitle](const COption& options) { optionsTitle = options.windowTitle(); });
        QCOMPARE(optionsTitle, language.optionsTitle);
        const CConvProg progress(std::make_shared<Batch>(), &Window());
        QVERIFY(progress.findChild<QPushButton*>(QStringLiteral("pauseButton")));
        QCOMPARE(progress.findChild<QPushButton*>(QStringLiteral("pauseButton"))->text(), language.pauseButton);

        // Only the Yes button's text is read; it comes from Qt's own translations, so this checks
        // that they are loaded as well as the program's.
        QMessageBox question(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.button(QMessageBox::Yes)->text(), language.yesButton);
    }

    void noTextIsCutOffAtTheDefaultSizes()
    {
        // A stereo file and one that is no WAV file ("Unknown") show the list's fixed cell texts.
        WriteToneFile(Path(QStringLiteral("stereo.wav")), 44100, {{440, 0.5}, {660, 0.5}}, 1.0);
        WriteToneFile(Path(QStringLiteral("clip.mp3")), 8000, {{440, 0.5}}, 1.0);
        AddFiles({Path(QStringLiteral("stereo.wav")), Path(QStringLiteral("clip.mp3"))});
        QStringList cut = CutOffTexts(Window());
        const QAbstractItemView& list = *Window().List();
        // sizeHintForColumn is the width the column's contents ask for; any column narrower than
        // that is listed by its number.
        for (const int column : {kColType, kColSize, kColDuration, kColFrequency, kColChannel})
            if (list.sizeHintForColumn(column) > Window().List()->columnWidth(column))
                cut << QStringLiteral("file list column %1").arg(column);

        LookAtTheOptions([&cut](const COption& options) { cut << CutOffTexts(options); });

        CConvProg progress(std::make_shared<Batch>(), &Window());
        progress.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progress));
        cut << CutOffTexts(progress);
        auto* pause = progress.findChild<QPushButton*>(QStringLiteral("pauseButton"));
        QVERIFY(pause);
        // The pause button takes each translated text in turn in the same shown window, so the
        // layout is checked for every text it can show, not only the first.
        for (const QString& text : ProgressButtonTexts()) {
            pause->setText(text);
            cut << CutOffTexts(progress);
        }
        // Findings are gathered first, so one failure lists every cut text, joined by commas.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", ")));
    }
};

QUORBEL_WINDOW_TEST_MAIN(TranslationTest)
#include "translation_test.moc"
