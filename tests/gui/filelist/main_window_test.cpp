// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/mp3_encoder.h"
#include "core/platform/ini_file.h"
#include "core/settings/encoder_settings.h"

#include "widgets/app_profile.h"
#include "widgets/report_ctrl.h"
#include "widgets/report_model.h"

#include "gui/app/about_dialog.h"
#include "gui/batch/progress_window.h"
#include "gui/filelist/file_row.h"
#include "gui/filelist/list_state.h"
#include "gui/filelist/main_window.h"
#include "gui/settings/options_dialog.h"

#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_answer.h"
#include "tests/support/mp3_probe.h"
#include "tests/support/shown_title.h"
#include "tests/support/window_test_main.h"

#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Upper bound, in milliseconds, for waits on a conversion batch, used wherever a test polls for
// the progress window's Finish button or for a batch to end.
constexpr int kBatchTimeoutMs = 60000;
// Enough files that a load is still running after its first rows are in.
constexpr int kManyFiles = 3000;

// Tail shared by every expected summary in status pane 2, so each test spells out only the MP3
// part before it.
const QString kVoice = u" Voice (100 Hz \u2013 7 kHz);"_s;
// The summary a first start shows with default encoder settings; firstStart checks it as both the
// pane's text and its tooltip.
const QString kDefaultSummary = u"  MP3:  CBR 128 kbps; Automatic Frequency; Automatic Channel;"_s + kVoice;

// Looks up a combo box in a dialog by its object name; gives null when no child has that name.
QComboBox* Combo(QDialog& dialog, const char* name)
{
    return dialog.findChild<QComboBox*>(QString::fromLatin1(name));
}

// Finds a dialog button by its visible text. The '&' mnemonic markers are stripped first, so "OK"
// matches "&OK"; the first match in child order wins, and null comes back when none matches.
QPushButton* FindButton(QDialog& dialog, const QString& text)
{
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        if (button->text().remove(u'&') == text)
            return button;
    }
    return nullptr;
}

