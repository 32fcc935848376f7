// SPDX-License-Identifier: GPL-3.0-or-later

// The main window converting two files at once, as a user drives it: F3, then the progress window's
// buttons.
#include "core/settings/encoder_settings.h"

#include "widgets/report_ctrl.h"

#include "gui/batch/progress_window.h"
#include "gui/filelist/file_row.h"
#include "gui/filelist/main_window.h"

#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_answer.h"
#include "tests/support/mp3_probe.h"
#include "tests/support/progress_window_view.h"
#include "tests/support/wav_fixture.h"
#include "tests/support/window_test_main.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Drives the main window through whole batches with FilesAtOnce set to 2. Each test sets runBatch
// to a callback that receives the progress window, opens it and acts on it as a user would, then
// presses F3 on the file list. After the keypress it checks the list's status column and the
// output files. init points the destination at an out folder under the fixture's directory before
// each test. The tests cover the shown progress, Pause, Cancel while files are still closing, and
// a failure beside a running file; kBatchTimeoutMs bounds every wait on the batch.
constexpr int kBatchTimeoutMs = 60000;

// What the progress window showed at one moment.
struct Glance {
    // Parsed from the title by Look; stays 0 for any other title, such as "Finished Converting".
    int titleNumber;  // k of "Converting k/N", or 0
    int fileBar;
    int batchBar;
    QStringList otherFiles;
};

// The two bars must exist; the filesInFlight list need not, and adds no rows when absent. Example:
// the title "Converting 3/4" gives section 1 "3/4", then its part before the slash, so titleNumber
// is 3.
Glance Look(const CConvProg& progress)
{
    Glance glance{0,
                  progress.findChild<QProgressBar*>(u"fileBar"_s)->value(),
                  progress.findChild<QProgressBar*>(u"batchBar"_s)->value(),
                  {}};
    const QString title = progress.windowTitle();
    if (title.startsWith(u"Converting "_s))
        glance.titleNumber = title.section(u' ', 1).section(u'/', 0, 0).toInt();
    if (const auto* list = progress.findChild<QListWidget*>(u"filesInFlight"_s))
        for (int row = 0; row < list->count(); ++row)
            glance.otherFiles << list->item(row)->text();
    return glance;
}

}  // namespace

class FilesAtOnceTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode keeps the standard writable locations apart from the user's own for every test.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_fx.Begin();
        // The encoder settings are global, so each init sets them afresh.
        g_encoderSettings.DesDir = m_fx.Path(u"out"_s) + u'/';
        g_encoderSettings.FilesAtOnce = 2;
    }
    void cleanup() { m_fx.End(); }

    // The Current Progress group follows the oldest file in flight and the list shows the other; the title's
    // number and the bars never go back; the log keeps each file's block whole and in list order.
    void twoFilesAtOnceShowTheOldestAndTheOther()
    {
        const QStringList names{u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.wav"_s};
        QStringList paths;
        for (const QString& name : names) {
            paths << m_fx.Path(name);
            // 20 seconds of stereo at 44100 Hz keeps each file in flight long enough for many
            // glances.
            WriteToneFile(paths.back(), 44100, {{440, 0.5}, {660, 0.5}}, 20.0);
        }
        m_fx.AddFiles(paths);
        std::vector<Glance> glances;
        QStringList log;
        m_fx.Window().runBatch = [&](CConvProg& progress) {
            // A 2 ms timer on the progress window samples it while the batch runs, so the glances
            // record what a user could have seen.
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, &progress, [&] { glances.push_back(Look(progress)); });
            watch.start(2);
            progress.open();
            QTRY_COMPARE_WITH_TIMEOUT(progress.windowTitle(), u"Finished Converting"_s, kBatchTimeoutMs);
            watch.stop();
            // One last glance after the finish, so the checks below also cover the end state.
            glances.push_back(Look(progress));
            log = ProgressLogTexts(progress);
            // Finish ends the progress window, so the callback returns.
            EnabledButton(progress, u"Finish"_s)->click();
        };
        QTest::keyClick(&m_fx.List(), Qt::Key_F3);

        bool sawTheOther = false;
        // Glances are compared pairwise in order. A title number of 0 is not compared, and the
        // file bar is compared only while the same file stays in the group, since a new file
        // starts its bar again.
        for (std::size_t at = 1; at < glances.size(); ++at) {
            const Glance& before = glances[at - 1];
            const Glance& now = glances[at];
            if (now.titleNumber != 0)
                QVERIFY2(now.titleNumber >= before.titleNumber, qPrintable(QString::number(at)));
            QVERIFY(now.batchBar >= before.batchBar);
            if (now.titleNumber == before.titleNumber && now.titleNumber != 0)
                QVERIFY(now.fileBar >= before.fileBar);
            // With two files at once, the group shows one and the list at most the other.
            QVERIFY(now.otherFiles.size() <= 1);
            if (!now.otherFiles.isEmpty()) {
                sawTheOther = true;
                // The listed row must hold ".wav" followed by two spaces, so the list shows the
                // file name followed by more text.
                QVERIFY2(now.otherFiles.front().contains(u".wav  "_s), qPrintable(now.otherFiles.front()));
            }
        }
        // At least one glance must have caught a second file in flight, so a batch that ran one
        // file at a time fails here.
        QVERIFY(sawTheOther);
        QVERIFY(glances.back().otherFiles.isEmpty());

        // Each block: separator, start, source, destination … status, whole and in list order.
        const QString separator(99, u'-');
        // block counts the blocks found and also indexes paths, so the n-th block must name the
        // n-th file added.
        int block = 0;
        for (qsizetype line = 0; line < log.size(); ++line) {
            // A block starts only where a separator is followed by a Start line and a third line
            // after it; every other separator is skipped.
            if (log[line] != separator || line + 2 >= log.size() || !log[line + 1].startsWith(u"Start"_s))
                continue;
            QCOMPARE(log[line + 2], u"Source:  %1."_s.arg(paths[block]));
            const qsizetype status = log.indexOf(u"Converting status: OK."_s, line);
            QVERIFY(status > line);
            QVERIFY(!log.mid(line + 1, status - line).contains(separator));
            ++block;
        }
        QCOMPARE(block, names.size());
        QCOMPARE(
            m_fx.ColumnTexts(kColStatus),
            (QStringList{u"Converted: a.mp3"_s, u"Converted: b.mp3"_s, u"Converted: c.mp3"_s, u"Converted: d.mp3"_s}));
    }

    // Pause holds both files in flight; Cancel closes and tags both.
    void pauseHoldsBothAndCancelTagsBoth()
    {
        // Two-minute files, so neither can finish during the Pause and Cancel steps.
        m_fx.AddFiles({WriteLong(u"a.wav"_s), WriteLong(u"b.wav"_s)});
        m_fx.Window().runBatch = [](CConvProg& progress) {
            progress.open();
            const auto bothMoving = [&progress] {
                const std::vector<FileInFlight> files = progress.ShownBatch()->FilesInFlight();
                // Pause waits until both files have encoded samples, so the hold is checked on two
                // moving files.
                return files.size() == 2 && files[0].samplesDone > 0 && files[1].samplesDone > 0;
            };
            QTRY_VERIFY_WITH_TIMEOUT(bothMoving(), kBatchTimeoutMs);
            QTest::mouseClick(EnabledButton(progress, u"Pause"_s), Qt::LeftButton);
            // The first wait lets work already under way land; the counter must then stay
            // unchanged over the next 400 ms.
            QTest::qWait(300);
            const auto heldAt = progress.ShownBatch()->m_nBatchSamplesDone.load();
            QTest::qWait(400);
            QCOMPARE(progress.ShownBatch()->m_nBatchSamplesDone.load(), heldAt);
            QTest::mouseClick(EnabledButton(progress, u"Resume"_s), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(progress.ShownBatch()->m_nBatchSamplesDone.load() > heldAt, kBatchTimeoutMs);

            // The answer is set up before the click, since the click opens a modal question and is
            // answered from inside its loop.
            AnswerNextMessageBox(QMessageBox::Yes, nullptr, &progress);
            QTest::mouseClick(EnabledButton(progress, u"Cancel"_s), Qt::LeftButton);
            QVERIFY(!progress.isVisible());
        };
        QTest::keyClick(&m_fx.List(), Qt::Key_F3);

        // Each cancelled file keeps a partial MP3 with the info tag, which decodes to more than 0
        // and fewer than 44100 × 120 = 5,292,000 frames.
        for (const QString& name : {u"a.mp3"_s, u"b.mp3"_s}) {
            const QString partial = m_fx.Path(u"out/"_s + name);
            QVERIFY2(HasInfoTag(partial), qPrintable(name));
            const DecodedMp3 decoded = DecodeMp3(partial);
            QVERIFY(decoded.ok);
            QVERIFY(decoded.Frames() > 0 && decoded.Frames() < 44100LL * 120);
        }
        QCOMPARE(m_fx.ColumnTexts(kColStatus),
                 (QStringList{u"Cancelled, part kept: a.mp3"_s, u"Cancelled, part kept: b.mp3"_s}));
    }

    // Cancel while both files in flight take longer to close than the window waits (their tag step is held):
    // the window closes at once, their rows say they are being finished, never "Not started", and each takes
    // "Cancelled, part kept" once its file is closed and tagged.
    void cancelledFilesStillClosingTakeTheirOutcomeOnceClosed()
    {
        m_fx.AddFiles({WriteLong(u"a.wav"_s), WriteLong(u"b.wav"_s)});
        // Atomic because the hook below spins on whatever thread closes the output while the test
        // thread sets it.
        std::atomic<bool> released{false};
        m_fx.Window().runBatch = [&released](CConvProg& progress) {
            // The hook runs before each output is finished; spinning until released holds both
            // cancelled files in that step after the window has closed.
            progress.ShownBatch()->beforeOutputFinished = [&released](const QString&) {
                while (!released.load())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            };
            progress.open();
            const auto bothMoving = [&progress] {
                const std::vector<FileInFlight> files = progress.ShownBatch()->FilesInFlight();
                return files.size() == 2 && files[0].samplesDone > 0 && files[1].samplesDone > 0;
            };
            QTRY_VERIFY_WITH_TIMEOUT(bothMoving(), kBatchTimeoutMs);
            AnswerNextMessageBox(QMessageBox::Yes, nullptr, &progress);
            QTest::mouseClick(EnabledButton(progress, u"Cancel"_s), Qt::LeftButton);
            QVERIFY(!progress.isVisible());
        };
        QTest::keyClick(&m_fx.List(), Qt::Key_F3);
        // Checked right after the keypress, while both files are still held.
        QCOMPARE(m_fx.ColumnTexts(kColStatus), (QStringList{u"Finishing: a.mp3"_s, u"Finishing: b.mp3"_s}));

        // Releasing lets both files close and be tagged; the rows change later without any user
        // action, so the check retries.
        released.store(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_fx.ColumnTexts(kColStatus),
                                  (QStringList{u"Cancelled, part kept: a.mp3"_s, u"Cancelled, part kept: b.mp3"_s}),
                                  kBatchTimeoutMs);
        for (const QString& name : {u"a.mp3"_s, u"b.mp3"_s})
            QVERIFY2(HasInfoTag(m_fx.Path(u"out/"_s + name)), qPrintable(name));
    }

    // A file that fails beside a long one: the long one finishes and is reported, no later file starts, and
    // the window shows the Stopped state.
    void aFailureBesideALongFileLetsItFinish()
    {
        // The 20 s file is still encoding when b.wav fails, so the failure arrives beside it.
        const QString longOne = WriteLong(u"a.wav"_s, 20.0);
        const QString gone = m_fx.Path(u"b.wav"_s);
        WriteToneFile(gone, 44100, {{440, 0.5}}, 1.0);
        const QString later = m_fx.Path(u"c.wav"_s);
        WriteToneFile(later, 44100, {{440, 0.5}}, 1.0);
        m_fx.AddFiles({longOne, gone, later});
        // b.wav is removed after it was added, so it fails only when its conversion opens it.
        QVERIFY(QFile::remove(gone));
        QStringList log;
        m_fx.Window().runBatch = [&log](CConvProg& progress) {
            progress.open();
            QTRY_COMPARE_WITH_TIMEOUT(progress.windowTitle(), u"Conversion Stopped"_s, kBatchTimeoutMs);
            // The title changes before the summary line arrives, so the log's last line is awaited
            // on its own.
            QTRY_VERIFY_WITH_TIMEOUT(ProgressLogTexts(progress).last().contains(u" failed, "_s), kBatchTimeoutMs);
            log = ProgressLogTexts(progress);
            EnabledButton(progress, u"Close"_s)->click();
        };
        QTest::keyClick(&m_fx.List(), Qt::Key_F3);

        QCOMPARE(
            m_fx.ColumnTexts(kColStatus),
            (QStringList{u"Converted: a.mp3"_s, u"Failed: File Error: No such file or directory"_s, u"Not started"_s}));
        QCOMPARE(log.count(u"Converting status: OK."_s), 1);
        QCOMPARE(log.last(), u"1 converted, 1 failed, 1 not started, 0 skipped"_s);
        QVERIFY(DecodeMp3(m_fx.Path(u"out/a.mp3"_s)).ok);
        // c.wav never started, so no output exists for it.
        QVERIFY(!QFile::exists(m_fx.Path(u"out/c.mp3"_s)));
    }

private:
    // Two minutes by default, long enough to stay in flight through Pause and Cancel.
    QString WriteLong(const QString& name, double seconds = 120.0)
    {
        const QString path = m_fx.Path(name);
        WriteToneFile(path, 44100, {{440, 0.5}, {660, 0.5}}, seconds);
        return path;
    }

    // Begin and End in init and cleanup give each test a fresh main window from this fixture.
    MainWindowFixture m_fx;
};

QUORBEL_WINDOW_TEST_MAIN(FilesAtOnceTest)
#include "files_at_once_test.moc"
