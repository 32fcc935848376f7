// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/report_ctrl.h"

#include "gui/app/single_instance.h"
#include "gui/filelist/loading_dialog.h"
#include "gui/filelist/main_window.h"

#include "app/application.h"
#include "app/start_arguments.h"

#include "tests/support/main_window_fixture.h"
#include "tests/support/wav_fixture.h"
#include "tests/support/window_test_main.h"

#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTimeoutMs = 10000;

}  // namespace

// Files and folders named on the command line, by the first start or a later one, reach the first instance's
// list as a drop of them would.
class OpenWithTest : public QObject {
    Q_OBJECT

private slots:
    // A runtime folder of the test's own, which the started program inherits; in the work folder, a.wav,
    // b.txt and the folder album with c.wav, d.wav and deeper/e.wav.
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid() && m_work.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        QVERIFY(QDir(m_work.path()).mkpath(u"album/deeper"_s));
        for (const QString& name : {u"a.wav"_s, u"album/c.wav"_s, u"album/d.wav"_s, u"album/deeper/e.wav"_s})
            WriteToneFile(m_work.filePath(name), 8000, {{440, 0.5}}, 0.1);
        QFile text(m_work.filePath(u"b.txt"_s));
        QVERIFY(text.open(QIODevice::WriteOnly));
    }

    void theStartsFilesReachTheList_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("a file") << QStringList{u"a.wav"_s} << QStringList{u"a.wav"_s};
        QTest::newRow("a folder: the WAV files of its tree")
            << QStringList{u"album"_s} << QStringList{u"c.wav"_s, u"d.wav"_s, u"e.wav"_s};
        QTest::newRow("after Qt's own options")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"-reverse"_s, u"a.wav"_s} << QStringList{u"a.wav"_s};
        QTest::newRow("absolute, relative, missing and not WAV")
            << QStringList{m_work.filePath(u"a.wav"_s), u"album/d.wav"_s, u"missing.wav"_s, u"b.txt"_s}
            << QStringList{u"a.wav"_s, u"d.wav"_s};
    }
    void theStartsFilesReachTheList()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, listed);
        QVERIFY(QDir::setCurrent(m_work.path()));
        const StartArguments start = ReadStartArguments(QStringList{u"quorbel"_s} + arguments);
        QVERIFY(!start.exitCode);
        QVERIFY(QDir::setCurrent(QDir::rootPath()));

        CSingleInstance instance(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(instance.IsFirst());
        const std::unique_ptr<CNorvDlg> window = OpenMainWindow(instance, start.files);
        window->show();
        QTRY_COMPARE_WITH_TIMEOUT(ListedNames(*window), listed, kTimeoutMs);
    }

    // The later start is the program itself, started in the work folder with relative names.
    void aLaterStartsFilesReachTheFirst()
    {
        QVERIFY(QDir::setCurrent(QDir::rootPath()));
        CSingleInstance first(u"quorbel"_s);
        QVERIFY(first.IsFirst());
        const std::unique_ptr<CNorvDlg> window = OpenMainWindow(first, {});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QProcess later;
        later.setWorkingDirectory(m_work.path());
        later.setProcessChannelMode(QProcess::ForwardedChannels);
        later.start(QStringLiteral(QUORBEL_GUI), {u"album"_s, u"a.wav"_s});
        QVERIFY(later.waitForFinished(kTimeoutMs));
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(ListedNames(*window), (QStringList{u"a.wav"_s, u"c.wav"_s, u"d.wav"_s, u"e.wav"_s}),
                                  kTimeoutMs);
    }

    // As no drop reaches the list under a dialog, the files wait for it to close.
    void filesHandedOverUnderADialogWaitForIt()
    {
        CSingleInstance first(u"under-dialog"_s);
        QVERIFY(first.IsFirst());
        const std::unique_ptr<CNorvDlg> window = OpenMainWindow(first, {});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QDialog dialog(window.get());
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QSignalSpy requests(&first, &CSingleInstance::activationRequested);
        CSingleInstance later(u"under-dialog"_s);
        QVERIFY(later.ActivateFirst(kTimeoutMs, {QUrl::fromLocalFile(m_work.filePath(u"a.wav"_s))}));
        QTRY_COMPARE_WITH_TIMEOUT(requests.count(), 1, kTimeoutMs);
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);
        QCoreApplication::processEvents();
        QVERIFY(window->WaitForLoaderThread(kTimeoutMs));
        QCOMPARE(ListedNames(*window), QStringList{});

        dialog.close();
        QTRY_COMPARE_WITH_TIMEOUT(ListedNames(*window), QStringList{u"a.wav"_s}, kTimeoutMs);
    }

    // After Cancel on a load whose loader thread hangs on a file, a later start's files are added at once:
    // only the load the window runs holds them, not a loader thread it has let go of.
    void aLaterStartIsNotHeldByACancelledLoad()
    {
        CSingleInstance first(u"after-cancel"_s);
        QVERIFY(first.IsFirst());
        const std::unique_ptr<CNorvDlg> window = OpenMainWindow(first, {});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const auto gate = std::make_shared<StalledProbe>(u"a.wav"_s);
        window->beforeProbe = StalledProbe::Hook(gate);
        window->chooseFiles = [this](QWidget*) { return QStringList{m_work.filePath(u"a.wav"_s)}; };
        QTest::keyClick(window->List(), Qt::Key_F6);
        QTRY_VERIFY_WITH_TIMEOUT(gate->Reached(), kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(g_loadingDlg && g_loadingDlg->isVisible(), kTimeoutMs);
        g_loadingDlg->findChild<QPushButton*>()->click();
        window->beforeProbe = {};

        emit first.activationRequested({QUrl::fromLocalFile(m_work.filePath(u"album/c.wav"_s))});
        QTRY_COMPARE_WITH_TIMEOUT(window->List()->CountItems(RS_ANY), 1, kTimeoutMs);
        QCOMPARE(window->List()->GetItemText(0, 0), u"c.wav"_s);
        QVERIFY(!gate->GaveUp());
        gate->Release();
        QVERIFY(window->WaitForLoaderThread(kTimeoutMs));
    }

private:
    // The file names in the list once no load runs, in name order.
    static QStringList ListedNames(CNorvDlg& window)
    {
        if (!window.WaitForLoaderThread(kTimeoutMs))
            return {u"(still loading)"_s};
        QStringList names;
        for (int row = 0; row < window.List()->CountItems(RS_ANY); ++row)
            names << window.List()->GetItemText(row, 0);
        names.sort();
        return names;
    }

    QTemporaryDir m_runtime;
    QTemporaryDir m_work;
};

QUORBEL_WINDOW_TEST_MAIN(OpenWithTest)
#include "open_with_test.moc"
