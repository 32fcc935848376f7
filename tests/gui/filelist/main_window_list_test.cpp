// SPDX-License-Identifier: GPL-3.0-or-later

// The list commands of the main window as the program builds it, driven as a user drives them: renaming in
// place while the rows move and scroll, removing rows, converting the list or the selection, the full texts
// of cut cells, and reading the rows on a dark desktop.
#include "core/settings/encoder_settings.h"

#include "widgets/report_ctrl.h"

#include "gui/batch/progress_window.h"
#include "gui/filelist/file_row.h"
#include "gui/filelist/loading_dialog.h"
#include "gui/filelist/main_window.h"
#include "gui/filelist/status_texts.h"

#include "tests/support/dark_desktop.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_answer.h"
#include "tests/support/progress_window_view.h"
#include "tests/support/tool_tip.h"
#include "tests/support/wav_fixture.h"
#include "tests/support/window_test_main.h"

#include <QAccessible>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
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
        m_fx.AddFiles(m_fx.WriteWavs({u"a.wav"_s}));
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
        m_fx.AddFiles(m_fx.WriteWavs({u"a.wav"_s, u"b.wav"_s, u"c.wav"_s}));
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
    // F2 renames a file within its folder only: a name that would move it elsewhere is refused with the
    // reason, and the file and its row keep their name.
    void renameRefusesANameThatLeavesTheFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("parent folder") << u"../escape.wav"_s;
        QTest::newRow("sub-folder") << u"sub/x.wav"_s;
        QTest::newRow("dot dot") << u".."_s;
        QTest::newRow("dot") << u"."_s;
    }
    void renameRefusesANameThatLeavesTheFolder()
    {
        QFETCH(QString, typed);
        m_fx.AddFiles(m_fx.WriteWavs({u"a.wav"_s}));
        CReportCtrl& list = m_fx.List();
        SelectWithKeys(0);
        QTest::keyClick(&list, Qt::Key_F2);
        QWidget* box = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(box));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, typed);
        QString told;
        AnswerNextMessageBox(QMessageBox::Ok, &told);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(told,
                     u"Fail to Rename File!\nA file name cannot be \".\" or \"..\", nor hold \"/\" or a null "
                     "character."_s);
        QCOMPARE(list.GetItemText(0, kColName), u"a.wav"_s);
        QVERIFY(QFile::exists(m_fx.Path(u"a.wav"_s)));
        QCOMPARE(QDir(m_fx.Path(u".."_s)).entryList({u"escape.wav"_s}), QStringList());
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
        m_fx.AddFiles(m_fx.WriteWavs({u"a name far longer than its column is wide.wav"_s, u"b.wav"_s}));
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
        m_fx.AddFiles(m_fx.WriteWavs({u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.mp3"_s}));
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
    void deleteDuringALoadEndsItAndKeepsTheTotals()
    {
        const QStringList paths = SilentFiles(5);
        // The user selects the first row and presses Delete once three rows are in, the fourth file's read
        // held up until then, so that the load still runs.
        const auto gate = std::make_shared<StalledProbe>(u"f3.wav"_s);
        m_fx.Window().beforeProbe = StalledProbe::Hook(gate);
        connect(m_fx.List().model(), &QAbstractItemModel::rowsInserted, this, [this, gate] {
            if (m_fx.List().model()->rowCount() == 3)
                QTimer::singleShot(0, this, [this, gate] {
                    m_fx.ClickRow(0, Qt::NoModifier);
                    QTest::keyClick(&m_fx.List(), Qt::Key_Delete);
                    gate->Release();
                });
        });
        m_fx.AddFiles(paths);

        // The load ends with the Delete; the file read meanwhile adds nothing.
        QVERIFY(!gate->GaveUp());
        const int rows = m_fx.List().CountItems(RS_ANY);
        QCOMPARE(m_fx.ColumnTexts(kColName), (QStringList{u"f1.wav"_s, u"f2.wav"_s}));
        double sizeMB = 0;
        double duration = 0;
        for (int row = 0; row < rows; ++row) {
            const auto& info = RowInfo(m_fx.List(), row);
            sizeMB += info.m_dSizeMB;
            duration += info.m_dDuration;
        }
        QCOMPARE(m_fx.Window().StatusPane(0)->text(), TotalsText(rows, sizeMB, duration));
        QCOMPARE(m_fx.Window().windowTitle(), u"Quorbel"_s);
    }
    void removeLeavesTheOtherRowsInOrder()
    {
        const QStringList paths = SilentFiles(6);
        m_fx.AddFiles(paths);
        m_fx.ClickRow(1, Qt::NoModifier);
        m_fx.ClickRow(3, Qt::ControlModifier);
        m_fx.ClickRow(4, Qt::ControlModifier);
        QTest::keyClick(&m_fx.List(), Qt::Key_Delete);

        QCOMPARE(m_fx.ColumnTexts(kColName), (QStringList{u"f0.wav"_s, u"f2.wav"_s, u"f5.wav"_s}));
        // 1 + 3 + 6 seconds of 16,000 bytes each, with three 44-byte headers.
        QCOMPARE(m_fx.Window().StatusPane(0)->text(),
                 u"3 file(s)   %1 MB   00:00:10"_s.arg((10 * 16000 + 3 * 44) / 1048576.0, 0, 'f', 2));
        QCOMPARE(m_fx.Window().StatusPane(1)->text(), u"No file selected"_s);

        QTest::keyClick(&m_fx.List(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(m_fx.List().CountItems(RS_SELECTED), 3);
        QCOMPARE(m_fx.Window().StatusPane(1)->text(),
                 u"3 file(s) selected, %1 MB   00:00:10"_s.arg((10 * 16000 + 3 * 44) / 1048576.0, 0, 'f', 2));

        m_fx.Window().OnRemoveAll();
        QCOMPARE(m_fx.List().CountItems(RS_ANY), 0);
        QCOMPARE(m_fx.Window().StatusPane(0)->text(), u"No file"_s);
        QCOMPARE(m_fx.Window().StatusPane(1)->text(), u"No file selected"_s);
    }
    void rename_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("free name") << u"renamed.wav"_s << true;
        QTest::newRow("name taken") << u"other.wav"_s << false;
    }
    void rename()
    {
        QFETCH(QString, newName);
        QFETCH(bool, renamed);
        WriteSparseWav(Path("a.wav"), 8000, 1, 800);
        WriteSparseWav(Path("other.wav"), 8000, 1, 1600);
        m_fx.AddFiles({Path("a.wav")});
        m_fx.ClickRow(0, Qt::NoModifier);
        QTest::keyClick(&m_fx.List(), Qt::Key_F2);
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(box && box->isVisible());
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(box, newName);
        m_strBoxText.clear();
        QObject scope;  // a rename that succeeds shows no box to answer
        AnswerNextMessageBox(QMessageBox::NoButton, &m_strBoxText, &scope);
        QTest::keyClick(box, Qt::Key_Return);

        QCOMPARE(m_strBoxText, renamed ? QString() : u"Fail to Rename File!\nDestination file exists"_s);
        QCOMPARE(m_fx.List().GetItemText(0, kColName), renamed ? newName : u"a.wav"_s);
        QCOMPARE(QFile::exists(Path("a.wav")), !renamed);
        QCOMPARE(QFileInfo(Path("other.wav")).size(), 44 + 3200);
        QCOMPARE(QFile::exists(Path(newName)), true);
    }
    void convertAllBuildsTasksForValidRows_data()
    {
        QTest::addColumn<int>("channels");
        QTest::newRow("stereo 48 kHz") << 2;
        QTest::newRow("six channels 48 kHz") << 6;
    }
    void convertAllBuildsTasksForValidRows()
    {
        m_fx.RecordBatches();
        g_encoderSettings.DesDir = Path("out/deeper") + u'/';
        QFETCH(int, channels);
        WriteSparseWav(Path("Track.01.wav"), 48000, channels, 480000);
        WriteSparseWav(Path("not audio.mp3"), 48000, channels, 48);
        m_fx.AddFiles({Path("Track.01.wav"), Path("not audio.mp3")});

        QTest::keyClick(&m_fx.List(), Qt::Key_F3);

        QCOMPARE(m_fx.Batches().count, 1);
        QCOMPARE(m_fx.Batches().tasks.size(), std::size_t(1));
        const CConversionTask& task = m_fx.Batches().tasks.front();
        QCOMPARE(task.m_strSource, Path("Track.01.wav"));
        QCOMPARE(task.m_strDest, g_encoderSettings.DesDir + u"Track.01.mp3"_s);
        QCOMPARE(task.m_nSourceRate, 48000u);
        QCOMPARE(task.m_nSourceChannels, static_cast<std::uint32_t>(channels));
        QCOMPARE(task.m_nTargetRate, 44100u);
        QCOMPARE(task.m_nTargetChannels, 2u);
        QCOMPARE(task.m_nTotalSamples, quint64(882000));
        QCOMPARE(m_fx.Batches().samplesTotal, quint64(882000));
        QVERIFY(QFileInfo(g_encoderSettings.DesDir).isDir());
    }
    void convertSelectedTakesOnlySelectedRows()
    {
        m_fx.RecordBatches();
        g_encoderSettings.DesDir = Path("out/deeper") + u'/';
        WriteSparseWav(Path("a.wav"), 8000, 1, 8000);
        WriteSparseWav(Path("b.wav"), 8000, 1, 8000);
        m_fx.AddFiles({Path("a.wav"), Path("b.wav")});

        QTest::keyClick(&m_fx.List(), Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(m_fx.Batches().count, 0);

        const QRect cell = m_fx.List().visualRect(m_fx.List().model()->index(1, kColPath));
        QTest::mouseClick(m_fx.List().viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(m_fx.List().viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(m_fx.Batches().count, 1);
        QCOMPARE(m_fx.Batches().tasks.size(), std::size_t(1));
        QCOMPARE(m_fx.Batches().tasks.front().m_strSource, Path("b.wav"));
    }

private:
    QStringList WriteNumberedWavs(int count) const
    {
        QStringList names;
        for (int file = 0; file < count; ++file)
            names << u"file %1.wav"_s.arg(file, 2, 10, QLatin1Char('0'));
        return m_fx.WriteWavs(names);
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

    // f0.wav, f1.wav, …: silent mono 8 kHz files of 1, 2, … seconds, 16,000 bytes a second after a 44-byte
    // header.
    QStringList SilentFiles(int count) const
    {
        QStringList paths;
        for (int file = 0; file < count; ++file) {
            paths << m_fx.Path(u"f%1.wav"_s.arg(file));
            WriteSparseWav(paths.back(), 8000, 1, 8000 * (file + 1));
        }
        return paths;
    }
    QString Path(const char* name) const { return m_fx.Path(QString::fromLatin1(name)); }
    QString Path(const QString& name) const { return m_fx.Path(name); }

    MainWindowFixture m_fx;
    QString m_strBoxText;
};

QUORBEL_WINDOW_TEST_MAIN(MainWindowListTest)
#include "main_window_list_test.moc"
