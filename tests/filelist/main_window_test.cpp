/*
 * Qt Test cases that drive the main window through a fixture, which opens a fresh window before
 * each case and tears it down after. Most cases act as a user would, with keys, clicks, drops and
 * a close, and then check the list, status panes, toolbar, accessibility texts and the saved
 * configuration. The window's file-chooser and batch hooks are swapped for lambdas that record
 * what was asked. Modal dialogs are answered ahead of time with AnswerNextModal, so no case
 * blocks. Cases share the global encoder settings and reader/effects rings, which each case must
 * leave as the fixture expects.
 */
#include "app/about_dialog.h"
#include "batch/progress_window.h"
#include "filelist/file_item.h"
#include "filelist/main_window.h"
#include "platform/ini_file.h"
#include "settings/encoder_settings.h"
#include "settings/options_dialog.h"
#include "support/main_window_fixture.h"
#include "support/modal_answer.h"
#include "support/mp3_probe.h"
#include "support/window_test_main.h"
#include "ui/report_ctrl.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Upper bound on how long a real conversion may take before its progress dialog shows the Finish
// button.
constexpr int kBatchTimeoutMs = 60000;

// Third status pane's text under default encoder settings; the two leading spaces are part of the
// expected text.
const QString kDefaultSummary = u"  MP3:  CBR 128 kbps; Automatic Frequency; Automatic Channel;"_s;

// Looks the combo up by object name and returns null if none matches. Callers dereference the
// result directly, so the name must exist in the dialog.
QComboBox* Combo(QDialog& dialog, const char* name)
{
    return dialog.findChild<QComboBox*>(QString::fromLatin1(name));
}

QPushButton* FindButton(QDialog& dialog, const QString& text)
{
    // Mnemonic ampersands are removed before comparing, so "&OK" matches "OK". The first match in
    // findChildren order wins.
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        if (button->text().remove(u'&') == text)
            return button;
    }
    return nullptr;
}

