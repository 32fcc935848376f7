// SPDX-License-Identifier: GPL-3.0-or-later

// The program asked to end while it converts (SIGTERM, as at logout or shutdown), with its window built as
// the program builds it.
#include "core/settings/encoder_settings.h"

#include "widgets/report_ctrl.h"

#include "gui/app/single_instance.h"
#include "gui/batch/progress_window.h"
#include "gui/filelist/file_row.h"
#include "gui/filelist/main_window.h"

#include "app/application.h"

#include "tests/support/mp3_probe.h"
#include "tests/support/wav_fixture.h"
#include "tests/support/window_test_main.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTimeoutMs = 60000;

}  // namespace

class QuitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The program runs its window as the application's main frame, never modal, until the window closes.
    void theMainWindowRunsUntilItClosesAndIsNeverModal()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
        CSingleInstance instance(u"run-test"_s);
        const std::unique_ptr<CNorvDlg> window = OpenMainWindow(instance, {});
        Qt::WindowModality modality = Qt::ApplicationModal;
        QTimer::singleShot(0, window.get(), [&window, &modality] {
            modality = window->windowModality();
            window->close();
        });
        RunMainWindow(*window);
        QCOMPARE(modality, Qt::NonModal);
        QVERIFY(!window->isVisible());
    }

    // The batch ends as a Cancel does, without the question, and the window closes, saving the settings. The
    // program then waits for the file in flight however long its tag copy takes (held here past two
    // seconds): the part converted stays, closed and tagged, and the row says so.
    void aQuitSignalWhileConvertingClosesAndTagsTheFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
        QSettings(u"Brellum Corporation"_s, u"Quorbel"_s).clear();
        QFile::remove(GetConfigFolder() + u"/Config.ini"_s);
        const QString source = dir.filePath(u"long.wav"_s);
        WriteToneFile(source, 44100, {{440, 0.5}, {660, 0.5}}, 120.0);
        QVERIFY(AppendRiffChunk(source, InfoListChunk({{"INAM", "Long take"}})));

        CSingleInstance instance(u"quit-test"_s);
        const std::unique_ptr<CNorvDlg> window = OpenMainWindow(instance, {QUrl::fromLocalFile(source)});
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTRY_COMPARE_WITH_TIMEOUT(window->List()->CountItems(RS_ANY), 1, kTimeoutMs);
        QVERIFY(window->WaitForLoaderThread());
        QFile::remove(GetConfigFolder() + u"/Config.ini"_s);
        g_encoderSettings.DesDir = dir.filePath(u"out"_s) + u'/';

        bool bConverting = false;
        window->runBatch = [&bConverting](CConvProg& progress) {
            // A tag copy on a slow disk.
            progress.ShownBatch()->beforeOutputFinished = [](const QString&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2500));
            };
            progress.open();
            QTRY_VERIFY_WITH_TIMEOUT(progress.ShownBatch()->m_nBatchSamplesDone.load() > 0, kTimeoutMs);
            bConverting = true;
            std::raise(SIGTERM);
            QTRY_VERIFY_WITH_TIMEOUT(!progress.isVisible(), kTimeoutMs);
        };
        QTest::keyClick(window->List(), Qt::Key_F3);

        QVERIFY(bConverting);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), kTimeoutMs);
        QVERIFY(QFile::exists(GetConfigFolder() + u"/Config.ini"_s));
        QCOMPARE(window->BatchesEnding().size(), 1u);
        QVERIFY(EndBatchesBeforeExit(*window));
        QVERIFY(window->BatchesEnding().empty());
        const QString mp3 = dir.filePath(u"out/long.mp3"_s);
        QFile written(mp3);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.startsWith("ID3") && bytes.contains("Long take"));
        QVERIFY(HasInfoTag(mp3));
        const DecodedMp3 decoded = DecodeMp3(mp3);
        QVERIFY(decoded.ok);
        QVERIFY(decoded.Frames() > 0 && decoded.Frames() < 44100 * 120);
        QTRY_COMPARE(window->List()->GetItemText(0, kColStatus), u"Cancelled, part kept: long.mp3"_s);
    }
};

QUORBEL_WINDOW_TEST_MAIN(QuitTest)
#include "quit_test.moc"
