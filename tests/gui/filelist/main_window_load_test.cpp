// SPDX-License-Identifier: GPL-3.0-or-later

// Loading files into the main window as the program builds it, as a user loads them: Add Files with the
// rows' texts and totals, drops of files and folder trees, Cancel in the loading dialog, files that cannot
// be read, and loads whose file reads hang.
#include "core/platform/worker_thread.h"
#include "core/settings/encoder_settings.h"

#include "widgets/report_ctrl.h"
#include "widgets/report_model.h"

#include "gui/batch/progress_window.h"
#include "gui/filelist/file_row.h"
#include "gui/filelist/loading_dialog.h"
#include "gui/filelist/main_window.h"
#include "gui/filelist/problem_files_box.h"

#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_answer.h"
#include "tests/support/progress_window_view.h"
#include "tests/support/wav_fixture.h"
#include "tests/support/window_test_main.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include <atomic>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

class MainWindowLoadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() { m_fx.Begin(); }
    void cleanup() { m_fx.End(); }

    void rowTexts_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<qint64>("fileBytes");
        QTest::addColumn<QStringList>("texts");  // Type, Size(MB), Duration, Frequency, Channel

        QTest::newRow("four minutes") << u"long.wav"_s << 44100 << 2 << qint64(10584000) << qint64(0)
                                      << QStringList{u"WAV"_s, u"40.37"_s, u"00:04:00"_s, u"44100 Hz"_s,
                                                     u"2 (Stereo)"_s};
        QTest::newRow("under a second") << u"short.wav"_s << 44100 << 1 << qint64(22050) << qint64(0)
                                        << QStringList{u"WAV"_s, u"0.04"_s, u""_s, u"44100 Hz"_s, u"1 (Mono)"_s};
        QTest::newRow("six channels") << u"surround.wav"_s << 48000 << 6 << qint64(48000) << qint64(0)
                                      << QStringList{u"WAV"_s, u"0.55"_s, u"00:00:01"_s, u"48000 Hz"_s, u"6"_s};
        QTest::newRow("exactly one MB") << u"mb.wav"_s << 8000 << 2 << qint64(262133) << qint64(0)
                                        << QStringList{u"WAV"_s, u"1.00"_s, u"00:00:32"_s, u"8000 Hz"_s,
                                                       u"2 (Stereo)"_s};
        QTest::newRow("mixed-case extension")
            << u"song.Wav"_s << 8000 << 1 << qint64(16000) << qint64(0)
            << QStringList{u"WAV"_s, u"0.03"_s, u"00:00:02"_s, u"8000 Hz"_s, u"1 (Mono)"_s};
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
        WriteSparseWav(Path(fileName), rate, channels, frames, fileBytes);

        m_fx.AddFiles({Path(fileName)});

        QCOMPARE(m_fx.List().CountItems(RS_ANY), 1);
        QCOMPARE(m_fx.List().GetItemText(0, kColName), fileName);
        QCOMPARE(m_fx.List().GetItemText(0, kColPath), m_fx.Path(QString()) + u'/');
        QVERIFY(!m_fx.List().GetItemText(0, kColModified).isEmpty());
        QStringList shown;
        for (const int column : {kColType, kColSize, kColDuration, kColFrequency, kColChannel})
            shown << m_fx.List().GetItemText(0, column);
        QCOMPARE(shown, texts);

        const auto& info = RowInfo(m_fx.List(), 0);
        const bool invalid = texts.front() == u"Unknown"_s;
        QCOMPARE(info.m_bInvalid, invalid ? 1 : 0);
        QCOMPARE(info.m_nSamples, invalid ? 0u : static_cast<quint64>(frames * channels));
        const QModelIndex type = m_fx.List().model()->index(0, kColType);
        QCOMPARE(type.data(Qt::ForegroundRole).value<QColor>() == QColor(255, 0, 0), invalid);
        QCOMPARE(type.data(Qt::BackgroundRole).value<QColor>() == QColor(255, 225, 241), invalid);
        QVERIFY(!m_fx.List().model()->index(0, kColName).data(Qt::DecorationRole).value<QIcon>().isNull());
    }
    void totalsAndSelectionTexts()
    {
        WriteSparseWav(Path("a.wav"), 10000, 1, 599000, 1572864);  // 1.5 MB, 59.9 s
        WriteSparseWav(Path("b.wav"), 10000, 1, 606000, 2359296);  // 2.25 MB, 60.6 s
        m_fx.AddFiles({Path("b.wav"), Path("a.wav")});

        QCOMPARE(m_fx.Window().StatusPane(0)->text(), u"2 file(s)   3.75 MB   00:02:00"_s);
        QCOMPARE(m_fx.Window().StatusPane(0)->toolTip(), m_fx.Window().StatusPane(0)->text());
        QCOMPARE(m_fx.Window().StatusPane(1)->text(), u" No file selected"_s);
        QCOMPARE(m_fx.Window().StatusPane(1)->toolTip(), u"No file selected"_s);
        QCOMPARE(m_fx.Window().windowTitle(), u"Quorbel"_s);
        QCOMPARE(m_fx.List().GetItemText(0, kColName), u"a.wav"_s);

        m_fx.ClickRow(0, Qt::NoModifier);
        QCOMPARE(m_fx.Window().StatusPane(1)->text(), u"1 file(s) selected, 1.50 MB   00:00:59"_s);
        m_fx.ClickRow(1, Qt::ControlModifier);
        QCOMPARE(m_fx.Window().StatusPane(1)->text(), u"2 file(s) selected, 3.75 MB   00:02:00"_s);

        // A file picked again, also through a link, gets no second row; pane 1 says so for a moment.
        QVERIFY(QFile::link(Path("a.wav"), Path("link to a.wav")));
        m_fx.AddFiles({Path("a.wav"), Path("link to a.wav")});
        QCOMPARE(m_fx.List().CountItems(RS_ANY), 2);
        QCOMPARE(m_fx.Window().StatusPane(0)->text(), u"2 file(s)   3.75 MB   00:02:00"_s);
        QCOMPARE(m_fx.Window().StatusPane(1)->text(), u"2 file(s) already in the list, not added again"_s);
        QTRY_COMPARE_WITH_TIMEOUT(m_fx.Window().StatusPane(1)->text(), u"2 file(s) selected, 3.75 MB   00:02:00"_s,
                                  10000);

        // Once its row is gone, the file may be added again.
        m_fx.ClickRow(0, Qt::NoModifier);
        QTest::keyClick(&m_fx.List(), Qt::Key_Delete);
        QCOMPARE(m_fx.List().CountItems(RS_ANY), 1);
        m_fx.AddFiles({Path("link to a.wav")});
        QCOMPARE(m_fx.List().CountItems(RS_ANY), 2);
    }
    void loadSortsByTheKeysAndMarksThePrimaryColumn()
    {
        for (const auto& [name, frames] :
             {std::pair{"x.wav", 3000}, std::pair{"y.wav", 1000}, std::pair{"z.wav", 2000}})
            WriteSparseWav(Path(QString::fromLatin1(name)), 8000, 1, frames);
        m_fx.List().sortInfo = {ColumnSortInfo{kColSize, 0}};
        m_fx.AddFiles({Path("y.wav"), Path("z.wav"), Path("x.wav"), Path("missing.wav")});

        QCOMPARE(m_fx.ColumnTexts(kColName), (QStringList{u"x.wav"_s, u"z.wav"_s, u"y.wav"_s}));
        for (int column = 0; column < kFileListColumnCount; ++column) {
            const QVariant image =
                m_fx.List().model()->headerData(column, Qt::Horizontal, CReportModel::kHeaderImageRightRole);
            QCOMPARE(image.value<QIcon>().isNull(), column != kColSize);
        }
    }
    void cancelledOpenDialogChangesNothing()
    {
        m_fx.AddFiles({});
        QCOMPARE(m_fx.List().CountItems(RS_ANY), 0);
        QCOMPARE(m_fx.Window().StatusPane(0)->text(), QString());
        QCOMPARE(m_fx.Window().StatusPane(1)->text(), QString());
        QCOMPARE(m_fx.Window().windowTitle(), u"Quorbel"_s);
    }
    // Cancel in the loading dialog ends the load once the row in hand is complete, whether a row is being
    // added or the loader hangs in a file's read; until then the window refuses to close and to convert, and
    // a read that ends later adds nothing.
    void cancelKeepsTheRowsLoadedSoFar_data()
    {
        QTest::addColumn<bool>("stalled");
        QTest::newRow("while a row is added") << false;
        QTest::newRow("while a file's read hangs") << true;
    }
    void cancelKeepsTheRowsLoadedSoFar()
    {
        QFETCH(bool, stalled);
        m_fx.RecordBatches();
        g_encoderSettings.DesDir = m_fx.Path(u"out/"_s);
        const QStringList paths = m_fx.WriteWavs({u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.wav"_s, u"e.wav"_s});
        const auto gate = std::make_shared<StalledProbe>(u"c.wav"_s);
        QString titleDuringLoad;
        const auto tryToCloseAndConvert = [this, &titleDuringLoad] {
            titleDuringLoad = m_fx.Window().windowTitle();
            m_fx.Window().close();
            QTest::keyClick(&m_fx.List(), Qt::Key_F3);
        };
        if (stalled) {
            StartStalledLoad(gate, paths);
            QTRY_COMPARE(m_fx.List().CountItems(RS_ANY), 2);
            tryToCloseAndConvert();
            CancelInLoadingDialog();
        } else {
            QPushButton* cancel = LoadingDialog().findChild<QPushButton*>();
            connect(m_fx.List().model(), &QAbstractItemModel::rowsInserted, this, [this, cancel, tryToCloseAndConvert] {
                tryToCloseAndConvert();
                if (m_fx.List().model()->rowCount() == 2)
                    cancel->click();
            });
            m_fx.AddFiles(paths);
        }

        QTRY_COMPARE(m_fx.Window().windowTitle(), u"Quorbel"_s);
        QCOMPARE(titleDuringLoad, u"Loading files, this may takes up to minutes, please wait..."_s);
        QVERIFY(m_fx.Window().isVisible());
        QCOMPARE(m_fx.Batches().count, 0);
        QVERIFY(LoadingDialog().isHidden());
        QCOMPARE(m_fx.ColumnTexts(kColName), (QStringList{u"a.wav"_s, u"b.wav"_s}));
        QCOMPARE(m_fx.List().GetItemText(1, kColFrequency), u"8000 Hz"_s);
        QCOMPARE(m_fx.Window().StatusPane(0)->text(), u"2 file(s)   0.00 MB   00:00:00"_s);
        QCOMPARE(m_fx.Window().StatusPane(1)->text(), u" No file selected"_s);
        // The cancelled load has ended: the window takes the user's commands again. (Once the loading dialog
        // has shown, the offscreen platform hands the window no activation back for the F3 shortcut.)
        QTest::keyClick(&m_fx.List(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(m_fx.List().CountItems(RS_SELECTED), 2);
        if (!stalled) {
            QTest::keyClick(&m_fx.List(), Qt::Key_F3);
            QCOMPARE(m_fx.Batches().count, 1);
        }

        gate->Release();
        QVERIFY(m_fx.Window().WaitForLoaderThread(5000));
        QCoreApplication::processEvents();
        QVERIFY(!gate->GaveUp());
        QCOMPARE(m_fx.ColumnTexts(kColName), (QStringList{u"a.wav"_s, u"b.wav"_s}));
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
        m_fx.Window().chooseFiles = [this, chooserFails](QWidget*) {
            if (chooserFails)
                throw std::bad_alloc();
            return QStringList{Path("broken.wav")};
        };
        platform::FailThreadCreationAfter(threadFails ? 0 : -1);
        QTest::keyClick(&m_fx.Window(), Qt::Key_F6);
        platform::FailThreadCreationAfter(-1);
        // A load that never started leaves nothing to wait for.
        QVERIFY(m_fx.Window().WaitForLoaderThread(threadFails ? 1000 : 30000));

        QCOMPARE(m_strBoxText, message.arg(Path("broken.wav")));
        QCOMPARE(m_fx.List().CountItems(RS_ANY), rows);
        if (rows != 0)
            QCOMPARE(m_fx.List().GetItemText(0, kColType), u"Unknown"_s);
        QCOMPARE(m_fx.Window().windowTitle(), u"Quorbel"_s);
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
            broken.write(QByteArray(100, 'x'));
        }
        WriteSparseWav(Path("good.wav"), 8000, 1, 8000);
        int boxes = 0;
        QString heading;
        QStringList lines;
        AnswerNextModal<CProblemFilesBox>(
            [&](CProblemFilesBox& box) {
                ++boxes;
                heading = box.findChild<QLabel*>()->text();
                lines = box.findChild<QPlainTextEdit*>()->toPlainText().split(u'\n');
                QTest::keyClick(&box, Qt::Key_Return);
            },
            this);
        m_fx.AddFiles(paths + QStringList{Path("good.wav")});

        QTRY_COMPARE_WITH_TIMEOUT(boxes, 1, 10000);
        QCOMPARE(heading, u"These files could not be opened and stay in the list as unusable rows:"_s);
        const QString reason = u"not a sound file libsndfile can read (Format not recognised.)"_s;
        QStringList expected;
        for (const QString& path : paths)
            expected << path + u": "_s + reason;
        QCOMPARE(lines, expected);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(m_fx.List().CountItems(RS_ANY), 4);
        const int broken = m_fx.ColumnTexts(kColName).indexOf(u"broken0.wav"_s);
        QCOMPARE(m_fx.List().GetItemText(broken, kColType), u"Unknown"_s);
        QCOMPARE(m_fx.List().model()->index(broken, kColType).data(Qt::ToolTipRole).toString(), reason);
    }
    // A named pipe with a WAV name is an invalid row and is never opened: its open would wait for a writer. A
    // writer waits on it meanwhile, again after each reader, so that opens made by mistake end instead of
    // hanging the test.
    void namedPipeIsAnInvalidRowAndNeverOpened()
    {
        WriteSparseWav(Path("a.wav"), 8000, 1, 8000);
        const QByteArray pipe = QFile::encodeName(Path("pipe.wav"));
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        std::atomic<int> opens{0};
        std::atomic<bool> done{false};
        std::thread writer([&pipe, &opens, &done] {
            while (!done.load()) {
                const int descriptor = ::open(pipe.constData(), O_WRONLY | O_CLOEXEC);
                if (!done.load())
                    opens.fetch_add(1);
                ::close(descriptor);
            }
        });
        m_strBoxText.clear();
        QObject scope;  // no box is expected
        AnswerNextMessageBox(QMessageBox::NoButton, &m_strBoxText, &scope);
        m_fx.AddFiles({Path("pipe.wav"), Path("a.wav")});
        const int openedByTheLoad = opens.load();
        // A reader that stays while the writer ends: its last open, whenever it comes, does not wait.
        done.store(true);
        const int reader = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer.join();
        ::close(reader);

        QCOMPARE(openedByTheLoad, 0);
        QCOMPARE(m_strBoxText, QString());
        QCOMPARE(m_fx.ColumnTexts(kColName), (QStringList{u"a.wav"_s, u"pipe.wav"_s}));
        QCOMPARE(RowInfo(m_fx.List(), 1).m_bInvalid, 1);
        QCOMPARE(m_fx.List().GetItemText(1, kColType), u"Unknown"_s);
        QCOMPARE(m_fx.List().GetItemText(1, kColFrequency), QString());
        QCOMPARE(m_fx.List().GetItemText(0, kColFrequency), u"8000 Hz"_s);
        QCOMPARE(m_fx.Window().StatusPane(0)->text(), u"2 file(s)   0.02 MB   00:00:01"_s);
        m_fx.Window().close();
        QVERIFY(m_fx.Window().isHidden());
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
        StartStalledLoad(gate, m_fx.WriteWavs({u"a.wav"_s, u"b.wav"_s}));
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
        m_fx.WriteWavs(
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
        QCOMPARE(m_fx.Window().StatusPane(1)->text(), u" No file selected"_s);
    }
    // A dropped folder's files keep their sub-folders under the output folder, so that equally named tracks
    // of two discs never meet; a file added on its own goes straight into it.
    void aDroppedTreeKeepsItsSubFoldersInTheOutput()
    {
        for (const QString& folder : {u"album/disc 1"_s, u"album/disc 2"_s, u"elsewhere"_s})
            QVERIFY(QDir().mkpath(m_fx.Path(folder)));
        m_fx.WriteWavs({u"album/disc 1/01.wav"_s, u"album/disc 2/01.wav"_s, u"elsewhere/solo.wav"_s});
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
    // A load keeps the chosen rows chosen, and pane 1 and its tooltip say so.
    void aLoadKeepsTheSelectionText()
    {
        m_fx.AddFiles(m_fx.WriteWavs(2));
        QTest::mouseClick(m_fx.List().viewport(), Qt::LeftButton, {},
                          m_fx.List().visualRect(m_fx.List().model()->index(1, kColPath)).center());
        m_fx.AddFiles(m_fx.WriteWavs(1, u"g"_s));
        QCOMPARE(m_fx.List().CountItems(RS_SELECTED), 1);
        const QString told = u"1 file(s) selected, %1 MB   00:00:02"_s.arg(RowInfoOf(u"f1.wav"_s).m_dSizeMB, 0, 'f', 2);
        QCOMPARE(m_fx.Window().StatusPane(1)->text(), told);
        QCOMPARE(m_fx.Window().StatusPane(1)->toolTip(), told);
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
    // The loading dialog shows when a load lasts; the user presses its Cancel.
    void CancelInLoadingDialog() const
    {
        QTRY_VERIFY(LoadingDialog().isVisible());
        QTest::mouseClick(LoadingDialog().findChild<QPushButton*>(), Qt::LeftButton);
    }
    CProcessing& LoadingDialog() const { return *m_fx.Window().findChild<CProcessing*>(); }

    QString Path(const char* name) const { return m_fx.Path(QString::fromLatin1(name)); }
    QString Path(const QString& name) const { return m_fx.Path(name); }
    const FileItemInfo& RowInfoOf(const QString& name) const
    {
        return RowInfo(m_fx.List(), static_cast<int>(m_fx.ColumnTexts(kColName).indexOf(name)));
    }

    MainWindowFixture m_fx;
    QString m_strBoxText;
};

QUORBEL_WINDOW_TEST_MAIN(MainWindowLoadTest)
#include "main_window_load_test.moc"