// A QVERIFY2 failure here returns only from this helper, so the caller goes on unless QTest has
// already recorded the failure; the message names the missing button's text.
void Click(QDialog& dialog, const QString& text)
{
    QPushButton* button = FindButton(dialog, text);
    QVERIFY2(button, qPrintable(text));
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

// Each slot runs against a fresh window from the fixture, opened in init and torn down in cleanup;
// helpers at the end forward to the fixture.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's test mode points QStandardPaths at test locations, so the config the window reads and
    // writes stays away from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_fx.Begin(); }
    void cleanup() { m_fx.End(); }
    // A first start with no stored profile: maximized window, empty list, empty file and selection
    // panes, and the default encoder summary.
    void firstStart()
    {
        QVERIFY(m_fx.Window().isMaximized());
        QCOMPARE(m_fx.Window().windowTitle(), u"Quorbel"_s);
        QCOMPARE(m_fx.Window().List()->CountItems(RS_ANY), 0);
        // QTRY because the empty list's tip may be set after the window is shown rather than at
        // once.
        QTRY_VERIFY(!m_fx.Window().List()->accessibleDescription().isEmpty());  // the empty list's tip
        QCOMPARE(m_fx.Window().StatusPane(0)->text(), QString());
        QCOMPARE(m_fx.Window().StatusPane(1)->text(), QString());
        QCOMPARE(m_fx.Window().StatusPane(2)->text(), kDefaultSummary);
        QCOMPARE(m_fx.Window().StatusPane(2)->toolTip(), kDefaultSummary);
        // The list's columns as designed: sorted by name, every column shown at its default width.
        QCOMPARE(PackSortInfo(m_fx.List().sortInfo), PackSortInfo({ColumnSortInfo{kColName, 1}}));
        // Every column of kFileListColumns is present, and the loop below checks that each is
        // shown at the width that table gives it.
        QCOMPARE(m_fx.List().GetColumnCount(), kFileListColumnCount);
        QCOMPARE(m_fx.List().model()->headerData(kColDuration, Qt::Horizontal).toString(), u"Duration"_s);
        QCOMPARE(m_fx.List().model()->headerData(kColStatus, Qt::Horizontal).toString(), u"Status"_s);
        for (int column = 0; column < kFileListColumnCount; ++column) {
            QVERIFY(m_fx.List().IsColumnVisible(column));
            QCOMPARE(m_fx.List().columnWidth(column), kFileListColumns[static_cast<std::size_t>(column)].width);
        }
    }
    // A larger desktop font makes the status bar taller, so that its panes' texts are never cut.
    void aLargerFontKeepsTheStatusPanesWhole()
    {
        // The scope guard puts the desktop font back even when a check below fails and the slot
        // returns early, so later tests do not run with the doubled size.
        const QFont desktop = QApplication::font();
        const auto restore = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
        QFont larger = desktop;
        larger.setPointSizeF(desktop.pointSizeF() * 2);
        QApplication::setFont(larger);
        // The window is reopened after the font change, so it is built with the larger font from
        // the start.
        m_fx.OpenWindow();
        AddFiles(WriteWavs(1));
        for (int pane = 0; pane < 3; ++pane) {
            const QLabel* label = m_fx.Window().StatusPane(pane);
            // A pane passes when one line of its font fits inside its contents rectangle.
            QVERIFY2(label->fontMetrics().height() <= label->contentsRect().height(), qPrintable(label->text()));
        }
    }
    // The window has a dialog-style result(); neither key closes it or sets a result, unlike
    // close(), which closeSaves... expects to set 1.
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
        // Tooltips and accessible names are listed in toolbar order, so position i of each list
        // belongs to the i-th action.
        const QStringList tooltips{u"Add audio files to the current file list"_s, u"Convert the files in the list"_s,
                                   u"Open the option dialog"_s, u"About Quorbel"_s};
        const QStringList names{u"Add Files"_s, u"Convert all"_s, u"Options"_s, u"About"_s};
        const QList<QAction*> actions = m_fx.Window().ToolBar()->actions();
        QCOMPARE(actions.size(), 4);
        for (int position = 0; position < 4; ++position) {
            auto* button = qobject_cast<QToolButton*>(m_fx.Window().ToolBar()->widgetForAction(actions[position]));
            QVERIFY(button);
            QCOMPARE(button->toolTip(), tooltips[position]);
            QCOMPARE(button->iconSize(), QSize(48, 48));
            QVERIFY(!button->icon().isNull());
            // The accessible name is the short command name, which differs from the longer
            // tooltip.
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), names[position]);
        }
    }
    // One added file gives the table a row, so its cells can be read through the accessible table
    // interface.
    void screenReadersHearTheTexts()
    {
        AddFiles(WriteWavs(1));
        QCOMPARE(QAccessible::queryAccessibleInterface(&m_fx.Window())->role(), QAccessible::Window);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(m_fx.Window().List());
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->text(QAccessible::Name), u"Files"_s);
        QCOMPARE(table->tableInterface()->cellAt(0, kColName)->text(QAccessible::Name), u"f0.wav"_s);
        // The frequency cell reads "8000 Hz" because the files WriteWavs makes are 8000 Hz.
        QCOMPARE(table->tableInterface()->cellAt(0, kColFrequency)->text(QAccessible::Name), u"8000 Hz"_s);
        for (int pane = 0; pane < 3; ++pane) {
            QAccessibleInterface* label = QAccessible::queryAccessibleInterface(m_fx.Window().StatusPane(pane));
            QCOMPARE(label->text(QAccessible::Name), m_fx.Window().StatusPane(pane)->text());
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(&m_fx.Window())->text(QAccessible::Name), u"Quorbel"_s);
    }
    // Each key reaches its command; the effect tells which.
    void shortcuts_data()
    {
        // Key and modifiers are stored as int columns and cast back to Qt::Key and
        // Qt::KeyboardModifiers when sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("effect");
        QTest::newRow("F6 adds files") << int(Qt::Key_F6) << int(Qt::NoModifier) << u"files asked"_s;
        // With three rows and row 1 selected, "convert all" builds 3 tasks and "convert selected"
        // 1, so the task count tells the two commands apart.
        QTest::newRow("F3 converts all") << int(Qt::Key_F3) << int(Qt::NoModifier) << u"3 tasks"_s;
        QTest::newRow("Shift+F3 converts the selection") << int(Qt::Key_F3) << int(Qt::ShiftModifier) << u"1 tasks"_s;
        QTest::newRow("Ctrl+O opens the options") << int(Qt::Key_O) << int(Qt::ControlModifier) << u"Options"_s;
        QTest::newRow("F1 opens the about box") << int(Qt::Key_F1) << int(Qt::NoModifier) << u"About Quorbel"_s;
        // Delete on the one selected row leaves 2 of the 3 rows; Ctrl+A marks all 3 as selected.
        QTest::newRow("Delete removes the selection") << int(Qt::Key_Delete) << int(Qt::NoModifier) << u"2 rows"_s;
        QTest::newRow("Ctrl+A selects every row") << int(Qt::Key_A) << int(Qt::ControlModifier) << u"3 selected"_s;
        QTest::newRow("F2 edits the name") << int(Qt::Key_F2) << int(Qt::NoModifier) << u"editing"_s;
    }
    // Each key's effect is written into seen, either by a hook (file chooser, batch runner, dialog
    // title) or, after the key, from the list's state; the comparison then names the command
    // reached.
    void shortcuts()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        AddFiles(WriteWavs(3));
        // Row 1 is made selected and focused, so the selection commands act on exactly one row.
        m_fx.Window().List()->SetItemStates(1, RS_SELECTED | RS_FOCUSED);

        QString seen;
        QObject scope;  // ends the wait for a dialog that this key does not open
        // Replacing chooseFiles and runBatch keeps the key from opening a real file dialog or
        // running a real conversion.
        m_fx.Window().chooseFiles = [&seen](QWidget*) {
            seen = u"files asked"_s;
            return QStringList();
        };
        m_fx.Window().runBatch = [&seen](CConvProg& progress) {
            seen = u"%1 tasks"_s.arg(progress.ShownBatch()->m_tasks.size());
        };
        // Any modal dialog the key opens is recorded by its title and accepted, so the test cannot
        // block on it.
        AnswerNextModal<QDialog>(
            [&seen](QDialog& dialog) {
                seen = dialog.windowTitle();
                dialog.done(QDialog::Accepted);
            },
            &scope);
        QTest::keyClick(m_fx.Window().List(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Waits for any load the key started, so row counts read below are final.
        m_fx.Window().WaitForLoaderThread();

        if (effect.endsWith(u" rows"))
            seen = u"%1 rows"_s.arg(m_fx.Window().List()->CountItems(RS_ANY));
        else if (effect.endsWith(u" selected"))
            seen = u"%1 selected"_s.arg(m_fx.Window().List()->CountItems(RS_SELECTED));
        else if (effect == u"editing")
            seen = m_fx.Window().List()->IsEditing() ? effect : QString();
        // QTRY because a dialog answered through the event loop may set seen only after keyClick
        // returns.
        QTRY_COMPARE(seen, effect);
    }
    void optionsOkShowsTheNewSettingsCancelKeepsThem()
    {
        // Index 8 of freqList, 1 of channelList and 16 of bitsList are expected to read as 44100
        // Hz, Mono and 320 kbps in the summary checked below.
        AnswerNextModal<COption>([](COption& options) {
            Combo(options, "freqList")->setCurrentIndex(8);
            Combo(options, "channelList")->setCurrentIndex(1);
            Combo(options, "bitsList")->setCurrentIndex(16);
            Click(options, u"OK"_s);
        });
        QTest::keyClick(m_fx.Window().List(), Qt::Key_O, Qt::ControlModifier);
        const QString changed = u"  MP3:  CBR 320 kbps; 44100 Hz; Mono;"_s + kVoice;
        QCOMPARE(m_fx.Window().StatusPane(2)->text(), changed);

        // ReturnToWindow is called between two dialogs, so the second Ctrl+O is sent to the main
        // window rather than to leftovers of the first.
        m_fx.ReturnToWindow();
        bool cancelled = false;
        AnswerNextModal<COption>([&cancelled](COption& options) {
            Combo(options, "bitsList")->setCurrentIndex(0);
            Click(options, u"Cancel"_s);
            cancelled = true;
        });
        QTest::keyClick(m_fx.Window().List(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(cancelled);
        // Cancel leaves both the shown summary and the stored bit setting at the values the first
        // OK set, even though bitsList was changed to index 0.
        QCOMPARE(m_fx.Window().StatusPane(2)->text(), changed);
        QCOMPARE(g_encoderSettings.LameBits, std::int16_t{16});
    }
    // Changes each kind of saved state (hidden column, column width, sort keys, encoder setting,
    // normal geometry), closes, and checks the config file and a reopened window for all of them.
    void closeSavesEverythingAndARestartRestoresIt()
    {
        m_fx.Window().List()->ShowColumn(kColDuration, false);
        m_fx.Window().List()->horizontalHeader()->resizeSection(kColPath, 300);
        m_fx.Window().List()->sortInfo = {{kColSize, 0}, {kColName, 1}};
        g_encoderSettings.LameBits = 16;
        // showNormal comes before setGeometry, so the stored geometry is the normal one, not a
        // maximized one.
        m_fx.Window().showNormal();
        const QRect normal(40, 60, 720, 430);
        m_fx.Window().setGeometry(normal);

        m_fx.Window().close();  // what Alt+F4 and the title-bar button ask for
        QVERIFY(m_fx.Window().isHidden());
        QCOMPARE(m_fx.Window().result(), 1);
        platform::IniFile config;
        QVERIFY(config.Load(GetConfigFolder() + u"/Config.ini"_s));
        // Each listed key must exist in Config.ini; a null string from ReadString means the key
        // was not found.
        for (const auto& [section, key] : {std::pair{"OUTPUT", "DesDir"},
                                           {"OUTPUT", "Filter"},
                                           {"MP3", "LameChannel"},
                                           {"MP3", "LameBits"},
                                           {"MP3", "Freq"}})
            QVERIFY2(!config.ReadString(QString::fromLatin1(section), QString::fromLatin1(key), {}, 260).isNull(), key);
        QCOMPARE(config.ReadInt(u"MP3"_s, u"LameBits"_s, 0), 16);

        // The settings are reset to defaults before the reopen, so the 320 kbps shown afterwards
        // can only come from the saved config.
        g_encoderSettings = EncoderSettings{};
        m_fx.OpenWindow();
        QVERIFY(!m_fx.Window().isMaximized());
        QCOMPARE(m_fx.Window().geometry(), normal);
        QCOMPARE(m_fx.Window().List()->columnWidth(kColPath), 300);
        QVERIFY(!m_fx.Window().List()->IsColumnVisible(kColDuration));
        QCOMPARE(PackSortInfo(m_fx.List().sortInfo), PackSortInfo({{kColSize, 0}, {kColName, 1}}));
        QCOMPARE(m_fx.Window().StatusPane(2)->text(),
                 u"  MP3:  CBR 320 kbps; Automatic Frequency; Automatic Channel;"_s + kVoice);
        // A column hidden before the close comes back at the width it had.
        m_fx.List().ShowColumn(kColDuration, true);
        // Showing Duration again must restore the 88 px it had, not leave the column at zero
        // width.
        QCOMPARE(m_fx.List().columnWidth(kColDuration), 88);
    }
    // The status bar is 25 px high at the bottom and the panes end at a quarter, a half and the
    // full width. For 1000 x 500: bar at y = 475, pane ends 250, 500, 1000.
    void layoutFollowsTheWindow()
    {
        m_fx.Window().showNormal();
        m_fx.Window().resize(1000, 500);
        QTRY_COMPARE(m_fx.Window().StatusBar()->geometry(), QRect(0, 475, 1000, 25));
        QCOMPARE(m_fx.Window().StatusPane(0)->geometry().right() + 1, 250);
        QCOMPARE(m_fx.Window().StatusPane(1)->geometry().right() + 1, 500);
        QCOMPARE(m_fx.Window().StatusPane(2)->geometry().right() + 1, 1000);
        QCOMPARE(m_fx.Window().List()->geometry().bottom() + 1, 475);
        QCOMPARE(m_fx.Window().ToolBar()->width(), 1000);

        // At an odd width the boundaries round down: 1203 / 4 = 300.75 gives 300 and 1203 / 2 =
        // 601.5 gives 601; the bar is at 640 - 25 = 615.
        m_fx.Window().resize(1203, 640);
        QTRY_COMPARE(m_fx.Window().StatusBar()->geometry(), QRect(0, 615, 1203, 25));
        QCOMPARE(m_fx.Window().StatusPane(0)->geometry().right() + 1, 300);
        QCOMPARE(m_fx.Window().StatusPane(1)->geometry().right() + 1, 601);
        QCOMPARE(m_fx.Window().List()->geometry().bottom() + 1, 615);
    }
    // A click on a heading sorts by that column, a second click turns the order round; the arrow follows.
    void clickingAHeadingSortsTheList()
    {
        AddFiles(WriteWavs(3));
        QCOMPARE(m_fx.ColumnTexts(kColName), (QStringList{u"f0.wav"_s, u"f1.wav"_s, u"f2.wav"_s}));

        // The first click sorts Duration ascending and the second turns it descending; the
        // reversed name order implies the fixture's files grow longer with their number.
        m_fx.ClickHeading(kColDuration);
        m_fx.ClickHeading(kColDuration);
        QCOMPARE(m_fx.ColumnTexts(kColName), (QStringList{u"f2.wav"_s, u"f1.wav"_s, u"f0.wav"_s}));
        QCOMPARE(m_fx.List().sortInfo.front().column, kColDuration);
        QCOMPARE(m_fx.List().sortInfo.front().ascending, 0);
        // Only the first sort key's heading carries an arrow, compared as a 16 px image of the
        // style's down arrow; Name, still a secondary key, shows none.
        QTRY_COMPARE(HeadingArrow(kColDuration), style()->standardIcon(QStyle::SP_ArrowDown).pixmap(16).toImage());
        QVERIFY(HeadingArrow(kColName).isNull());
    }
    // A heading dragged over its neighbour takes the neighbour's place.
    void headingsCanBeDraggedToANewOrder()
    {
        QHeaderView* header = m_fx.List().horizontalHeader();
        const int from = header->visualIndex(kColType);
        // The press starts 10 px inside the Type heading and the release lands 5 px before the
        // right edge of the Size heading.
        const QPoint start(header->sectionViewportPosition(kColType) + 10, header->height() / 2);
        const QPoint beyond(header->sectionViewportPosition(kColSize) + header->sectionSize(kColSize) - 5,
                            header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, start);
        // Ten intermediate moves let the header see a drag that passes the move threshold, not a
        // click.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(header->viewport(), start + (beyond - start) * step / 10);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, beyond);
        QCOMPARE(header->visualIndex(kColType), from + 1);
    }
    // The panes are a status bar's children to a screen reader, each read with its text.
    void screenReadersFindTheStatusBar()
    {
        // Two files make all three panes non-empty, so an empty name cannot match an empty text by
        // chance.
        AddFiles(WriteWavs(2));
        QAccessibleInterface* bar =
            FindAccessible(QAccessible::queryAccessibleInterface(&m_fx.Window()), QAccessible::StatusBar);
        QVERIFY(bar);
        QCOMPARE(bar->childCount(), 3);
        for (int pane = 0; pane < 3; ++pane) {
            QVERIFY(!m_fx.Window().StatusPane(pane)->text().isEmpty());
            QCOMPARE(bar->child(pane)->text(QAccessible::Name), m_fx.Window().StatusPane(pane)->text());
        }
    }
    // Tab walks the window from top to bottom; a pane with the focus shows it.
    void tabFollowsTheScreen()
    {
        // Expected focus order: each toolbar button, the headings, the rows, then the three panes,
        // top to bottom.
        QList<QWidget*> expected;
        for (QAction* command : m_fx.Window().ToolBar()->actions())
            expected << m_fx.Window().ToolBar()->widgetForAction(command);
        expected << m_fx.List().horizontalHeader() << &m_fx.List();
        for (int pane = 0; pane < 3; ++pane)
            expected << m_fx.Window().StatusPane(pane);

        expected.front()->setFocus(Qt::TabFocusReason);
        QList<QWidget*> visited{QApplication::focusWidget()};
        // expected.size() - 1 Tab presses visit every widget after the first one exactly once.
        for (int step = 1; step < expected.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, expected);

        QLabel* pane = m_fx.Window().StatusPane(2);
        // A snapshot while pane 2 still has focus; after focus moves to the list, the pane must
        // render differently, so focus on it is visible.
        const QImage focused = pane->grab().toImage();
        m_fx.List().setFocus(Qt::TabFocusReason);
        QCOMPARE_NE(pane->grab().toImage(), focused);
        // Shift+Tab from the rows goes back to their headings.
        QTest::keyClick(&m_fx.List(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m_fx.List().horizontalHeader());
    }
    // The headings from the keyboard: Right moves to the next shown heading, Space sorts by it as a click
    // does, and the menu key opens the heading menu, where a column is hidden and shown again.
    void headingsSortAndShowColumnsFromTheKeyboard()
    {
        AddFiles(WriteWavs(2));
        QHeaderView* headings = m_fx.List().horizontalHeader();
        headings->setFocus(Qt::TabFocusReason);
        // Right from the first heading lands on Path, so focus stays on the header widget and
        // moves between its sections.
        QTest::keyClick(headings, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), headings);
        // The focused heading shows it: its section has pixels of the highlight colour, the others none.
        const QImage shown = headings->grab().toImage();
        // Scans every pixel of a section for the palette's exact Highlight colour; one hit counts
        // as highlighted.
        const auto highlighted = [&](int column) {
            const int left = headings->sectionViewportPosition(column);
            for (int x = left; x < left + headings->sectionSize(column); ++x) {
                for (int y = 0; y < shown.height(); ++y) {
                    if (shown.pixelColor(x, y) == headings->palette().color(QPalette::Highlight))
                        return true;
                }
            }
            return false;
        };
        QVERIFY(highlighted(kColPath));
        QVERIFY(!highlighted(kColName));
        QTest::keyClick(headings, Qt::Key_Space);
        QCOMPARE(m_fx.List().sortInfo.front().column, int{kColPath});
        // End moves to the last heading, so Space then sorts by the column with index
        // GetColumnCount() - 1.
        QTest::keyClick(headings, Qt::Key_End);
        QTest::keyClick(headings, Qt::Key_Space);
        QCOMPARE(m_fx.List().sortInfo.front().column, m_fx.List().GetColumnCount() - 1);

        // Returns the menu item it chose, or an empty string when no "Duration" item exists, in
        // which case the menu is only closed. The answer is queued before the key, because the
        // menu blocks while shown.
        const auto toggleDuration = [&headings] {
            QString chosen;
            AnswerNextMenu([&chosen](QMenu& menu) {
                for (QAction* action : menu.actions()) {
                    if (action->text() == u"Duration"_s) {
                        chosen = action->text();
                        menu.setActiveAction(action);
                        QTest::keyClick(&menu, Qt::Key_Return);
                        return;
                    }
                }
                menu.close();
            });
            QTest::keyClick(headings, Qt::Key_Menu);
            return chosen;
        };
        QCOMPARE(toggleDuration(), u"Duration"_s);
        QVERIFY(!m_fx.List().IsColumnVisible(kColDuration));
        QCOMPARE(toggleDuration(), u"Duration"_s);
        QVERIFY(m_fx.List().IsColumnVisible(kColDuration));
    }
    // "Open" on a file gone from disk, answered Yes while a load runs, removes that file's row, whatever
    // the end of the load did to the order meanwhile.
    void openRemovesTheMissingFileEvenWhenALoadSortsTheRows()
    {
        // The "zz" prefix sorts after the "a" clips, so only after the load's closing sort can the
        // missing file leave row 0.
        const QString missing = m_fx.WriteWavs(1, u"zz"_s).front();
        AddFiles({missing});
        QVERIFY(QFile::remove(missing));
        // kManyFiles clips keep the load running while the test works on the first rows.
        const QStringList many = m_fx.WriteClips(kManyFiles, u"a"_s);

        m_fx.Window().chooseFiles = [many](QWidget*) { return many; };
        QTest::keyClick(&m_fx.List(), Qt::Key_F6);
        // On as soon as the first rows are in, long before the load ends and sorts.
        while (m_fx.List().CountItems(RS_ANY) < 2)
            QCoreApplication::processEvents();
        QCOMPARE(m_fx.List().GetItemText(0, kColName), u"zz0.wav"_s);

        QString asked;
        // The Open item is made active and Return triggers it; the message box that follows is
        // answered Yes and its text saved to asked.
        AnswerNextMenu([](QMenu& menu) {
            for (QAction* item : menu.actions())
                if (item->text() == u"Open"_s)
                    menu.setActiveAction(item);
            QTest::keyClick(&menu, Qt::Key_Return);
        });
        AnswerNextMessageBox(QMessageBox::Yes, &asked);
        RightClickRow(0);
        m_fx.Window().WaitForLoaderThread();

        QCOMPARE(asked, u"File NOT Found!  Remove It from the List?"_s);
        QVERIFY(m_fx.List().CountItems(RS_ANY) < kManyFiles);  // the load was still running
        QVERIFY(!m_fx.ColumnTexts(kColName).contains(u"zz0.wav"_s));
        QVERIFY(m_fx.ColumnTexts(kColName).contains(u"a0.wav"_s));
        // The first pane's count must match the rows left after the removal, not a count taken
        // before it.
        QVERIFY(m_fx.Window().StatusPane(0)->text().startsWith(u"%1 file(s)"_s.arg(m_fx.List().CountItems(RS_ANY))));
    }
    // The row menu's bold default item has the room its bold text needs, more than a regular item's.
    void theDefaultMenuItemIsShownWhole()
    {
        AddFiles(WriteWavs(1));
        int given = 0;
        int regular = 0;
        int boldExtra = 0;
        // Measures the same text as a plain menu item, and the width bold adds to the text before
        // the tab, where the shortcut part starts.
        AnswerNextMenu([&](QMenu& menu) {
            QAction* convert = menu.defaultAction();
            QMenu plain;
            regular = plain.actionGeometry(plain.addAction(convert->text())).width();
            QFont bold = menu.font();
            bold.setBold(true);
            const QString text = convert->text().section(u'\t', 0, 0);
            boldExtra = QFontMetrics(bold).boundingRect(text).width() - menu.fontMetrics().boundingRect(text).width();
            given = menu.actionGeometry(convert).width();  // within a rounding of the text widths
            menu.close();
        });
        RightClickRow(0);
        QVERIFY(boldExtra > 0);
        // Two pixels of slack allow for rounding between the font-metric widths and the menu's
        // item geometry.
        QVERIFY2(given >= regular + boldExtra - 2,
                 qPrintable(u"%1 px, %2 px needed"_s.arg(given).arg(regular + boldExtra)));
    }
    // A double-click on a name converts the selection and leaves no rename edit behind.
    void doubleClickingANameConvertsWithoutEditing()
    {
        // Output goes to a folder under the fixture's directory; the trailing slash is part of the
        // DesDir value.
        g_encoderSettings.DesDir = Path("out") + u'/';
        AddFiles(WriteWavs(1));
        const QPoint name = m_fx.List().visualRect(m_fx.List().model()->index(0, kColName)).center();
        // A single click first selects the row, so the double-click converts that selection.
        QTest::mouseClick(m_fx.List().viewport(), Qt::LeftButton, {}, name);
        bool finished = false;
        // The progress window is answered by waiting up to kBatchTimeoutMs for its Finish button,
        // then clicking it.
        AnswerNextModal<CConvProg>([&finished](CConvProg& progress) {
            QPushButton* finish = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((finish = FindButton(progress, u"Finish"_s)) != nullptr, kBatchTimeoutMs);
            QTest::mouseClick(finish, Qt::LeftButton);
            finished = true;
        });
        QTest::mouseDClick(m_fx.List().viewport(), Qt::LeftButton, {}, name);
        QVERIFY(finished);
        // One more pass of the event loop lets any pending edit start before the check that none
        // did.
        QCoreApplication::processEvents();
        QVERIFY(!m_fx.List().IsEditing());
        QVERIFY(QFileInfo::exists(Path("out/f0.mp3")));
    }
    // A conversion whose encoder is stuck in a write of a disk that does not answer (a stand-in module holds
    // its call) is cancelled: its window closes, and its row says that the file is still being finished. A
    // second conversion starts and finishes meanwhile on rings of its own; once the stuck stage ends, the first
    // batch lets go of everything it held and its row takes its outcome.
    void aSecondConversionRunsWhileAStuckOneIsEnding()
    {
        g_encoderSettings.DesDir = Path("out") + u'/';
        g_encoderSettings.LameBits = 7;  // 64 kbit/s, the most the 8000 Hz files carry
        AddFiles(WriteWavs(2));
        // The hold file's presence keeps the encoder's write waiting; deleting it lets that write
        // end.
        const QString hold = Path("hold");
        QFile(hold).open(QIODevice::WriteOnly);
        qputenv("QUORBEL_STUB_HOLD", QFile::encodeName(hold));
        SetEncoderModuleName("lame_enc_failing.so");  // forwards every call while QUORBEL_STUB_FAIL is unset
        // Restores the environment and the encoder module even when a check fails, so later tests
        // encode normally.
        const auto restore = qScopeGuard([&hold] {
            QFile::remove(hold);
            qunsetenv("QUORBEL_STUB_HOLD");
            SetEncoderModuleName(kEncoderModuleName);
        });
        // A weak_ptr watches the first batch's lifetime without keeping it alive; expiry means the
        // batch released everything it held.
        std::weak_ptr<Batch> stuck;
        // The progress window is opened without blocking, the test waits for the ".held" marker
        // showing the write is stuck, queues Yes for the cancel question, then clicks Cancel.
        m_fx.Window().runBatch = [&hold, &stuck](CConvProg& progress) {
            stuck = progress.ShownBatch();
            progress.open();
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(hold + u".held"_s), kBatchTimeoutMs);
            AnswerNextMessageBox(QMessageBox::Yes, nullptr, &progress);
            QTest::mouseClick(FindButton(progress, u"Cancel"_s), Qt::LeftButton);
        };
        m_fx.Window().List()->SetItemStates(0, RS_SELECTED | RS_FOCUSED);
        QTest::keyClick(&m_fx.List(), Qt::Key_F3, Qt::ShiftModifier);
        // Right after the cancel only row 0 has a status, and it says the file is still being
        // finished.
        QCOMPARE(m_fx.ColumnTexts(kColStatus), QStringList({u"Finishing: f0.mp3"_s, QString()}));
        QVERIFY(!stuck.expired());

        SetEncoderModuleName(kEncoderModuleName);
        m_fx.Window().runBatch = [](CConvProg& progress) {
            progress.open();
            QTRY_VERIFY_WITH_TIMEOUT(FindButton(progress, u"Finish"_s), kBatchTimeoutMs);
            QTest::mouseClick(FindButton(progress, u"Finish"_s), Qt::LeftButton);
        };
        m_fx.ReturnToWindow();
        // Row 0 is deselected and row 1 selected, so the second Shift+F3 converts only f1.
        m_fx.Window().List()->SetAllItemStates(RS_ANY, RS_UNSELECTED);
        m_fx.Window().List()->SetItemStates(1, RS_SELECTED | RS_FOCUSED);
        QTest::keyClick(&m_fx.List(), Qt::Key_F3, Qt::ShiftModifier);
        // The second batch finishes while the first is still stuck, so f0's status has not changed
        // yet.
        QCOMPARE(m_fx.ColumnTexts(kColStatus), QStringList({u"Finishing: f0.mp3"_s, u"Converted: f1.mp3"_s}));
        QVERIFY2(!stuck.expired(), "the stuck batch still holds its rings");

        QFile::remove(hold);
        // Deleting the hold file ends the stuck write; the wait allows up to kBatchTimeoutMs for
        // the batch to be freed and for row 0 to show its final outcome.
        QTRY_VERIFY_WITH_TIMEOUT(stuck.expired(), kBatchTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_fx.ColumnTexts(kColStatus),
                                  QStringList({u"Cancelled, part kept: f0.mp3"_s, u"Converted: f1.mp3"_s}),
                                  kBatchTimeoutMs);
        // The partly written file kept after the cancel must still carry its info tag.
        QVERIFY(HasInfoTag(Path("out/f0.mp3")));
    }
    // A user's first session from start to close, and the next start: add files, sort by a heading, rename
    // one with F2, choose the options, convert, finish; the layout and the sort order come back.
    void aUserConvertsTheList()
    {
        const QString out = Path("out");
        g_encoderSettings.DesDir = out + u'/';
        AddFiles(WriteWavs(2));
        // Two clicks sort by Duration descending, which puts f1 above f0.
        m_fx.ClickHeading(kColDuration);
        m_fx.ClickHeading(kColDuration);
        QCOMPARE(m_fx.ColumnTexts(kColName), (QStringList{u"f1.wav"_s, u"f0.wav"_s}));

        // Row 1 is now f0; clicking its Path cell selects it before F2 starts a rename.
        QTest::mouseClick(m_fx.List().viewport(), Qt::LeftButton, {},
                          m_fx.List().visualRect(m_fx.List().model()->index(1, kColPath)).center());
        QTest::keyClick(&m_fx.List(), Qt::Key_F2);
        QLineEdit* edit = nullptr;
        // The rename editor is found as the focused QLineEdit once it is visible.
        QTRY_VERIFY((edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) && edit->isVisible());
        // Ctrl+A selects the existing name, so the typed text replaces it rather than adding to
        // it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, u"first.wav"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        // The rename acts on disk: first.wav appears and f0.wav is gone.
        QTRY_VERIFY(QFileInfo::exists(Path("first.wav")));
        QVERIFY(!QFileInfo::exists(Path("f0.wav")));

        AnswerNextModal<COption>([](COption& options) {
            Combo(options, "freqList")->setCurrentIndex(8);
            Combo(options, "bitsList")->setCurrentIndex(16);
            Click(options, u"OK"_s);
        });
        QTest::keyClick(&m_fx.List(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(m_fx.Window().StatusPane(2)->text(), u"  MP3:  CBR 320 kbps; 44100 Hz; Automatic Channel;"_s + kVoice);

        m_fx.ReturnToWindow();
        QString finishedTitle;
        AnswerNextModal<CConvProg>([&finishedTitle](CConvProg& progress) {
            QPushButton* finish = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((finish = FindButton(progress, u"Finish"_s)) != nullptr, kBatchTimeoutMs);
            finishedTitle = ShownTitle(progress);
            QTest::mouseClick(finish, Qt::LeftButton);
        });
        QTest::keyClick(&m_fx.List(), Qt::Key_F3);
        QCOMPARE(finishedTitle, u"Finished Converting"_s);
        QCOMPARE(ShownTitle(m_fx.Window()), u"Quorbel"_s);
        // Both outputs must decode, and at 44100 Hz, the frequency chosen in the options.
        for (const QString& name : {u"first.mp3"_s, u"f1.mp3"_s}) {
            const DecodedMp3 decoded = DecodeMp3(out + u'/' + name);
            QVERIFY2(decoded.ok, qPrintable(name));
            QCOMPARE(decoded.rate, 44100);
        }

        // The Path column's divider dragged 80 px to the right.
        QHeaderView* header = m_fx.List().horizontalHeader();
        const int width = header->sectionSize(kColPath);
        // The press starts on the last pixel of the Path section, which the header takes as its
        // divider.
        const QPoint divider(header->sectionViewportPosition(kColPath) + width - 1, header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, divider);
        // Eight moves of 10 px each add up to the 80 px the width is checked against.
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(header->viewport(), divider + QPoint(10 * step, 0));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, divider + QPoint(80, 0));
        QCOMPARE(header->sectionSize(kColPath), width + 80);

        m_fx.Window().close();
        QVERIFY(m_fx.Window().isHidden());
        m_fx.OpenWindow();
        QCOMPARE(m_fx.List().horizontalHeader()->sectionSize(kColPath), width + 80);
        QCOMPARE(m_fx.List().sortInfo.front().column, kColDuration);
        QCOMPARE(m_fx.List().sortInfo.front().ascending, 0);
        // After the reopen a file is added again, and the Duration heading shows the down arrow of
        // the restored descending sort.
        AddFiles({Path("first.wav")});
        QTRY_COMPARE(HeadingArrow(kColDuration), style()->standardIcon(QStyle::SP_ArrowDown).pixmap(16).toImage());
    }
    // Each row stores a column layout and sort data of odd sizes and gives the sort keys expected
    // after loading.
    void storedValuesOutOfShapeFallBack_data()
    {
        QTest::addColumn<QByteArray>("column");
        QTest::addColumn<QByteArray>("sortEx");
        QTest::addColumn<QByteArray>("keys");
        const QByteArray nameAscending = PackSortInfo({ColumnSortInfo{kColName, 1}});
        const QByteArray threeColumns = PackColumnLayout({{1, 200}, {1, 210}, {0, 70}});
        // Four bytes are too few for one sort key, so the default Name ascending is used.
        QTest::newRow("short sort keys") << threeColumns << QByteArray(4, '\1') << nameAscending;
        // Five stray bytes after three whole layout entries and three after two whole sort keys
        // are dropped; the whole entries are kept.
        QTest::newRow("two sort keys and a remainder")
            << threeColumns + QByteArray(5, '\1') << PackSortInfo({{kColSize, 0}, {kColName, 1}}) + QByteArray(3, '\0')
            << PackSortInfo({{kColSize, 0}, {kColName, 1}});
        const QList<ColumnSortInfo> eightKeys{{kColSize, 0},      {kColName, 1},     {kColPath, 1},
                                              {kColType, 0},      {kColModified, 1}, {kColDuration, 0},
                                              {kColFrequency, 1}, {kColChannel, 0}};
        // Eight stored keys load as their first six only.
        QTest::newRow("more sort keys than a click keeps")
            << threeColumns << PackSortInfo(eightKeys) << PackSortInfo(eightKeys.first(6));
    }
    void storedValuesOutOfShapeFallBack()
    {
        QFETCH(QByteArray, column);
        QFETCH(QByteArray, sortEx);
        QFETCH(QByteArray, keys);
        // The values go into the profile before OpenWindow, so the window reads them while
        // building its list.
        WriteProfileBinary(u"FileList"_s, u"Column"_s, column);
        WriteProfileBinary(u"FileList"_s, u"SortEx"_s, sortEx);
        m_fx.OpenWindow();

        QCOMPARE(PackSortInfo(m_fx.List().sortInfo), keys);
        QList<int> widths;
        for (int index = 0; index < kFileListColumnCount; ++index) {
            // The stored entry with a 0 flag is the one expected hidden.
            QCOMPARE(m_fx.List().IsColumnVisible(index), index != kColType);
            // A hidden column's header section has size 0, so its kept width is read from
            // GetColumnState instead of columnWidth.
            widths << (index == kColType ? m_fx.List().GetColumnState(index).width : m_fx.List().columnWidth(index));
        }
        // The first three widths come from the stored layout; the rest are expected at their
        // defaults despite the five stray bytes.
        QCOMPARE(widths, (QList<int>{200, 210, 70, 85, 120, 88, 96, 88, 300}));
    }
    // A layout stored before the Status column existed: its eight columns keep their widths and hidden
    // state, and the new column shows with its default width.
    void layoutOfEightColumnsLoadsWithTheStatusColumn()
    {
        QList<ColumnLayoutEntry> eight;
        // Eight entries with widths 100 to 107, Duration marked hidden, so each width tells which
        // column it came from.
        for (int column = 0; column < 8; ++column)
            eight.append({column == kColDuration ? 0 : 1, 100 + column});
        const QByteArray stored = PackColumnLayout({eight.begin(), eight.end()});
        // 64 bytes for eight entries, 8 bytes each; this size is what marks the layout as an
        // eight-column one.
        QCOMPARE(stored.size(), 64);
        WriteProfileBinary(u"FileList"_s, u"Column"_s, stored);
        m_fx.OpenWindow();

        QCOMPARE(m_fx.List().GetColumnCount(), kFileListColumnCount);
        for (int column = 0; column < 8; ++column) {
            QCOMPARE(m_fx.List().IsColumnVisible(column), column != kColDuration);
            QCOMPARE(m_fx.List().GetColumnState(column).width, 100 + column);
        }
        QVERIFY(m_fx.List().IsColumnVisible(kColStatus));
        // The ninth column, Status, is not in the stored layout, so it shows at its width from
        // kFileListColumns.
        QCOMPARE(m_fx.List().columnWidth(kColStatus), kFileListColumns[kColStatus].width);
    }
    // Shift+F10 and the menu key open the row menu at the focused row, as a right click there does.
    void menuKeysOpenTheRowMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }
    void menuKeysOpenTheRowMenu()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        WriteSparseWav(Path("a.wav"), 8000, 1, 800);
        WriteSparseWav(Path("b.wav"), 8000, 1, 800);
        m_fx.AddFiles({Path("a.wav"), Path("b.wav")});
        // Clicking row 1 makes it the focused row, where the menu key must open the menu.
        m_fx.ClickRow(1, Qt::NoModifier);
        QStringList items;
        // The answer records each item's text, tab and shortcut included, and closes the menu; it
        // is tied to this test object.
        AnswerNextMenu(
            [&items](QMenu& menu) {
                for (const QAction* action : menu.actions())
                    items << action->text();
                menu.close();
            },
            this);
        QTest::keyClick(&m_fx.List(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // QTRY because the menu may open through the event loop after keyClick returns.
        QTRY_VERIFY(!items.isEmpty());
        QCOMPARE(items, (QStringList{u"Convert Selected\tShift+F3"_s, u"Open"_s, u"Properties"_s}));
    }
    // OK in the options writes them at once, so that a session that then ends by a signal keeps them.
    void acceptedOptionsAreWrittenAtOnce()
    {
        // Buttons are found by object name here, not by visible text.
        AnswerNextModal<COption>(
            [](COption& options) {
                options.findChild<QComboBox*>(u"bitsList"_s)->setCurrentIndex(16);
                options.findChild<QPushButton*>(u"okButton"_s)->click();
            },
            this);
        QTest::keyClick(&m_fx.List(), Qt::Key_O, Qt::ControlModifier);
        // Reads the raw file right after OK, with no close of the window, so the line must already
        // be on disk.
        QFile config(GetConfigFolder() + u"/Config.ini"_s);
        QVERIFY(config.open(QIODevice::ReadOnly));
        QVERIFY(config.readAll().contains("LameBits=16"));
    }

private:
    // The heading's image role rendered at 16 px; a heading without an icon gives a null image.
    QImage HeadingArrow(int column) const
    {
        const QVariant icon =
            m_fx.List().model()->headerData(column, Qt::Horizontal, CReportModel::kHeaderImageRightRole);
        return icon.value<QIcon>().pixmap(16).toImage();
    }
    // The window's style, so expected arrows are drawn the same way the header draws them.
    QStyle* style() const { return m_fx.Window().style(); }

    // Depth-first search returning the first node with the role in pre-order; a null node ends its
    // branch.
    static QAccessibleInterface* FindAccessible(QAccessibleInterface* node, QAccessible::Role role)
    {
        if (!node || node->role() == role)
            return node;
        for (int child = 0; child < node->childCount(); ++child)
            if (QAccessibleInterface* found = FindAccessible(node->child(child), role))
                return found;
        return nullptr;
    }

    const FileItemInfo& RowInfoOf(const QString& name) const
    {
        return RowInfo(m_fx.List(), static_cast<int>(m_fx.ColumnTexts(kColName).indexOf(name)));
    }

    // Opens the row's context menu with the right button, where the user clicks.
    void RightClickRow(int row)
    {
        // The centre of the row's Path cell, used both for the left click and for the menu
        // position.
        const QPoint where = m_fx.List().visualRect(m_fx.List().model()->index(row, kColPath)).center();
        // A left click first selects and focuses the row, then a context-menu event of the mouse
        // kind is sent to the viewport as a right click would produce.
        QTest::mouseClick(m_fx.List().viewport(), Qt::LeftButton, {}, where);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, where, m_fx.List().viewport()->mapToGlobal(where));
        QCoreApplication::sendEvent(m_fx.List().viewport(), &menu);
    }

    // Paths are resolved inside the fixture's directory.
    QString Path(const char* name) const { return m_fx.Path(QString::fromLatin1(name)); }
    QStringList WriteWavs(int count) const { return m_fx.WriteWavs(count); }
    void AddFiles(const QStringList& paths) { m_fx.AddFiles(paths); }

    // Begun in init and ended in cleanup, so each slot gets its own window and files.
    MainWindowFixture m_fx;
};

// Expands to the test program's main function for this test class.
QUORBEL_WINDOW_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