void Click(QDialog& dialog, const QString& text)
{
    QPushButton* button = FindButton(dialog, text);
    // On failure QVERIFY2 returns from Click only, reporting the button text; the calling case
    // still records the failure.
    QVERIFY2(button, qPrintable(text));
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Redirects the standard locations to test folders before any window exists, so saved settings
    // never reach the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() { m_fx.Begin(); }
    void cleanup() { m_fx.End(); }

    void firstStart()
    {
        // A first start opens maximized with an empty list and nothing yet in the first two panes.
        QVERIFY(m_fx.Window().isMaximized());
        QCOMPARE(m_fx.Window().windowTitle(), u"Quorbel"_s);
        QCOMPARE(m_fx.Window().List()->CountItems(RS_ANY), 0);
        QTRY_VERIFY(!m_fx.Window().List()->accessibleDescription().isEmpty());  // the empty list's tip
        QCOMPARE(m_fx.Window().StatusPane(0)->text(), QString());
        QCOMPARE(m_fx.Window().StatusPane(1)->text(), QString());
        QCOMPARE(m_fx.Window().StatusPane(2)->text(), kDefaultSummary);
        QCOMPARE(m_fx.Window().StatusPane(2)->toolTip(), kDefaultSummary);
        // The rings exist while the window is open; the close case checks that they are gone
        // afterwards.
        QVERIFY(g_pReaderRing && g_pEffectsRing);
    }

    // Enter and Escape reach the window and the list, but the window must stay open with result 0.
    void enterAndEscapeDoNothing()
    {
        QTest::keyClick(&m_fx.Window(), Qt::Key_Escape);
        QTest::keyClick(&m_fx.Window(), Qt::Key_Return);
        QTest::keyClick(m_fx.Window().List(), Qt::Key_Escape);
        QTest::keyClick(m_fx.Window().List(), Qt::Key_Enter);
        QVERIFY(m_fx.Window().isVisible());
        QCOMPARE(m_fx.Window().result(), 0);
    }

    void toolbarButtonsNameTheirCommands()
    {
        const QStringList tooltips{u"Add audio files to the current file list"_s, u"Convert the files in the list"_s,
                                   u"Open the option dialog"_s, u"About Quorbel"_s};
        const QStringList names{u"Add Files"_s, u"Convert all"_s, u"Options"_s, u"About"_s};
        const QList<QAction*> actions = m_fx.Window().ToolBar()->actions();
        QCOMPARE(actions.size(), 4);
        // Buttons are checked in toolbar order, each against its tooltip, icon size and an
        // accessible name that differs from the tooltip.
        for (int position = 0; position < 4; ++position) {
            auto* button = qobject_cast<QToolButton*>(m_fx.Window().ToolBar()->widgetForAction(actions[position]));
            QVERIFY(button);
            QCOMPARE(button->toolTip(), tooltips[position]);
            QCOMPARE(button->iconSize(), QSize(48, 48));
            QVERIFY(!button->icon().isNull());
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), names[position]);
        }
    }

    void screenReadersHearTheTexts()
    {
        // One generated file, f0.wav, at 8000 Hz, as the name and frequency cells expect.
        AddFiles(WriteWavs(1));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(m_fx.Window().List());
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->text(QAccessible::Name), u"Files"_s);
        QCOMPARE(table->tableInterface()->cellAt(0, kColName)->text(QAccessible::Name), u"f0.wav"_s);
        QCOMPARE(table->tableInterface()->cellAt(0, kColFrequency)->text(QAccessible::Name), u"8000 Hz"_s);
        // Every status pane's accessible name must track its visible text.
        for (int pane = 0; pane < 3; ++pane) {
            QAccessibleInterface* label = QAccessible::queryAccessibleInterface(m_fx.Window().StatusPane(pane));
            QCOMPARE(label->text(QAccessible::Name), m_fx.Window().StatusPane(pane)->text());
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(&m_fx.Window())->text(QAccessible::Name), u"Quorbel"_s);
    }

    // Each key reaches its command; the effect tells which.
    void shortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("effect");
        QTest::newRow("F6 adds files") << int(Qt::Key_F6) << int(Qt::NoModifier) << u"files asked"_s;
        QTest::newRow("F3 converts all") << int(Qt::Key_F3) << int(Qt::NoModifier) << u"3 tasks"_s;
        QTest::newRow("Shift+F3 converts the selection") << int(Qt::Key_F3) << int(Qt::ShiftModifier) << u"1 tasks"_s;
        QTest::newRow("Ctrl+O opens the options") << int(Qt::Key_O) << int(Qt::ControlModifier) << u"Options"_s;
        QTest::newRow("F1 opens the about box") << int(Qt::Key_F1) << int(Qt::NoModifier) << u"About Quorbel"_s;
        QTest::newRow("Delete removes the selection") << int(Qt::Key_Delete) << int(Qt::NoModifier) << u"2 rows"_s;
        QTest::newRow("Ctrl+A selects every row") << int(Qt::Key_A) << int(Qt::ControlModifier) << u"3 selected"_s;
        QTest::newRow("F2 edits the name") << int(Qt::Key_F2) << int(Qt::NoModifier) << u"editing"_s;
    }
    void shortcuts()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        // Three rows with row 1 selected and focused. So Shift+F3 queues 1 task, F3 queues 3,
        // Delete leaves 2 rows and Ctrl+A selects 3.
        AddFiles(WriteWavs(3));
        m_fx.Window().List()->SetItemStates(1, RS_SELECTED | RS_FOCUSED);

        QString seen;
        QObject scope;  // ends the wait for a dialog that this key does not open
        // These hooks replace the file dialog and the batch run. Each writes what it was asked
        // into seen, so the key's effect can be compared.
        m_fx.Window().chooseFiles = [&seen](QWidget*) {
            seen = u"files asked"_s;
            return QStringList();
        };
        m_fx.Window().runBatch = [&seen](CConvProg& progress) { seen = u"%1 tasks"_s.arg(progress.m_tasks.size()); };
        // Any modal dialog the key opens is recorded by its title and accepted.
        AnswerNextModal<QDialog>([&seen](QDialog& dialog) {
            seen = dialog.windowTitle();
            dialog.done(QDialog::Accepted);
        }, &scope);
        QTest::keyClick(m_fx.Window().List(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        m_fx.Window().WaitForLoaderThread();

        // For the counting rows, the effect is read from the list after the key rather than from a
        // hook. Editing is detected by a line-edit child of the list.
        if (effect.endsWith(u" rows"))
            seen = u"%1 rows"_s.arg(m_fx.Window().List()->CountItems(RS_ANY));
        else if (effect.endsWith(u" selected"))
            seen = u"%1 selected"_s.arg(m_fx.Window().List()->CountItems(RS_SELECTED));
        else if (effect == u"editing")
            seen = m_fx.Window().List()->findChild<QLineEdit*>() ? effect : QString();
        // QTRY_COMPARE polls, because the modal answer may only arrive through the event loop.
        QTRY_COMPARE(seen, effect);
    }

    void optionsOkShowsTheNewSettingsCancelKeepsThem()
    {
        AnswerNextModal<COption>([](COption& options) {
            // The expected summary on the next lines shows what these three indices select.
            Combo(options, "freqList")->setCurrentIndex(8);
            Combo(options, "channelList")->setCurrentIndex(1);
            Combo(options, "bitsList")->setCurrentIndex(16);
            Click(options, u"OK"_s);
        });
        QTest::keyClick(m_fx.Window().List(), Qt::Key_O, Qt::ControlModifier);
        const QString changed = u"  MP3:  CBR 320 kbps; 44100 Hz; Mono;"_s;
        QCOMPARE(m_fx.Window().StatusPane(2)->text(), changed);

        // Changing the bitrate and then cancelling must leave both the summary and LameBits at 16.
        AnswerNextModal<COption>([](COption& options) {
            Combo(options, "bitsList")->setCurrentIndex(0);
            Click(options, u"Cancel"_s);
        });
        QTest::keyClick(m_fx.Window().List(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(m_fx.Window().StatusPane(2)->text(), changed);
        QCOMPARE(g_encoderSettings.LameBits, std::int16_t{16});
    }

    void closeSavesEverythingAndARestartRestoresIt()
    {
        m_fx.Window().List()->ShowColumn(kColDuration, false);
        m_fx.Window().List()->horizontalHeader()->resizeSection(kColPath, 300);
        m_fx.Window().List()->sortInfo = {{kColSize, 0}, {kColName, 1}};
        // LameBits 16 is the 320 kbps that the summary shows after the restart.
        g_encoderSettings.LameBits = 16;
        // Leaving the maximized state first makes this rectangle the normal geometry that gets
        // saved.
        m_fx.Window().showNormal();
        const QRect normal(40, 60, 720, 430);
        m_fx.Window().setGeometry(normal);

        m_fx.Window().close();  // what Alt+F4 and the title-bar button ask for
        QVERIFY(m_fx.Window().isHidden());
        QCOMPARE(m_fx.Window().result(), 1);
        QVERIFY(!g_pReaderRing && !g_pEffectsRing);
        platform::IniFile config;
        QVERIFY(config.Load(GetConfigFolder() + u"/Config.ini"_s));
        // The default is a null string, so a non-null result shows that the close wrote the key.
        for (const auto& [section, key] : {std::pair{"OUTPUT", "DesDir"}, {"OUTPUT", "Filter"}, {"MP3", "LameChannel"},
                                           {"MP3", "LameBits"}, {"MP3", "Freq"}})
            QVERIFY2(!config.ReadString(QString::fromLatin1(section), QString::fromLatin1(key), {}, 260).isNull(),
                     key);
        QCOMPARE(config.ReadInt(u"MP3"_s, u"LameBits"_s, 0), 16);

        // Resetting the settings before reopening means whatever matches afterwards was read back
        // from Config.ini.
        g_encoderSettings = EncoderSettings{};
        m_fx.OpenWindow();
        QVERIFY(!m_fx.Window().isMaximized());
        QCOMPARE(m_fx.Window().geometry(), normal);
        QCOMPARE(m_fx.Window().List()->columnWidth(kColPath), 300);
        QVERIFY(!m_fx.Window().List()->IsColumnVisible(kColDuration));
        QCOMPARE(m_fx.Window().List()->sortInfo.size(), 2);
        QCOMPARE(m_fx.Window().List()->sortInfo.front().column, kColSize);
        // Only the bitrate differs from the default, since this case changed neither frequency nor
        // channel.
        QCOMPARE(m_fx.Window().StatusPane(2)->text(), u"  MP3:  CBR 320 kbps; Automatic Frequency; Automatic Channel;"_s);
    }

    void layoutFollowsTheWindow()
    {
        m_fx.Window().showNormal();
        m_fx.Window().resize(1000, 500);
        // The status bar is 25 pixels high at the bottom. Its panes end at a quarter, half and all
        // of the width, truncated: 1000 gives 250, 500 and 1000.
        QTRY_COMPARE(m_fx.Window().StatusBar()->geometry(), QRect(0, 475, 1000, 25));
        QCOMPARE(m_fx.Window().StatusPane(0)->geometry().right() + 1, 250);
        QCOMPARE(m_fx.Window().StatusPane(1)->geometry().right() + 1, 500);
        QCOMPARE(m_fx.Window().StatusPane(2)->geometry().right() + 1, 1000);
        QCOMPARE(m_fx.Window().List()->geometry().bottom() + 1, 475);
        QCOMPARE(m_fx.Window().ToolBar()->width(), 1000);

        m_fx.Window().resize(1203, 640);
        QTRY_COMPARE(m_fx.Window().StatusBar()->geometry(), QRect(0, 615, 1203, 25));
        // 1203 / 4 = 300.75 becomes 300, and 1203 / 2 = 601.5 becomes 601.
        QCOMPARE(m_fx.Window().StatusPane(0)->geometry().right() + 1, 300);
        QCOMPARE(m_fx.Window().StatusPane(1)->geometry().right() + 1, 601);
        QCOMPARE(m_fx.Window().List()->geometry().bottom() + 1, 615);
    }

    void droppedFilesAndFoldersAreAdded()
    {
        const QStringList wavs = WriteWavs(2);
        QDir(m_fx.Path(QString())).mkpath(u"folder/inner"_s);
        // The folder holds a.WAV directly and deep.wav one level down, plus a text file.
        WriteToneFile(Path("folder/a.WAV"), 8000, {{440, 0.5}}, 0.1);
        WriteToneFile(Path("folder/inner/deep.wav"), 8000, {{440, 0.5}}, 0.1);
        QFile notes(Path("folder/notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(wavs[0]), QUrl::fromLocalFile(Path("folder")),
                      QUrl::fromLocalFile(Path("folder/notes.txt"))});
        QWidget* target = m_fx.Window().List()->viewport();
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // The list must accept the drag for these URLs before the drop is sent.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        m_fx.Window().WaitForLoaderThread();

        // Two rows result: f0.wav, plus only a.WAV from the folder. The nested deep.wav and the
        // text file are not added, and f1.wav was never dropped.
        QCOMPARE(m_fx.Window().List()->CountItems(RS_ANY), 2);
        QCOMPARE(m_fx.Window().List()->GetItemText(0, kColName), u"a.WAV"_s);
        QCOMPARE(m_fx.Window().List()->GetItemText(1, kColName), u"f0.wav"_s);
        QCOMPARE(m_fx.Window().StatusPane(1)->text(), u" No file selected"_s);
    }

    // Adding generated files, converting them all, and finding the MP3 files in the output folder.
    void aUserConvertsTheList()
    {
        // The output folder ends in a slash; each MP3 takes its source's base name.
        g_encoderSettings.DesDir = Path("out") + u'/';
        const QStringList wavs = WriteWavs(2);
        AddFiles(wavs);
        // With the hook cleared, F3 runs the real conversion instead of a recording lambda.
        m_fx.Window().runBatch = nullptr;
        AnswerNextModal<CConvProg>([](CConvProg& progress) {
            QPushButton* finish = nullptr;
            // Waits for Finish up to the batch timeout; clicking it closes the progress dialog and
            // lets the key press return.
            QTRY_VERIFY_WITH_TIMEOUT((finish = FindButton(progress, u"Finish"_s)) != nullptr, kBatchTimeoutMs);
            QTest::mouseClick(finish, Qt::LeftButton);
        });
        QTest::keyClick(m_fx.Window().List(), Qt::Key_F3);

        for (const QString& name : {u"f0.mp3"_s, u"f1.mp3"_s}) {
            const DecodedMp3 decoded = DecodeMp3(Path("out/") + name);
            QVERIFY2(decoded.ok, qPrintable(name));
            // With automatic frequency, the MP3 keeps the source's 8000 Hz rate.
            QCOMPARE(decoded.rate, 8000);
        }
    }

private:
    QString Path(const char* name) const { return m_fx.Path(QString::fromLatin1(name)); }
    QStringList WriteWavs(int count) const { return m_fx.WriteWavs(count); }
    void AddFiles(const QStringList& paths) { m_fx.AddFiles(paths); }

    MainWindowFixture m_fx;
};

// Supplies the test program's main for this window test class.
QUORBEL_WINDOW_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
