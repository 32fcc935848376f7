// SPDX-License-Identifier: GPL-3.0-or-later

// The file list of the main window as the program builds it, driven as a user drives it: renaming in place
// while the rows move and scroll, the full texts of cut cells, reading the rows on a dark desktop, a load
// whose file reads hang, and dropped folder trees.
#include "core/settings/encoder_settings.h"
#include "gui/filelist/loading_dialog.h"
#include "gui/batch/progress_window.h"
#include "gui/filelist/file_row.h"
#include "gui/filelist/main_window.h"
#include "tests/support/dark_desktop.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/progress_window_view.h"
#include "tests/support/tool_tip.h"
#include "tests/support/wav_fixture.h"
#include "tests/support/window_test_main.h"
#include "widgets/report_ctrl.h"

#include <QAccessible>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUrl>
#include <QWheelEvent>

#include <memory>

using namespace Qt::StringLiterals;

class MainWindowListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() { m_fx.Begin(); }
    void cleanup() { m_fx.End(); }

    // The box that F2 opens is part of the window that screen readers walk, named after the column it edits.
    void screenReadersFindTheRenameBox()
    {
        m_fx.AddFiles(WriteWavs({u"a.wav"_s}));
        ClickName(0);
        QTest::keyClick(&m_fx.List(), Qt::Key_F2);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        QVERIFY(box);
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->text(QAccessible::Name), u"Name"_s);
        QCOMPARE(box->text(QAccessible::Value), u"a.wav"_s);
        // Each step up to the window lists the one below it, so that a walk down from the window meets the box.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&m_fx.Window());
        for (QAccessibleInterface* part = box; part->object() != window->object(); part = part->parent()) {
            QVERIFY(part->parent());
            QVERIFY2(part->parent()->indexOfChild(part) >= 0, part->object()->metaObject()->className());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }

    // A load that ends while a name is edited sorts the rows under the edit: the edit ends without a rename,
    // so the name typed for one file can never land on another.
    void loadEndingUnderAnEditRenamesNothing()
    {
        m_fx.AddFiles(WriteWavs({u"a.wav"_s, u"b.wav"_s, u"c.wav"_s}));
        // Renaming a.wav to z.wav leaves the rows out of order until the next sort.
        ClickName(0);
        TypeNewName(u"z"_s);
        QCOMPARE(m_fx.ColumnTexts(kColName), (QStringList{u"z.wav"_s, u"b.wav"_s, u"c.wav"_s}));

        ClickName(1);
        QTest::keyClick(&m_fx.List(), Qt::Key_F2);
        QVERIFY(m_fx.List().IsEditing());
        // Add Files meanwhile; the chosen file is gone before it is read, so the load only sorts.
        m_fx.AddFiles({m_fx.Path(u"gone.wav"_s)});
        QCOMPARE(m_fx.ColumnTexts(kColName), (QStringList{u"b.wav"_s, u"c.wav"_s, u"z.wav"_s}));

        QTest::keyClicks(QApplication::focusWidget(), u"renamed"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(NamesOnDisk(), (QStringList{u"b.wav"_s, u"c.wav"_s, u"z.wav"_s}));
        QCOMPARE(m_fx.ColumnTexts(kColName), NamesOnDisk());
    }

    // F2 on a selected row that the user has scrolled away from brings its name into view for the edit.
    void renameShowsTheNameScrolledAway_data()
    {
        QTest::addColumn<bool>("lastRow");  // the row renamed: the first or the last
        QTest::addColumn<QPoint>("wheel");  // how the list is scrolled away from it
        QTest::newRow("row above the view") << false << QPoint(0, -12000);
        QTest::newRow("row below the view") << true << QPoint(0, 12000);
        QTest::newRow("name left of the view") << false << QPoint(-12000, 0);
    }
    void renameShowsTheNameScrolledAway()
    {
        QFETCH(bool, lastRow);
        QFETCH(QPoint, wheel);
        m_fx.AddFiles(WriteNumberedWavs(20));
        ShrinkWindow(6.5);
        CReportCtrl& list = m_fx.List();
        SelectWithKeys(lastRow ? list.CountItems(RS_ANY) - 1 : 0);
        const int row = list.FindNextItem(RS_SELECTED);
        Wheel(wheel);
        QVERIFY(!list.viewport()->rect().intersects(NameRect(row)));

        QTest::keyClick(&list, Qt::Key_F2);
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->text(), list.GetItemText(row, kColName));
        const QRect shown(list.viewport()->mapFrom(box->parentWidget(), box->pos()), box->size());
        QVERIFY(list.viewport()->rect().contains(shown));
    }

    // The selected row cut by the foot of the list: a click on its name opens the edit, the row comes into
    // view, and the edit stays open for what the user types.
    void clickOnAPartlyShownNameKeepsTheEdit()
    {
        m_fx.AddFiles(WriteNumberedWavs(20));
        ShrinkWindow(6.5);
        CReportCtrl& list = m_fx.List();
        const int row = list.CountItems(RS_ANY) - 1;
        SelectWithKeys(row);
        Wheel(QPoint(0, 40));  // one row up
        const int foot = list.viewport()->height();
        const QRect cut = NameRect(row);
        QVERIFY(cut.top() < foot && cut.bottom() >= foot);

        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(cut.center().x(), (cut.top() + foot) / 2));
        // The user waits for the whole row to show, then types.
        QTRY_VERIFY(list.viewport()->rect().contains(NameRect(row)));
        QVERIFY(list.IsEditing());
        QTest::keyClicks(QApplication::focusWidget(), u"renamed"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(list.GetItemText(row, kColName), u"renamed.wav"_s);
        QVERIFY(QFile::exists(m_fx.Path(u"renamed.wav"_s)));
    }

    // Hovering a cell whose text the column cuts shows the whole text; a text shown whole needs no tip.
    void cutTextsShowWholeInATip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        QTest::newRow("cut name") << u"a name far longer than its column is wide.wav"_s << true;
        QTest::newRow("whole name") << u"b.wav"_s << false;
    }
    void cutTextsShowWholeInATip()
    {
        QFETCH(QString, name);
        QFETCH(bool, cut);
        m_fx.AddFiles(WriteWavs({u"a name far longer than its column is wide.wav"_s, u"b.wav"_s}));
        CReportCtrl& list = m_fx.List();
        const int row = static_cast<int>(m_fx.ColumnTexts(kColName).indexOf(name));
        QCOMPARE(TipAt(list.viewport(), NameRect(row).center()), cut ? name : QString());
    }

    // On a dark desktop the list keeps its light bands and pink rows; their texts must stay readable.
    void rowsReadOnADarkDesktop_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("band");  // a field the list colours itself, as against the theme's selection
        QTest::newRow("white band") << 0 << true;
        QTest::newRow("blue band") << 1 << true;
        QTest::newRow("selected row") << 2 << false;
        QTest::newRow("unreadable file, pink") << 3 << true;
    }
    void rowsReadOnADarkDesktop()
    {
        QFETCH(int, row);
        QFETCH(bool, band);
        const QPalette desktop = QApplication::palette();
        const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
        QApplication::setPalette(DarkPalette());
        m_fx.OpenWindow();
        // A WAV file by another name is not read: its row is pink.
        m_fx.AddFiles(WriteWavs({u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.mp3"_s}));
        ClickName(2);

        CReportCtrl& list = m_fx.List();
        const QRect path = list.visualRect(list.model()->index(row, kColPath));
        const QImage shown = list.viewport()->grab().toImage();
        const double contrast = TextContrast(shown, path.adjusted(1, 1, -1, -1));
        QVERIFY2(contrast >= 3.0, qPrintable(u"text at a contrast of %1 to its field"_s.arg(contrast)));
        // In keeping with the theme: no light band inside the dark window.
        if (band)
            QCOMPARE_LT(FieldColour(shown, path.adjusted(1, 1, -1, -1)).lightness(), 128);
    }

    // Cancel while the loader hangs in a file's read: the load ends in the window at once, the rows added so
    // far stay and the list answers; the read that returns later adds nothing.
    void cancelDuringAStalledProbeEndsTheLoad()
    {
        const auto gate = std::make_shared<StalledProbe>(u"c.wav"_s);
        StartStalledLoad(gate, WriteWavs({u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.wav"_s}));
        QTRY_COMPARE(m_fx.List().CountItems(RS_ANY), 2);

        CancelInLoadingDialog();
        QTRY_COMPARE(m_fx.Window().windowTitle(), u"Quorbel"_s);
        QVERIFY(LoadingDialog().isHidden());
        QCOMPARE(m_fx.ColumnTexts(kColName), (QStringList{u"a.wav"_s, u"b.wav"_s}));
        QCOMPARE(m_fx.Window().StatusPane(0)->text(), u"2 file(s)   0.00 MB   00:00:00"_s);
        m_fx.ReturnToWindow();
        QTest::keyClick(&m_fx.List(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(m_fx.List().CountItems(RS_SELECTED), 2);

        gate->Release();
        QVERIFY(m_fx.Window().WaitForLoaderThread(5000));
        QCoreApplication::processEvents();
        QVERIFY(!gate->GaveUp());
        QCOMPARE(m_fx.ColumnTexts(kColName), (QStringList{u"a.wav"_s, u"b.wav"_s}));
        QCOMPARE(m_fx.Window().windowTitle(), u"Quorbel"_s);
    }

    // The window closes while the loader hangs in a file's read, after a Cancel as the user does it, or
    // destroyed as the program's end destroys it: neither waits for the read.
    void closingDuringAStalledProbeDoesNotWait_data()
    {
        QTest::addColumn<bool>("cancelFirst");
        QTest::newRow("Cancel, then close") << true;
        QTest::newRow("destroyed while loading") << false;
    }
    void closingDuringAStalledProbeDoesNotWait()
    {
        QFETCH(bool, cancelFirst);
        auto gate = std::make_shared<StalledProbe>(u"b.wav"_s);
        StartStalledLoad(gate, WriteWavs({u"a.wav"_s, u"b.wav"_s}));
        if (cancelFirst) {
            CancelInLoadingDialog();
            m_fx.Window().close();
            QTRY_VERIFY(!m_fx.Window().isVisible());
        }
        m_fx.DestroyWindow();

        gate->Release();
        // The gate's only other owner is the loader's copy of the hook, gone when the thread has ended.
        QTRY_COMPARE(gate.use_count(), 1L);
        QVERIFY(!gate->GaveUp());
    }

    // A dropped folder adds the WAV files of its whole tree, whatever the letter case of ".wav", each file once
    // however links lead back into the tree or to a folder already read; the list is sorted as after Add Files.
    void droppedFolderTreeAddsEveryWavFileOnce_data()
    {
        QTest::addColumn<QStringList>("dropped");  // under the test's folder
        QTest::addColumn<QStringList>("added");  // the rows' full paths under the test's folder, sorted
        QTest::newRow("the tree") << QStringList{u"tree"_s}
                                  << QStringList{u"tree/b.wav"_s, u"tree/disc 1/track.wav"_s,
                                                 u"tree/disc 2/deeper/A.WAV"_s, u"tree/disc 2/track.wav"_s};
        QTest::newRow("a sub-folder beside files")
            << QStringList{u"tree/disc 2"_s, u"tree/b.wav"_s, u"tree/disc 2/notes.txt"_s}
            << QStringList{u"tree/b.wav"_s, u"tree/disc 2/deeper/A.WAV"_s, u"tree/disc 2/track.wav"_s};
    }
    void droppedFolderTreeAddsEveryWavFileOnce()
    {
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, added);
        QVERIFY(QDir().mkpath(m_fx.Path(u"tree/disc 1"_s)));
        QVERIFY(QDir().mkpath(m_fx.Path(u"tree/disc 2/deeper"_s)));
        WriteWavs(
            {u"tree/b.wav"_s, u"tree/disc 1/track.wav"_s, u"tree/disc 2/track.wav"_s, u"tree/disc 2/deeper/A.WAV"_s});
        QFile notes(m_fx.Path(u"tree/disc 2/notes.txt"_s));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(m_fx.Path(u"tree/disc 2"_s), m_fx.Path(u"tree/disc 2/deeper/loop"_s)));
        QVERIFY(QFile::link(m_fx.Path(u"tree/disc 1"_s), m_fx.Path(u"tree/zz second way"_s)));

        Drop(dropped);
        QVERIFY(m_fx.Window().WaitForLoaderThread(10000));

        QStringList names = m_fx.ColumnTexts(kColName);
        QStringList paths;
        for (int row = 0; row < names.size(); ++row)
            paths << QDir(m_fx.Path(QString())).relativeFilePath(m_fx.List().GetItemText(row, kColPath) + names[row]);
        paths.sort();
        QCOMPARE(paths, added);
        QStringList sortedNames = names;
        sortedNames.sort(Qt::CaseInsensitive);
        QCOMPARE(names, sortedNames);
        QCOMPARE(m_fx.Window().windowTitle(), u"Quorbel"_s);
    }

    // A dropped folder's files keep their sub-folders under the output folder, so that equally named tracks
    // of two discs never meet; a file added on its own goes straight into it.
    void aDroppedTreeKeepsItsSubFoldersInTheOutput()
    {
        for (const QString& folder : {u"album/disc 1"_s, u"album/disc 2"_s, u"elsewhere"_s})
            QVERIFY(QDir().mkpath(m_fx.Path(folder)));
        WriteWavs({u"album/disc 1/01.wav"_s, u"album/disc 2/01.wav"_s, u"elsewhere/solo.wav"_s});
        Drop({u"album"_s});
        QVERIFY(m_fx.Window().WaitForLoaderThread(10000));
        m_fx.AddFiles({m_fx.Path(u"elsewhere/solo.wav"_s)});
        QCOMPARE(m_fx.List().CountItems(RS_ANY), 3);

        g_encoderSettings.DesDir = m_fx.Path(u"out/"_s);
        m_fx.Window().runBatch = [](CConvProg& progress) {
            progress.open();
            QPushButton* finish = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((finish = EnabledButton(progress, u"Finish"_s)), 30000);
            finish->click();
        };
        QTest::keyClick(&m_fx.List(), Qt::Key_F3);
        QDir out(m_fx.Path(u"out"_s));
        QStringList written;
        QDirIterator files(out.path(), {u"*.mp3"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            written << out.relativeFilePath(files.next());
        written.sort();
        QCOMPARE(written, (QStringList{u"disc 1/01.mp3"_s, u"disc 2/01.mp3"_s, u"solo.mp3"_s}));
    }

private:
    // The files and folders dropped from a file manager onto the list.
    void Drop(const QStringList& names) const
    {
        QList<QUrl> urls;
        for (const QString& name : names)
            urls << QUrl::fromLocalFile(m_fx.Path(name));
        QMimeData mime;
        mime.setUrls(urls);
        QWidget* target = m_fx.List().viewport();
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
    }

    // Add Files with `paths`, the read of the gate's file blocked; returns once the loader is stuck there.
    void StartStalledLoad(const std::shared_ptr<StalledProbe>& gate, const QStringList& paths)
    {
        m_fx.Window().beforeProbe = StalledProbe::Hook(gate);
        m_fx.Window().chooseFiles = [paths](QWidget*) { return paths; };
        QTest::keyClick(&m_fx.List(), Qt::Key_F6);
        QTRY_VERIFY(gate->Reached());
    }

    CProcessing& LoadingDialog() const { return *m_fx.Window().findChild<CProcessing*>(); }

    // The loading dialog shows when a load lasts; the user presses its Cancel.
    void CancelInLoadingDialog() const
    {
        QTRY_VERIFY(LoadingDialog().isVisible());
        QTest::mouseClick(LoadingDialog().findChild<QPushButton*>(), Qt::LeftButton);
    }

    // Short WAV files in the test's folder.
    QStringList WriteWavs(const QStringList& names) const
    {
        QStringList paths;
        for (const QString& name : names) {
            paths << m_fx.Path(name);
            WriteToneFile(paths.back(), 8000, {{440, 0.5}}, 0.1);
        }
        return paths;
    }
    QStringList WriteNumberedWavs(int count) const
    {
        QStringList names;
        for (int file = 0; file < count; ++file)
            names << u"file %1.wav"_s.arg(file, 2, 10, QLatin1Char('0'));
        return WriteWavs(names);
    }

    QStringList NamesOnDisk() const { return QDir(m_fx.Path(QString())).entryList(QDir::Files, QDir::Name); }

    QRect NameRect(int row) const { return m_fx.List().visualRect(m_fx.List().model()->index(row, kColName)); }

    void ClickName(int row) const
    {
        QTest::mouseClick(m_fx.List().viewport(), Qt::LeftButton, {}, NameRect(row).center());
    }

    // F2 on the selected row, the name typed over the one proposed, Enter.
    void TypeNewName(const QString& stem) const
    {
        QTest::keyClick(&m_fx.List(), Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), stem);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // The row selected as the keyboard selects: a click on the second row, then the arrow and page keys.
    void SelectWithKeys(int row) const
    {
        CReportCtrl& list = m_fx.List();
        ClickName(1);
        QTest::keyClick(&list, Qt::Key_Up);
        for (int press = 0; press < list.CountItems(RS_ANY) && list.currentIndex().row() < row; ++press)
            QTest::keyClick(&list, Qt::Key_PageDown);
        QCOMPARE(list.FindNextItem(RS_SELECTED), row);
    }

    // The mouse wheel turned over the rows; a horizontal turn scrolls sideways.
    void Wheel(QPoint angle) const
    {
        QWidget* rows = m_fx.List().viewport();
        const QPoint at = rows->rect().center();
        QWheelEvent turn(at, rows->mapToGlobal(at), {}, angle, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(rows, &turn);
    }

    // The window made small, as a user drags its frame: the list narrower than its columns and as high as
    // `rows` rows, a part of the last one when fractional.
    void ShrinkWindow(double rows) const
    {
        CNorvDlg& window = m_fx.Window();
        CReportCtrl& list = m_fx.List();
        window.showNormal();
        QTRY_VERIFY(!window.isMaximized());
        const int height = qRound(rows * list.rowHeight(0));
        window.resize(400, window.height() - list.viewport()->height() + height);
        QTRY_COMPARE(list.viewport()->height(), height);
        QVERIFY(list.viewport()->width() < list.horizontalHeader()->length());
    }

    MainWindowFixture m_fx;
};

QUORBEL_WINDOW_TEST_MAIN(MainWindowListTest)
#include "main_window_list_test.moc"
