// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/filelist/loading_dialog.h"
#include "gui/batch/progress_window.h"
#include "gui/filelist/file_row.h"
#include "gui/filelist/status_texts.h"
#include "gui/filelist/list_state.h"
#include "gui/filelist/main_window.h"
#include "gui/filelist/problem_files_box.h"
#include "gui/settings/options_dialog.h"
#include "widgets/report_ctrl.h"
#include "core/settings/encoder_settings.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_answer.h"
#include "tests/support/window_test_main.h"
#include "widgets/app_profile.h"
#include "widgets/report_model.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <atomic>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A plain PCM WAV header: RIFF with its size and WAVE (12 bytes), the fmt chunk with its header
// (24), and the data chunk header (8).
constexpr qint64 kWavHeaderBytes = 44;
// Each RIFF chunk header is a four-byte tag followed by a 32-bit length.
constexpr qint64 kChunkHeaderBytes = 8;

// RIFF stores every number little-endian, whatever the host byte order.
void AppendLE32(QByteArray& bytes, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

void AppendLE16(QByteArray& bytes, quint16 value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

// A 16-bit PCM WAV file whose samples are a hole in the file, so a four-minute file costs nothing to write;
// the list reads headers only. With fileBytes above the natural size, a JUNK chunk before the data pads it.
void WriteSilentWav(const QString& path, int rate, int channels, qint64 frames, qint64 fileBytes = 0)
{
    // 16-bit samples take 2 bytes per channel per frame. For example, 10584000 stereo frames give
    // 42336000 bytes.
    const qint64 dataBytes = frames * channels * 2;
    // -1 means no JUNK chunk. Otherwise it is the padding left after the header, the data and the
    // JUNK chunk's own 8-byte header. For a.wav below: 1572864 - 44 - 1198000 - 8 = 374812.
    const qint64 junkBytes = fileBytes > 0 ? fileBytes - kWavHeaderBytes - dataBytes - kChunkHeaderBytes : -1;
    QByteArray header("RIFF");
    // The RIFF length counts everything after its own 8-byte tag and size field.
    AppendLE32(header, static_cast<quint32>((fileBytes > 0 ? fileBytes : kWavHeaderBytes + dataBytes) - 8));
    header.append("WAVEfmt ");
    // The fmt chunk is 16 bytes long, and format 1 is uncompressed PCM.
    AppendLE32(header, 16);
    AppendLE16(header, 1);
    AppendLE16(header, static_cast<quint16>(channels));
    AppendLE32(header, static_cast<quint32>(rate));
    // The byte rate and block align follow from 16-bit samples: rate * channels * 2 and channels *
    // 2.
    AppendLE32(header, static_cast<quint32>(rate * channels * 2));
    AppendLE16(header, static_cast<quint16>(channels * 2));
    AppendLE16(header, 16);
    if (junkBytes >= 0) {
        header.append("JUNK");
        AppendLE32(header, static_cast<quint32>(junkBytes));
        header.append(junkBytes, '\0');
    }
    header.append("data");
    AppendLE32(header, static_cast<quint32>(dataBytes));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(header), header.size());
    // Growing the file past the header adds the data bytes as zeros without writing them.
    QVERIFY(file.resize(header.size() + dataBytes));
}

}  // namespace

class FileListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // A new directory for each test, so files from one test never show up in another's list.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Clears the stored window settings, so each test begins as a first run.
        QSettings(u"Brellum Corporation"_s, u"Quorbel"_s).clear();
        // Settings another test left behind must not reach this one's conversions.
        QFile::remove(GetConfigFolder() + u"/Config.ini"_s);
        // Resets the global encoder settings that a previous test may have changed.
        g_encoderSettings = EncoderSettings{};
        m_nBatches = 0;
        OpenWindow();
        // A folder two levels down that does not exist yet; convertAllBuildsTasksForValidRows
        // checks that a batch creates it.
        g_encoderSettings.DesDir = Path("out/deeper") + u'/';
    }
    void cleanup()
    {
        // The window is destroyed before the directory whose files it lists is removed.
        m_dlg.reset();
        m_dir.reset();
    }

    void firstRunDefaults()
    {
        QVERIFY(m_dlg->isMaximized());
        // On a first run, the list sorts by Name ascending.
        QCOMPARE(PackSortInfo(List()->sortInfo), PackSortInfo({ColumnSortInfo{kColName, 1}}));
        QCOMPARE(List()->GetColumnCount(), 9);
        QCOMPARE(List()->model()->headerData(5, Qt::Horizontal).toString(), u"Duration"_s);
        QCOMPARE(List()->model()->headerData(kColStatus, Qt::Horizontal).toString(), u"Status"_s);
        for (int column = 0; column < kFileListColumnCount; ++column) {
            QVERIFY(List()->IsColumnVisible(column));
            QCOMPARE(List()->columnWidth(column), kFileListColumns[static_cast<std::size_t>(column)].width);
        }
    }

    void storedValuesOutOfShapeFallBack_data()
    {
        QTest::addColumn<QByteArray>("column");
        QTest::addColumn<QByteArray>("sortEx");
        QTest::addColumn<QByteArray>("keys");
        const QByteArray nameAscending = PackSortInfo({ColumnSortInfo{kColName, 1}});
        const QByteArray threeColumns = PackColumnLayout({{1, 200}, {1, 210}, {0, 70}});
        // Four bytes of sort keys cannot be used, so the keys fall back to Name ascending.
        QTest::newRow("short sort keys") << threeColumns << QByteArray(4, '\1') << nameAscending;
        // Trailing bytes that make up no whole entry are ignored, in both the layout and the keys;
        // the three columns and two keys are kept.
        QTest::newRow("two sort keys and a remainder")
            << threeColumns + QByteArray(5, '\1') << PackSortInfo({{kColSize, 0}, {kColName, 1}}) + QByteArray(3, '\0')
            << PackSortInfo({{kColSize, 0}, {kColName, 1}});
        const QList<ColumnSortInfo> eightKeys{{kColSize, 0},      {kColName, 1},     {kColPath, 1},
                                              {kColType, 0},      {kColModified, 1}, {kColDuration, 0},
                                              {kColFrequency, 1}, {kColChannel, 0}};
        // Only the first six of eight stored keys are kept.
        QTest::newRow("more sort keys than a click keeps")
            << threeColumns << PackSortInfo(eightKeys) << PackSortInfo(eightKeys.first(6));
    }
    void storedValuesOutOfShapeFallBack()
    {
        QFETCH(QByteArray, column);
        QFETCH(QByteArray, sortEx);
        QFETCH(QByteArray, keys);
        WriteProfileBinary(u"FileList"_s, u"Column"_s, column);
        WriteProfileBinary(u"FileList"_s, u"SortEx"_s, sortEx);
        OpenWindow();

        QCOMPARE(PackSortInfo(List()->sortInfo), keys);
        QList<int> widths;
        for (int index = 0; index < kFileListColumnCount; ++index) {
            QCOMPARE(List()->IsColumnVisible(index), index != kColType);
            // A hidden column has no width on screen, so the hidden Type column's kept width is
            // read from its column state.
            widths << (index == kColType ? List()->GetColumnState(index).width : List()->columnWidth(index));
        }
        // The three stored widths come first. The rest are the defaults: 85, 120, 88, 96, 88 and
        // 300.
        QCOMPARE(widths, (QList<int>{200, 210, 70, 85, 120, 88, 96, 88, 300}));
    }

    // A layout stored before the Status column existed: its eight columns keep their widths and hidden
    // state, and the new column shows with its default width.
    void layoutOfEightColumnsLoadsWithTheStatusColumn()
    {
        QList<ColumnLayoutEntry> eight;
        // Each entry is a visible flag and a width; Duration is stored hidden.
        for (int column = 0; column < 8; ++column)
            eight.append({column == kColDuration ? 0 : 1, 100 + column});
        const QByteArray stored = PackColumnLayout({eight.begin(), eight.end()});
        // Eight entries of 8 bytes each.
        QCOMPARE(stored.size(), 64);
        WriteProfileBinary(u"FileList"_s, u"Column"_s, stored);
        OpenWindow();

        QCOMPARE(List()->GetColumnCount(), kFileListColumnCount);
        for (int column = 0; column < 8; ++column) {
            QCOMPARE(List()->IsColumnVisible(column), column != kColDuration);
            QCOMPARE(List()->GetColumnState(column).width, 100 + column);
        }
        QVERIFY(List()->IsColumnVisible(kColStatus));
        QCOMPARE(List()->columnWidth(kColStatus), kFileListColumns[kColStatus].width);
    }

    void restartRestoresLayoutKeysAndPlacement()
    {
        List()->ShowColumn(kColDuration, false);
        List()->horizontalHeader()->resizeSection(kColPath, 300);
        List()->sortInfo = {{kColName, 1}, {kColSize, 0}};
        // The window leaves its maximized state first, so the geometry set next is the one closing
        // stores.
        m_dlg->showNormal();
        const QRect normal(40, 60, 700, 420);
        m_dlg->setGeometry(normal);
        m_dlg->close();
        QVERIFY(m_dlg->isHidden());

        OpenWindow();
        QVERIFY(!m_dlg->isMaximized());
        QCOMPARE(m_dlg->geometry(), normal);
        QCOMPARE(List()->columnWidth(kColPath), 300);
        QVERIFY(!List()->IsColumnVisible(kColDuration));
        QCOMPARE(PackSortInfo(List()->sortInfo), PackSortInfo({{kColName, 1}, {kColSize, 0}}));
        List()->ShowColumn(kColDuration, true);
        // Shown again, Duration has 88, the width it had before it was hidden.
        QCOMPARE(List()->columnWidth(kColDuration), 88);
    }

    void rowTexts_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<qint64>("fileBytes");
        QTest::addColumn<QStringList>("texts");  // Type, Size(MB), Duration, Frequency, Channel

        // 10584000 frames at 44100 Hz are 240 s. 42336000 data bytes + 44 = 42336044 bytes, and
        // divided by 1048576 that is 40.37 MB.
        QTest::newRow("four minutes") << u"long.wav"_s << 44100 << 2 << qint64(10584000) << qint64(0)
                                      << QStringList{u"WAV"_s, u"40.37"_s, u"00:04:00"_s, u"44100 Hz"_s,
                                                     u"2 (Stereo)"_s};
        // 22050 frames are half a second, which shows no Duration. 44144 bytes / 1048576 = 0.04
        // MB.
        QTest::newRow("under a second") << u"short.wav"_s << 44100 << 1 << qint64(22050) << qint64(0)
                                        << QStringList{u"WAV"_s, u"0.04"_s, u""_s, u"44100 Hz"_s, u"1 (Mono)"_s};
        // With six channels, Channel shows only the count, without Mono or Stereo. 576044 bytes
        // give 0.55 MB.
        QTest::newRow("six channels") << u"surround.wav"_s << 48000 << 6 << qint64(48000) << qint64(0)
                                      << QStringList{u"WAV"_s, u"0.55"_s, u"00:00:01"_s, u"48000 Hz"_s, u"6"_s};
        // 262133 * 2 * 2 = 1048532 bytes, plus the 44-byte header, is exactly 1048576.
        QTest::newRow("exactly one MB") << u"mb.wav"_s << 8000 << 2 << qint64(262133) << qint64(0)
                                        << QStringList{u"WAV"_s, u"1.00"_s, u"00:00:32"_s, u"8000 Hz"_s,
                                                       u"2 (Stereo)"_s};
        // The extension is matched regardless of case.
        QTest::newRow("mixed-case extension")
            << u"song.Wav"_s << 8000 << 1 << qint64(16000) << qint64(0)
            << QStringList{u"WAV"_s, u"0.03"_s, u"00:00:02"_s, u"8000 Hz"_s, u"1 (Mono)"_s};
        // Without a .wav extension, the row is Unknown with only its size, even though the content
        // is a valid WAV.
        QTest::newRow("mp3 name") << u"song.mp3"_s << 8000 << 1 << qint64(16000) << qint64(0)
                                  << QStringList{u"Unknown"_s, u"0.03"_s, u""_s, u""_s, u""_s};
        QTest::newRow("no dot") << u"song"_s << 8000 << 1 << qint64(16000) << qint64(0)
                                << QStringList{u"Unknown"_s, u"0.03"_s, u""_s, u""_s, u""_s};
    }
    void rowTexts()
    {
        QFETCH(QString, fileName);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(qint64, frames);
        QFETCH(qint64, fileBytes);
        QFETCH(QStringList, texts);
        WriteSilentWav(Path(fileName), rate, channels, frames, fileBytes);

        AddFiles({Path(fileName)});

        QCOMPARE(List()->CountItems(RS_ANY), 1);
        QCOMPARE(List()->GetItemText(0, kColName), fileName);
        // Path is the folder with a trailing slash; the name stays in its own column.
        QCOMPARE(List()->GetItemText(0, kColPath), m_dir->path() + u'/');
        QVERIFY(!List()->GetItemText(0, kColModified).isEmpty());
        QStringList shown;
        for (const int column : {kColType, kColSize, kColDuration, kColFrequency, kColChannel})
            shown << List()->GetItemText(0, column);
        QCOMPARE(shown, texts);

        const auto& info = RowInfo(*List(), 0);
        // An Unknown type marks the invalid rows, which record no samples.
        const bool invalid = texts.front() == u"Unknown"_s;
        QCOMPARE(info.m_bInvalid, invalid ? 1 : 0);
        // Samples count every channel: frames * channels.
        QCOMPARE(info.m_nSamples, invalid ? 0u : static_cast<quint64>(frames * channels));
        const QModelIndex type = List()->model()->index(0, kColType);
        // Only an invalid row gets the red Type text and the pink background.
        QCOMPARE(type.data(Qt::ForegroundRole).value<QColor>() == QColor(255, 0, 0), invalid);
        QCOMPARE(type.data(Qt::BackgroundRole).value<QColor>() == QColor(255, 225, 241), invalid);
        QVERIFY(!List()->model()->index(0, kColName).data(Qt::DecorationRole).value<QIcon>().isNull());
    }

    void totalsAndSelectionTexts()
    {
        WriteSilentWav(Path("a.wav"), 10000, 1, 599000, 1572864);  // 1.5 MB, 59.9 s
        WriteSilentWav(Path("b.wav"), 10000, 1, 606000, 2359296);  // 2.25 MB, 60.6 s
        AddFiles({Path("b.wav"), Path("a.wav")});

        // 1.5 + 2.25 = 3.75 MB, and 59.9 + 60.6 = 120.5 s show as 00:02:00. Without a selection,
        // pane 1 begins with a space.
        QCOMPARE(m_dlg->StatusPane(0)->text(), u"2 file(s)   3.75 MB   00:02:00"_s);
        QCOMPARE(m_dlg->StatusPane(0)->toolTip(), m_dlg->StatusPane(0)->text());
        QCOMPARE(m_dlg->StatusPane(1)->text(), u" No file selected"_s);
        QCOMPARE(m_dlg->StatusPane(1)->toolTip(), u"No file selected"_s);
        QCOMPARE(m_dlg->windowTitle(), u"Quorbel"_s);
        // The rows are sorted by name, so a.wav comes first though b.wav was picked first.
        QCOMPARE(List()->GetItemText(0, kColName), u"a.wav"_s);

        // a.wav alone has 59.9 s, which shows truncated as 00:00:59.
        ClickRow(0, Qt::NoModifier);
        QCOMPARE(m_dlg->StatusPane(1)->text(), u"1 file(s) selected, 1.50 MB   00:00:59"_s);
        ClickRow(1, Qt::ControlModifier);
        QCOMPARE(m_dlg->StatusPane(1)->text(), u"2 file(s) selected, 3.75 MB   00:02:00"_s);

        // A file picked again, also through a link, gets no second row; pane 1 says so for a moment.
        QVERIFY(QFile::link(Path("a.wav"), Path("link to a.wav")));
        // Both paths lead to a.wav, so both count as already listed.
        AddFiles({Path("a.wav"), Path("link to a.wav")});
        QCOMPARE(List()->CountItems(RS_ANY), 2);
        QCOMPARE(m_dlg->StatusPane(0)->text(), u"2 file(s)   3.75 MB   00:02:00"_s);
        QCOMPARE(m_dlg->StatusPane(1)->text(), u"2 file(s) already in the list, not added again"_s);
        // The duplicate notice gives way to the selection text within 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->StatusPane(1)->text(), u"2 file(s) selected, 3.75 MB   00:02:00"_s, 10000);

        // Once its row is gone, the file may be added again.
        ClickRow(0, Qt::NoModifier);
        // Deletes a.wav's row; then its link adds it back below.
        QTest::keyClick(List(), Qt::Key_Delete);
        QCOMPARE(List()->CountItems(RS_ANY), 1);
        AddFiles({Path("link to a.wav")});
        QCOMPARE(List()->CountItems(RS_ANY), 2);
    }

    void loadSortsByTheKeysAndMarksThePrimaryColumn()
    {
        // More frames make a larger file, so x > z > y by size.
        for (const auto& [name, frames] :
             {std::pair{"x.wav", 3000}, std::pair{"y.wav", 1000}, std::pair{"z.wav", 2000}})
            WriteSilentWav(Path(QString::fromLatin1(name)), 8000, 1, frames);
        // Direction 0 sorts largest first.
        List()->sortInfo = {ColumnSortInfo{kColSize, 0}};
        // The missing file gets no row, so three rows remain.
        AddFiles({Path("y.wav"), Path("z.wav"), Path("x.wav"), Path("missing.wav")});

        QCOMPARE(Names(), (QStringList{u"x.wav"_s, u"z.wav"_s, u"y.wav"_s}));
        for (int column = 0; column < kFileListColumnCount; ++column) {
            const QVariant image =
                List()->model()->headerData(column, Qt::Horizontal, CReportModel::kHeaderImageRightRole);
            // Only the primary sort column gets the sort image in its header.
            QCOMPARE(image.value<QIcon>().isNull(), column != kColSize);
        }
    }

    void cancelledOpenDialogChangesNothing()
    {
        // An empty pick behaves like a cancelled open dialog.
        AddFiles({});
        QCOMPARE(List()->CountItems(RS_ANY), 0);
        QCOMPARE(m_dlg->StatusPane(0)->text(), QString());
        QCOMPARE(m_dlg->StatusPane(1)->text(), QString());
        QCOMPARE(m_dlg->windowTitle(), u"Quorbel"_s);
    }

    void cancelInLoadingDialogKeepsTheRowsFilledSoFar()
    {
        QStringList paths;
        for (int file = 0; file < 5; ++file) {
            paths << Path(u"f%1.wav"_s.arg(file));
            WriteSilentWav(paths.back(), 8000, 1, 8000);
        }
        // Cancel while the second row is being filled: that row is completed, the rest are skipped.
        auto* cancel = g_loadingDlg->findChild<QPushButton*>();
        QVERIFY(cancel);
        // Meanwhile the window refuses to close and to convert.
        QString titleDuringLoad;
        // Runs during the load, as each row arrives. The close attempt and F3 must both be
        // refused, and Cancel is pressed once two rows exist.
        connect(List()->model(), &QAbstractItemModel::rowsInserted, this, [this, cancel, &titleDuringLoad] {
            titleDuringLoad = m_dlg->windowTitle();
            m_dlg->close();
            QTest::keyClick(List(), Qt::Key_F3);
            if (List()->model()->rowCount() == 2)
                cancel->click();
        });
        AddFiles(paths);

        QCOMPARE(titleDuringLoad, u"Loading files, this may takes up to minutes, please wait..."_s);
        // The window stayed open despite the close attempt during the load.
        QVERIFY(m_dlg->isVisible());
        // The F3 pressed during the load started no batch.
        QCOMPARE(m_nBatches, 0);
        QCOMPARE(List()->CountItems(RS_ANY), 2);
        QCOMPARE(List()->GetItemText(1, kColFrequency), u"8000 Hz"_s);
        // 2 * 16044 bytes = 0.03 MB, and 2 * 1 s = 00:00:02.
        QCOMPARE(m_dlg->StatusPane(0)->text(), u"2 file(s)   0.03 MB   00:00:02"_s);
        QCOMPARE(m_dlg->StatusPane(1)->text(), u" No file selected"_s);
        QVERIFY(g_loadingDlg->isHidden());
        QCOMPARE(m_dlg->windowTitle(), u"Quorbel"_s);
        // The cancelled load has ended: the window takes the user's commands again.
        QTest::keyClick(List(), Qt::Key_F3);
        QCOMPARE(m_nBatches, 1);
    }

    void failuresAreToldInABox_data()
    {
        QTest::addColumn<bool>("chooserFails");
        QTest::addColumn<bool>("threadFails");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        QTest::newRow("load fails") << true << false << u"An Error Occurred While Loading Files!"_s << 0;
        QTest::newRow("no thread for the load") << false << true << u"An Error Occurred While Loading Files!"_s << 0;
    }
    void failuresAreToldInABox()
    {
        QFETCH(bool, chooserFails);
        QFETCH(bool, threadFails);
        QFETCH(QString, message);
        QFETCH(int, rows);
        QFile broken(Path("broken.wav"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(100, 'x'));
        broken.close();

        m_strBoxText.clear();
        AnswerNextMessageBox(QMessageBox::NoButton, &m_strBoxText);
        // When chooserFails is set, the chooser throws in place of returning a path.
        m_dlg->chooseFiles = [this, chooserFails](QWidget*) {
            if (chooserFails)
                throw std::bad_alloc();
            return QStringList{Path("broken.wav")};
        };
        // 0 makes the next thread creation fail, so the load gets no thread; -1 turns this off
        // again, before other code starts threads.
        platform::FailThreadCreationAfter(threadFails ? 0 : -1);
        QTest::keyClick(m_dlg.get(), Qt::Key_F6);
        platform::FailThreadCreationAfter(-1);
        // A load that never started leaves nothing to wait for.
        QVERIFY(m_dlg->WaitForLoaderThread(threadFails ? 1000 : 30000));

        // The message has no placeholder to fill, so it is compared unchanged.
        QCOMPARE(m_strBoxText, message.arg(Path("broken.wav")));
        QCOMPARE(List()->CountItems(RS_ANY), rows);
        if (rows != 0)
            QCOMPARE(List()->GetItemText(0, kColType), u"Unknown"_s);
        QCOMPARE(m_dlg->windowTitle(), u"Quorbel"_s);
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
        WriteSilentWav(Path("a.wav"), 8000, 1, 800);
        WriteSilentWav(Path("b.wav"), 8000, 1, 800);
        AddFiles({Path("a.wav"), Path("b.wav")});
        ClickRow(1, Qt::NoModifier);
        QStringList items;
        AnswerNextMenu(
            [&items](QMenu& menu) {
                for (const QAction* action : menu.actions())
                    items << action->text();
                menu.close();
            },
            this);
        // The key goes to the list after row 1 was clicked, so the menu opens at the focused row.
        QTest::keyClick(List(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!items.isEmpty());
        QCOMPARE(items, (QStringList{u"Convert Selected\tShift+F3"_s, u"Open"_s, u"Properties"_s}));
    }

    // OK in the options writes them at once, so that a session that then ends by a signal keeps them.
    void acceptedOptionsAreWrittenAtOnce()
    {
        // Sets the combo box named bitsList to index 16 and presses OK; Config.ini must then
        // contain LameBits=16.
        AnswerNextModal<COption>(
            [](COption& options) {
                options.findChild<QComboBox*>(u"bitsList"_s)->setCurrentIndex(16);
                options.findChild<QPushButton*>(u"okButton"_s)->click();
            },
            this);
        // Ctrl+O opens the options dialog.
        QTest::keyClick(List(), Qt::Key_O, Qt::ControlModifier);
        QFile config(GetConfigFolder() + u"/Config.ini"_s);
        QVERIFY(config.open(QIODevice::ReadOnly));
        QVERIFY(config.readAll().contains("LameBits=16"));
    }

    // Many files libsndfile cannot read: one box at the end of the load names them all with their reasons, and
    // each stays as an invalid row whose Type cell tells why.
    void unreadableFilesAreNamedInOneBoxAtTheEnd()
    {
        QStringList paths;
        for (int file = 0; file < 3; ++file) {
            paths << Path(u"broken%1.wav"_s.arg(file));
            QFile broken(paths.back());
            QVERIFY(broken.open(QIODevice::WriteOnly));
            // 100 bytes of 'x' carry no header libsndfile recognises.
            broken.write(QByteArray(100, 'x'));
        }
        WriteSilentWav(Path("good.wav"), 8000, 1, 8000);
        int boxes = 0;
        QString heading;
        QStringList lines;
        AnswerNextModal<CProblemFilesBox>(
            [&](CProblemFilesBox& box) {
                ++boxes;
                heading = box.findChild<QLabel*>()->text();
                lines = box.findChild<QPlainTextEdit*>()->toPlainText().split(u'\n');
                // Return accepts the box, so the load can end.
                QTest::keyClick(&box, Qt::Key_Return);
            },
            this);
        AddFiles(paths + QStringList{Path("good.wav")});

        // One box for all three files, not one box per file.
        QTRY_COMPARE_WITH_TIMEOUT(boxes, 1, 10000);
        QCOMPARE(heading, u"These files could not be opened and stay in the list as unusable rows:"_s);
        const QString reason = u"not a sound file libsndfile can read (Format not recognised.)"_s;
        QStringList expected;
        for (const QString& path : paths)
            expected << path + u": "_s + reason;
        QCOMPARE(lines, expected);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(List()->CountItems(RS_ANY), 4);
        // The row is looked up by name, because the sorted order puts the four rows elsewhere than
        // the order they were picked in.
        const int broken = Names().indexOf(u"broken0.wav"_s);
        QCOMPARE(List()->GetItemText(broken, kColType), u"Unknown"_s);
        QCOMPARE(List()->model()->index(broken, kColType).data(Qt::ToolTipRole).toString(), reason);
    }

    // A named pipe with a WAV name is an invalid row and is never opened: its open would wait for a writer. A
    // writer waits on it meanwhile, again after each reader, so that opens made by mistake end instead of
    // hanging the test.
    void namedPipeIsAnInvalidRowAndNeverOpened()
    {
        WriteSilentWav(Path("a.wav"), 8000, 1, 8000);
        const QByteArray pipe = QFile::encodeName(Path("pipe.wav"));
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        std::atomic<int> opens{0};
        std::atomic<bool> done{false};
        // Each writer open blocks until some reader opens the pipe. If the load opened it for
        // reading, that open returns and is counted.
        std::thread writer([&pipe, &opens, &done] {
            while (!done.load()) {
                const int descriptor = ::open(pipe.constData(), O_WRONLY | O_CLOEXEC);
                // The last open, unblocked by the reader below after done is set, is not counted.
                if (!done.load())
                    opens.fetch_add(1);
                ::close(descriptor);
            }
        });
        m_strBoxText.clear();
        // Limits the message box answer to this test, so a box that never comes leaves no answer
        // behind.
        QObject scope;  // no box is expected
        AnswerNextMessageBox(QMessageBox::NoButton, &m_strBoxText, &scope);
        AddFiles({Path("pipe.wav"), Path("a.wav")});
        // Taken before done is set, so only opens made during the load count.
        const int openedByTheLoad = opens.load();
        // A reader that stays while the writer ends: its last open, whenever it comes, does not wait.
        done.store(true);
        // A non-blocking open returns at once and releases the writer's pending open, so the
        // thread can see done and end.
        const int reader = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer.join();
        ::close(reader);

        QCOMPARE(openedByTheLoad, 0);
        QCOMPARE(m_strBoxText, QString());
        QCOMPARE(Names(), (QStringList{u"a.wav"_s, u"pipe.wav"_s}));
        QCOMPARE(RowInfo(*List(), 1).m_bInvalid, 1);
        QCOMPARE(List()->GetItemText(1, kColType), u"Unknown"_s);
        QCOMPARE(List()->GetItemText(1, kColFrequency), QString());
        QCOMPARE(List()->GetItemText(0, kColFrequency), u"8000 Hz"_s);
        // Only a.wav counts: 16044 bytes are 0.02 MB rounded, and it lasts one second.
        QCOMPARE(m_dlg->StatusPane(0)->text(), u"2 file(s)   0.02 MB   00:00:01"_s);
        m_dlg->close();
        QVERIFY(m_dlg->isHidden());
    }

    void deleteDuringALoadEndsItAndKeepsTheTotals()
    {
        const QStringList paths = SilentFiles(5);
        // The user selects the first row and presses Delete once three rows are in, the fourth file's read
        // held up until then, so that the load still runs.
        const auto gate = std::make_shared<StalledProbe>(u"f3.wav"_s);
        // Holds up the read of f3.wav until the gate is released.
        m_dlg->beforeProbe = StalledProbe::Hook(gate);
        connect(List()->model(), &QAbstractItemModel::rowsInserted, this, [this, gate] {
            if (List()->model()->rowCount() == 3)
                QTimer::singleShot(0, this, [this, gate] {
                    ClickRow(0, Qt::NoModifier);
                    QTest::keyClick(List(), Qt::Key_Delete);
                    // Released only after the Delete, so the load was still running when Delete
                    // was pressed.
                    gate->Release();
                });
        });
        AddFiles(paths);

        // The load ends with the Delete; the file read meanwhile adds nothing.
        QVERIFY(!gate->GaveUp());
        const int rows = List()->CountItems(RS_ANY);
        // f0.wav was deleted, and f3.wav and f4.wav never got rows.
        QCOMPARE(Names(), (QStringList{u"f1.wav"_s, u"f2.wav"_s}));
        double sizeMB = 0;
        double duration = 0;
        for (int row = 0; row < rows; ++row) {
            const auto& info = RowInfo(*List(), row);
            sizeMB += info.m_dSizeMB;
            duration += info.m_dDuration;
        }
        // Totals are summed again from the remaining records, so the pane must match exactly.
        QCOMPARE(m_dlg->StatusPane(0)->text(), TotalsText(rows, sizeMB, duration));
        QCOMPARE(m_dlg->windowTitle(), u"Quorbel"_s);
    }

    void removeLeavesTheOtherRowsInOrder()
    {
        const QStringList paths = SilentFiles(6);
        AddFiles(paths);
        ClickRow(1, Qt::NoModifier);
        ClickRow(3, Qt::ControlModifier);
        ClickRow(4, Qt::ControlModifier);
        QTest::keyClick(List(), Qt::Key_Delete);

        // f1, f3 and f4 were removed, which leaves f0, f2 and f5.
        QCOMPARE(Names(), (QStringList{u"f0.wav"_s, u"f2.wav"_s, u"f5.wav"_s}));
        // 1 + 3 + 6 seconds of 16,000 bytes each, with three 44-byte headers.
        QCOMPARE(m_dlg->StatusPane(0)->text(),
                 u"3 file(s)   %1 MB   00:00:10"_s.arg((10 * 16000 + 3 * 44) / 1048576.0, 0, 'f', 2));
        QCOMPARE(m_dlg->StatusPane(1)->text(), u"No file selected"_s);

        QTest::keyClick(List(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(List()->CountItems(RS_SELECTED), 3);
        QCOMPARE(m_dlg->StatusPane(1)->text(),
                 u"3 file(s) selected, %1 MB   00:00:10"_s.arg((10 * 16000 + 3 * 44) / 1048576.0, 0, 'f', 2));

        // Removing every row empties both panes.
        m_dlg->OnRemoveAll();
        QCOMPARE(List()->CountItems(RS_ANY), 0);
        QCOMPARE(m_dlg->StatusPane(0)->text(), u"No file"_s);
        QCOMPARE(m_dlg->StatusPane(1)->text(), u"No file selected"_s);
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
        WriteSilentWav(Path("a.wav"), 8000, 1, 800);
        WriteSilentWav(Path("other.wav"), 8000, 1, 1600);
        AddFiles({Path("a.wav")});
        ClickRow(0, Qt::NoModifier);
        // F2 opens the inline editor on the selected row's name, and the editor takes focus.
        QTest::keyClick(List(), Qt::Key_F2);
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(box && box->isVisible());
        // Home, then Shift+End, selects the whole name, so typing replaces it.
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(box, newName);
        m_strBoxText.clear();
        QObject scope;  // a rename that succeeds shows no box to answer
        AnswerNextMessageBox(QMessageBox::NoButton, &m_strBoxText, &scope);
        QTest::keyClick(box, Qt::Key_Return);

        // A taken name shows an error box, and the row keeps its old name.
        QCOMPARE(m_strBoxText, renamed ? QString() : u"Fail to Rename File!\nDestination file exists"_s);
        QCOMPARE(List()->GetItemText(0, kColName), renamed ? newName : u"a.wav"_s);
        QCOMPARE(QFile::exists(Path("a.wav")), !renamed);
        // other.wav keeps its size, 44 + 1600 * 2 bytes, so a refused rename leaves it intact.
        QCOMPARE(QFileInfo(Path("other.wav")).size(), 44 + 3200);
        // True in both cases: the renamed file, or the other.wav that was already there.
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
        QFETCH(int, channels);
        // 480000 frames at 48 kHz make 10 s.
        WriteSilentWav(Path("Track.01.wav"), 48000, channels, 480000);
        // The .mp3 name makes the row invalid, so it gets no task.
        WriteSilentWav(Path("not audio.mp3"), 48000, channels, 48);
        AddFiles({Path("Track.01.wav"), Path("not audio.mp3")});

        QTest::keyClick(List(), Qt::Key_F3);

        QCOMPARE(m_nBatches, 1);
        QCOMPARE(m_tasks.size(), std::size_t(1));
        const CConversionTask& task = m_tasks.front();
        QCOMPARE(task.m_strSource, Path("Track.01.wav"));
        QCOMPARE(task.m_strDest, g_encoderSettings.DesDir + u"Track.01.mp3"_s);
        QCOMPARE(task.m_nSourceRate, 48000u);
        QCOMPARE(task.m_nSourceChannels, static_cast<std::uint32_t>(channels));
        QCOMPARE(task.m_nTargetRate, 44100u);
        QCOMPARE(task.m_nTargetChannels, 2u);
        // 10 s at 44100 Hz in 2 channels: 441000 * 2 = 882000 samples, whatever the source channel
        // count.
        QCOMPARE(task.m_nTotalSamples, quint64(882000));
        QCOMPARE(m_nBatchSamplesTotal, quint64(882000));
        QVERIFY(QFileInfo(g_encoderSettings.DesDir).isDir());
    }

    void convertSelectedTakesOnlySelectedRows()
    {
        WriteSilentWav(Path("a.wav"), 8000, 1, 8000);
        WriteSilentWav(Path("b.wav"), 8000, 1, 8000);
        AddFiles({Path("a.wav"), Path("b.wav")});

        // Nothing is selected yet, so Convert Selected runs no batch.
        QTest::keyClick(List(), Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(m_nBatches, 0);

        const QRect cell = List()->visualRect(List()->model()->index(1, kColPath));
        // The click selects row 1, and the double-click on it converts that row alone.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(m_nBatches, 1);
        QCOMPARE(m_tasks.size(), std::size_t(1));
        QCOMPARE(m_tasks.front().m_strSource, Path("b.wav"));
    }

private:
    // f0.wav, f1.wav, ...: mono 8 kHz files of 1, 2, ... seconds.
    QStringList SilentFiles(int count)
    {
        QStringList paths;
        for (int file = 0; file < count; ++file) {
            paths << Path(u"f%1.wav"_s.arg(file));
            // The file at index n lasts n + 1 seconds, with 16000 data bytes per second.
            WriteSilentWav(paths.back(), 8000, 1, 8000 * (file + 1));
        }
        return paths;
    }

    // Starts the main window as the application does, replacing the one open.
    void OpenWindow()
    {
        // The old window goes before the new one is built, so only one exists at a time.
        m_dlg.reset();
        m_dlg = std::make_unique<CNorvDlg>();
        // Records what the batch would run, without running it.
        m_dlg->runBatch = [this](CConvProg& progress) {
            m_tasks = progress.m_tasks;
            m_nBatchSamplesTotal = progress.m_nBatchSamplesTotal;
            ++m_nBatches;
        };
        m_dlg->show();
        // Waits until the window is active, so key clicks reach it.
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    }

    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < List()->CountItems(RS_ANY); ++row)
            names << List()->GetItemText(row, kColName);
        return names;
    }

    CReportCtrl* List() const { return m_dlg->List(); }
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    QString Path(const char* name) const { return Path(QString::fromLatin1(name)); }

    // The user presses F6 and picks `paths`; returns when the load has ended.
    void AddFiles(const QStringList& paths)
    {
        // Replaces the file dialog with a fixed answer before F6 asks for it.
        m_dlg->chooseFiles = [paths](QWidget*) { return paths; };
        QTest::keyClick(m_dlg.get(), Qt::Key_F6);
        // Blocks until the loading thread has finished, so callers can check the list at once.
        m_dlg->WaitForLoaderThread();
    }

    void ClickRow(int row, Qt::KeyboardModifiers modifiers)
    {
        // Clicks the centre of the row's Path cell.
        const QRect cell = List()->visualRect(List()->model()->index(row, kColPath));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    std::unique_ptr<QTemporaryDir> m_dir;  // fresh for every test
    std::unique_ptr<CNorvDlg> m_dlg;
    std::vector<CConversionTask> m_tasks;  // of the last batch the window ran
    // Total samples of the last batch the window ran.
    std::uint64_t m_nBatchSamplesTotal = 0;
    int m_nBatches = 0;
    // Text of the last message box answered, or empty if none appeared.
    QString m_strBoxText;
};

QUORBEL_WINDOW_TEST_MAIN(FileListTest)
#include "file_list_test.moc"
#include "core/platform/worker_thread.h"
