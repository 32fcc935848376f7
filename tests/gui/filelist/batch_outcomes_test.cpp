// SPDX-License-Identifier: GPL-3.0-or-later

// What a batch run from the main window makes of every listed file, as the user sees it afterwards: each
// row's Status, the log's skipped, warning and summary lines, and the files on disk, with the batch stopping
// at a failure and going on past it.
#include "core/settings/encoder_settings.h"

#include "widgets/report_ctrl.h"

#include "gui/batch/progress_window.h"
#include "gui/filelist/file_row.h"
#include "gui/filelist/main_window.h"
#include "gui/filelist/problem_files_box.h"

#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_answer.h"
#include "tests/support/mp3_probe.h"
#include "tests/support/progress_window_view.h"
#include "tests/support/wav_fixture.h"
#include "tests/support/window_test_main.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// Upper bound for waiting on the whole seven-file batch, both for its summary line and for its
// Close or Finish button.
constexpr int kBatchTimeoutMs = 60000;
constexpr int kRate = 44100;

}  // namespace

class BatchOutcomesTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode sends QStandardPaths lookups to test locations, so the settings and files these
    // tests write do not mix with the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_fx.Begin(); }
    void cleanup() { m_fx.End(); }

    // Both rows list the same seven files. b_gone.wav fails, and c, d and e are skipped as
    // unreadable. Where the batch stops at the failure, f and g stay Not started: 1 + 1 + 2 + 3 =
    // 7. Where it goes on past it, f and g convert: 3 + 1 + 3 = 7.
    void everyRowTellsWhatBecameOfItsFile_data()
    {
        QTest::addColumn<bool>("keepGoing");
        QTest::addColumn<QStringList>("statuses");  // in the list's order, a_good.wav to g_longer.wav
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("mp3s");  // what the output folder holds afterwards
        const QString gone = u"Failed: File Error: No such file or directory"_s;
        // The empty file and the text file give the same libsndfile reason, so their expected
        // Status texts are equal.
        const QString empty = u"Skipped: not a sound file libsndfile can read (Format not recognised.)"_s;
        const QString notAudio = u"Skipped: not a sound file libsndfile can read (Format not recognised.)"_s;
        const QString cutHeader =
            u"Skipped: not a sound file libsndfile can read (Error in WAV/W64/RF64 file. Malformed 'fmt ' chunk.)"_s;
        QTest::newRow("stop at the failure")
            << false << QStringList{u"Converted: a_good.mp3"_s,
                                    gone,
                                    empty,
                                    notAudio,
                                    cutHeader,
                                    u"Not started"_s,
                                    u"Not started"_s}
            << u"1 converted, 1 failed, 2 not started, 3 skipped"_s << QStringList{u"a_good.mp3"_s};
        QTest::newRow("go on past it")
            << true
            << QStringList{u"Converted: a_good.mp3"_s,
                           gone,
                           empty,
                           notAudio,
                           cutHeader,
                           u"Converted with a warning: The source ended after 00:00:01 of 00:00:03"_s,
                           u"Converted: g_longer.mp3"_s}
            << u"3 converted (1 with a warning), 1 failed, 3 skipped"_s
            << QStringList{u"a_good.mp3"_s, u"f_shrinks.mp3"_s, u"g_longer.mp3"_s};
    }
    void everyRowTellsWhatBecameOfItsFile()
    {
        QFETCH(bool, keepGoing);
        QFETCH(QStringList, statuses);
        QFETCH(QString, summary);
        QFETCH(QStringList, mp3s);
        g_encoderSettings.DesDir = m_fx.Path(u"out"_s) + u'/';
        g_encoderSettings.KeepGoing = keepGoing ? 1 : 0;

        // 44.1 kHz, where the default 128 kbit/s is what the MP3 gets.
        WriteToneFile(m_fx.Path(u"a_good.wav"_s), kRate, {{440, 0.5}}, 1.0);
        WriteToneFile(m_fx.Path(u"b_gone.wav"_s), kRate, {{440, 0.5}}, 1.0);
        // Opening for writing creates a zero-byte file; the temporary closes it at once.
        QFile(m_fx.Path(u"c_empty.wav"_s)).open(QIODevice::WriteOnly);
        WriteBytes(u"d_not_audio.wav"_s, "this is no sound at all");
        WriteToneFile(m_fx.Path(u"e_cut_header.wav"_s), kRate, {{440, 0.5}}, 1.0);
        // Truncated to 20 bytes, so the fmt chunk is cut short and libsndfile rejects the file.
        QVERIFY(QFile::resize(m_fx.Path(u"e_cut_header.wav"_s), 20));
        WriteToneFile(m_fx.Path(u"f_shrinks.wav"_s), kRate, {{440, 0.5}}, 3.0);
        WriteToneFile(m_fx.Path(u"g_longer.wav"_s), kRate, {{440, 0.5}}, 1.0);
        QStringList paths;
        // The seven .wav files sorted by name, which is also the row order the statuses column
        // assumes.
        for (const QString& name : QDir(m_fx.Path(QString())).entryList({u"*.wav"_s}, QDir::Files, QDir::Name))
            paths << m_fx.Path(name);
        // The duplicate gets no row of its own, so the list still counts 7 below.
        paths << m_fx.Path(u"a_good.wav"_s);  // the same file twice

        // The three files libsndfile cannot read are named in one box at the end of the load.
        int problemBoxes = 0;
        // The answer is set up before the load, because the box is modal and appears only at the
        // load's end.
        AnswerNextModal<CProblemFilesBox>(
            [&problemBoxes](CProblemFilesBox& box) {
                ++problemBoxes;
                box.accept();
            },
            &m_fx.Window());
        m_fx.AddFiles(paths);
        QTRY_COMPARE(problemBoxes, 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // Control returns to the main window after the modal box, before the list is checked.
        m_fx.ReturnToWindow();
        QCOMPARE(m_fx.List().CountItems(RS_ANY), 7);

        // Changed after listing: one file gone, one replaced by a longer one; one shrinks once the reader has
        // opened it.
        QVERIFY(QFile::remove(m_fx.Path(u"b_gone.wav"_s)));
        // Rewritten as two seconds after listing; in the go-on case, the row's Duration later
        // shows 00:00:02.
        WriteToneFile(m_fx.Path(u"g_longer.wav"_s), kRate, {{440, 0.5}}, 2.0);
        // 2 * 44100 * 2 = 176400 bytes fewer. The expected warning, ended after 00:00:01 of
        // 00:00:03, shows the reader then finds one second of the listed three.
        const qint64 shrunkSize = QFileInfo(m_fx.Path(u"f_shrinks.wav"_s)).size() - 2 * kRate * 2;
        QStringList log;
        // Takes the place of the window's batch run: it drives the progress window until the batch
        // ends and keeps its log.
        m_fx.Window().runBatch = [&](CConvProg& progress) {
            // Cutting the file only once the reader has opened it means the open itself succeeds,
            // and the file ends early mid-read instead.
            progress.ShownBatch()->afterSourceOpened = [shrinking = m_fx.Path(u"f_shrinks.wav"_s),
                                                        shrunkSize](const QString& path) {
                if (path == shrinking)
                    QFile::resize(path, shrunkSize);
            };
            progress.open();
            // The summary line is the last thing the batch writes, so its presence marks the end.
            QTRY_VERIFY_WITH_TIMEOUT(ProgressLogTexts(progress).contains(summary), kBatchTimeoutMs);
            QPushButton* close = nullptr;
            // Depending on how the batch ended, either Close or Finish is the enabled button, so
            // the wait accepts whichever appears.
            QTRY_VERIFY_WITH_TIMEOUT((close = EnabledButton(progress, u"Close"_s)) ||
                                         (close = EnabledButton(progress, u"Finish"_s)),
                                     kBatchTimeoutMs);
            // Copied before the click, since closing ends the progress window that holds the log.
            log = ProgressLogTexts(progress);
            close->click();
        };
        // F3 converts every row and calls runBatch above.
        QTest::keyClick(&m_fx.List(), Qt::Key_F3);

        QCOMPARE(m_fx.ColumnTexts(kColStatus), statuses);
        for (const QString& name : {u"c_empty.wav"_s, u"d_not_audio.wav"_s, u"e_cut_header.wav"_s}) {
            // Each skipped file gets one log line with its full path and a reason in parentheses.
            const qsizetype skipped = log.indexOf(QRegularExpression(
                u"^Skipped \\(cannot be converted\\): %1: not a sound file libsndfile can read \\(.+\\)$"_s.arg(
                    QRegularExpression::escape(m_fx.Path(name)))));
            // All three skip lines must come among the first four log lines, ahead of any
            // conversion output.
            QVERIFY2(skipped >= 0 && skipped < 4, qPrintable(name));
        }
        QCOMPARE(log.contains(u"The source ended after 00:00:01 of 00:00:03"_s), keepGoing);
        QCOMPARE(log.count(summary), 1);
        // Only converted files leave an MP3. In the stop case, f and g never start, so a_good.mp3
        // is alone.
        QCOMPARE(QDir(m_fx.Path(u"out"_s)).entryList(QDir::Files, QDir::Name), mp3s);
        for (const QString& mp3 : mp3s)
            QVERIFY2(DecodeMp3(m_fx.Path(u"out/"_s + mp3)).ok, qPrintable(mp3));

        // The reasons in full where the user points; the replaced file's row shows its new length.
        const int failed = 1;
        // The tooltip of the failed row repeats its full Status text.
        QCOMPARE(CellTip(failed, kColStatus), statuses[failed]);
        // Row 2 is c_empty.wav; its Type tooltip gives libsndfile's reason.
        QCOMPARE(CellTip(2, kColType), u"not a sound file libsndfile can read (Format not recognised.)"_s);
        if (keepGoing) {
            QCOMPARE(m_fx.List().GetItemText(6, kColDuration), u"00:00:02"_s);
            QCOMPARE(CellTip(0, kColStatus), u"Converted into %1"_s.arg(m_fx.Path(u"out/a_good.mp3"_s)));
        }
    }

    // Converting only rows that cannot be converted says so in a box instead of doing nothing.
    void aRangeOfOnlyUnusableRowsIsToldInABox()
    {
        WriteBytes(u"junk.wav"_s, "junk");
        // The load of the junk file shows its own problem box first, which is accepted here.
        AnswerNextModal<CProblemFilesBox>([](CProblemFilesBox& box) { box.accept(); }, &m_fx.Window());
        m_fx.AddFiles({m_fx.Path(u"junk.wav"_s)});
        QTRY_VERIFY(!QApplication::activeModalWidget());
        m_fx.ReturnToWindow();
        int batches = 0;
        // Counts batch runs; the test expects none.
        m_fx.Window().runBatch = [&batches](CConvProg&) { ++batches; };

        QString heading;
        QString lines;
        // The second box is the one F3 raises for a range with no convertible row.
        AnswerNextModal<CProblemFilesBox>(
            [&](CProblemFilesBox& box) {
                heading = box.findChild<QLabel*>()->text();
                lines = box.findChild<QPlainTextEdit*>()->toPlainText();
                box.accept();
            },
            &m_fx.Window());
        QTest::keyClick(&m_fx.List(), Qt::Key_F3);

        QTRY_COMPARE(heading, u"None of these files can be converted:"_s);
        QCOMPARE(lines,
                 m_fx.Path(u"junk.wav"_s) + u": not a sound file libsndfile can read (Format not recognised.)"_s);
        // The box replaces the batch, so runBatch was never called.
        QCOMPARE(batches, 0);
    }

private:
    // A failed QVERIFY returns only from this helper, but the test is still marked failed.
    void WriteBytes(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_fx.Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString CellTip(int row, int column) const
    {
        // Reads the tooltip through the model, as a hover would show it.
        return m_fx.List().model()->index(row, column).data(Qt::ToolTipRole).toString();
    }

    MainWindowFixture m_fx;
};

QUORBEL_WINDOW_TEST_MAIN(BatchOutcomesTest)
#include "batch_outcomes_test.moc"
