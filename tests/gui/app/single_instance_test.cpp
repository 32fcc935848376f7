// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/single_instance.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// One limit serves every wait, whether in this process or for a child process.
constexpr int kTimeoutMs = 10000;

void PrintLine(const char* pszLine)
{
    std::puts(pszLine);
    // Flushing lets the parent, reading the pipe, see each line as soon as it is printed rather
    // than when the buffer fills.
    std::fflush(stdout);
}

// The test program also runs as another start of the application, in a process of its own.
// "--hold NAME" prints "first" or "second", then "activated" for each request, until it is killed.
int RunHolder(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // argv[2] is always present here, because main calls this only when argc is 3.
    CSingleInstance instance(QString::fromLocal8Bit(argv[2]));
    PrintLine(instance.IsFirst() ? "first" : "second");
    QObject::connect(&instance, &CSingleInstance::activationRequested, [] { PrintLine("activated"); });
    // The event loop runs until the parent kills the process, printing one line per request it
    // receives.
    return QCoreApplication::exec();
}

// "--activate NAME" ends with 0 when it reached a first instance, 1 when it was the first, 2 when it failed.
int RunSecondStart(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CSingleInstance instance(QString::fromLocal8Bit(argv[2]));
    // Becoming the first is reported apart from failure, so the parent can tell an unguarded start
    // from a lost request.
    if (instance.IsFirst())
        return 1;
    return instance.ActivateFirst(kTimeoutMs) ? 0 : 2;
}

std::unique_ptr<QProcess> StartSelf(const char* pszMode, const QString& name)
{
    auto process = std::make_unique<QProcess>();
    // The child's errors go to the test's own error output; only its standard output is read by
    // NextLine.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The test program starts itself, and main sends the two arguments to one of the child modes.
    process->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(pszMode), name});
    return process;
}

QByteArray NextLine(QProcess& process)
{
    // On timeout an empty array comes back, so the caller's comparison fails instead of waiting
    // forever.
    if (!QTest::qWaitFor([&] { return process.canReadLine(); }, kTimeoutMs))
        return {};
    // Trimming drops the line break, so callers compare against the bare word.
    return process.readLine().trimmed();
}

}  // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    // A runtime folder of the test's own, which the child processes inherit.
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        // It is set before any instance is made, so each one in this process and in the children
        // is placed under this folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void aSecondStartWithTheSameNameReachesTheFirst()
    {
        CSingleInstance first(QStringLiteral("same"));
        QVERIFY(first.IsFirst());
        QSignalSpy requests(&first, &CSingleInstance::activationRequested);
        // Each second start is destroyed at the end of its pass while the first lives on, so the
        // count goes 1 then 2.
        for (int nStart = 1; nStart <= 2; ++nStart) {
            CSingleInstance second(QStringLiteral("same"));
            QVERIFY(!second.IsFirst());
            QVERIFY(second.ActivateFirst(kTimeoutMs));
            QTRY_COMPARE(requests.count(), nStart);
        }
    }

    void aSecondStartHandsItsFilesOver_data()
    {
        QTest::addColumn<QList<QUrl>>("files");
        QTest::newRow("none") << QList<QUrl>{};
        QTest::newRow("several") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/music/a.wav")),
                                                QUrl::fromLocalFile(QStringLiteral("/music/album two"))};
        QTest::newRow("a line break, a percent sign, letters beyond ASCII")
            << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/music/first\nsecond.wav")),
                           QUrl::fromLocalFile(QStringLiteral("/music/100%.wav")),
                           QUrl::fromLocalFile(QStringLiteral("/music/\u00e9t\u00e9 \u266b.wav"))};
        // A path as long as a file system takes, every byte of it percent-encoded.
        QString longest;
        // Sixteen folders of 127 characters that take two bytes each in UTF-8: 16 × (1 + 254) =
        // 4080 bytes of path.
        for (int nFolder = 0; nFolder < 16; ++nFolder)
            longest += u'/' + QString(127, QChar(0x00e9));
        QTest::newRow("the longest path") << QList<QUrl>{QUrl::fromLocalFile(longest)};
    }
    void aSecondStartHandsItsFilesOver()
    {
        QFETCH(QList<QUrl>, files);
        CSingleInstance first(QStringLiteral("files"));
        QVERIFY(first.IsFirst());
        QSignalSpy requests(&first, &CSingleInstance::activationRequested);
        CSingleInstance second(QStringLiteral("files"));
        QVERIFY(second.ActivateFirst(kTimeoutMs, files));
        QTRY_COMPARE(requests.count(), 1);
        // The signal's first argument carries the files, which must arrive whole and in the order
        // they were sent.
        QCOMPARE(requests.at(0).at(0).value<QList<QUrl>>(), files);
    }

    void differentNamesDoNotSeeEachOther()
    {
        CSingleInstance alpha(QStringLiteral("alpha"));
        CSingleInstance beta(QStringLiteral("beta"));
        QVERIFY(alpha.IsFirst());
        // Each name has its own first instance, so both claim it.
        QVERIFY(beta.IsFirst());
        QSignalSpy alphaRequests(&alpha, &CSingleInstance::activationRequested);
        QSignalSpy betaRequests(&beta, &CSingleInstance::activationRequested);
        CSingleInstance secondBeta(QStringLiteral("beta"));
        QVERIFY(!secondBeta.IsFirst());
        QVERIFY(secondBeta.ActivateFirst(kTimeoutMs));
        QTRY_COMPARE(betaRequests.count(), 1);
        // A request made under one name never reaches an instance of another name.
        QCOMPARE(alphaRequests.count(), 0);
    }

    void theNameIsFreeAgainWhenTheFirstEnds()
    {
        {
            // The inner scope destroys the first before the next is made, so its end has to
            // release the name.
            CSingleInstance first(QStringLiteral("again"));
            QVERIFY(first.IsFirst());
        }
        CSingleInstance next(QStringLiteral("again"));
        QVERIFY(next.IsFirst());
        QSignalSpy requests(&next, &CSingleInstance::activationRequested);
        CSingleInstance later(QStringLiteral("again"));
        QVERIFY(later.ActivateFirst(kTimeoutMs));
        QTRY_COMPARE(requests.count(), 1);
    }

    void aStartInAnotherProcessReachesTheFirst()
    {
        CSingleInstance first(QStringLiteral("shared"));
        QVERIFY(first.IsFirst());
        QSignalSpy requests(&first, &CSingleInstance::activationRequested);
        const auto second = StartSelf("--activate", QStringLiteral("shared"));
        QVERIFY(second->waitForFinished(kTimeoutMs));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        // Exit code 0 from the child means it found this process as the first and reached it.
        QCOMPARE(second->exitCode(), 0);
        QTRY_COMPARE(requests.count(), 1);
    }

    void aFirstInAnotherProcessIsActivatedAndItsDeathFreesTheName()
    {
        const QString name = QStringLiteral("held");
        const auto holder = StartSelf("--hold", name);
        // Waiting for "first" makes sure the child holds the name before the test makes an
        // instance that could take it.
        QCOMPARE(NextLine(*holder), QByteArray("first"));
        {
            CSingleInstance second(name);
            QVERIFY(!second.IsFirst());
            QVERIFY(second.ActivateFirst(kTimeoutMs));
            // The child's line proves the request crossed into the other process.
            QCOMPARE(NextLine(*holder), QByteArray("activated"));
        }
        // Killed, the first leaves its lock and socket files behind.
        holder->kill();
        QVERIFY(holder->waitForFinished(kTimeoutMs));
        // The files the killed child left behind must not stop the next start from becoming the
        // first.
        CSingleInstance next(name);
        QVERIFY(next.IsFirst());
        QSignalSpy requests(&next, &CSingleInstance::activationRequested);
        CSingleInstance later(name);
        QVERIFY(!later.IsFirst());
        QVERIFY(later.ActivateFirst(kTimeoutMs));
        QTRY_COMPARE(requests.count(), 1);
    }

    // Without a runtime folder the guard lives in a folder of the temporary folder, and only when that
    // folder is surely the user's own; otherwise the program runs unguarded.
    void fallbackFolderIsUsedOnlyWhenItIsTheUsersOwn_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("guarded");
        QTest::newRow("absent") << QStringLiteral("absent") << true;
        QTest::newRow("the user's own") << QStringLiteral("0700") << true;
        QTest::newRow("open to others") << QStringLiteral("0755") << false;
        QTest::newRow("symbolic link to the user's folder") << QStringLiteral("link") << false;
        QTest::newRow("another user's") << QStringLiteral("other owner") << false;
    }
    void fallbackFolderIsUsedOnlyWhenItIsTheUsersOwn()
    {
        QFETCH(QString, folder);
        QFETCH(bool, guarded);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray savedTemp = qgetenv("TMPDIR");
        // The guard puts both variables back even when a check returns early, so later rows and
        // tests still find the test's runtime folder.
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", savedRuntime);
            qputenv("TMPDIR", savedTemp);
        });
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        // The runtime folder that Qt would make in the temporary folder is made unusable: a file in its place.
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        QVERIFY(runtime.startsWith(temp.path()));
        QVERIFY(QDir(runtime).removeRecursively());
        QVERIFY(QFile(runtime).open(QIODevice::WriteOnly));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());

        // The fallback folder carries the real user id in its name.
        const QString fallback = temp.filePath(QStringLiteral("quorbel-%1").arg(::getuid()));
        const QByteArray path = QFile::encodeName(fallback);
        if (folder == u"link") {
            const QString elsewhere = temp.filePath(QStringLiteral("elsewhere"));
            QCOMPARE(::mkdir(QFile::encodeName(elsewhere).constData(), 0700), 0);
            QVERIFY(QFile::link(elsewhere, fallback));
        } else if (folder != u"absent") {
            QCOMPARE(::mkdir(path.constData(), 0700), 0);
            // A mode passed to mkdir can lose bits to the umask, so chmod sets 0755 or 0700
            // exactly.
            QCOMPARE(::chmod(path.constData(), folder == u"0755" ? 0755 : 0700), 0);  // the umask aside
        }
        if (folder == u"other owner") {
            // Only the superuser may change a folder's owner, so other users skip this row.
            if (::geteuid() != 0)
                QSKIP("only the superuser can give a folder to another user");
            QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
        }

        CSingleInstance first(QStringLiteral("fallback"));
        CSingleInstance second(QStringLiteral("fallback"));
        QVERIFY(first.IsFirst());
        // When guarded the second start finds the first; unguarded, both believe they are first.
        QCOMPARE(second.IsFirst(), !guarded);
        // The lock file appears in the fallback folder only when that folder was accepted.
        QCOMPARE(QFileInfo::exists(fallback + QStringLiteral("/fallback.instance.lock")), guarded);
    }

    void bringToFrontShowsTheMainWindowOrItsDialog_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("expectDialog");
        QTest::addColumn<int>("expectedState");
        // Restoring a window that was minimised from maximised must return it to maximised, not to
        // the normal state.
        QTest::newRow("minimised") << QStringLiteral("minimised") << false << int(Qt::WindowNoState);
        QTest::newRow("minimised from maximised")
            << QStringLiteral("maximised, minimised") << false << int(Qt::WindowMaximized);
        QTest::newRow("behind another window, dialog open")
            << QStringLiteral("dialog") << true << int(Qt::WindowNoState);
    }
    void bringToFrontShowsTheMainWindowOrItsDialog()
    {
        QFETCH(QString, before);
        QFETCH(bool, expectDialog);
        QFETCH(int, expectedState);
        QWidget mainWindow;
        mainWindow.setGeometry(20, 20, 300, 200);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        // The dialog belongs to the main window, so in the dialog row it is the one expected to
        // come forward.
        QDialog dialog(&mainWindow);
        if (before == u"dialog") {
            dialog.setWindowModality(Qt::WindowModal);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        }
        QWidget other;
        other.setGeometry(400, 20, 300, 200);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.activateWindow();
        // Another window is made active first, so that bringing the main window forward has a
        // visible effect.
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        if (before.startsWith(u"maximised"))
            mainWindow.setWindowState(Qt::WindowMaximized);
        if (before.endsWith(u"minimised")) {
            // Adding the minimised flag keeps any maximised flag, which the restore is then
            // expected to bring back.
            mainWindow.setWindowState(mainWindow.windowState() | Qt::WindowMinimized);
            QVERIFY(mainWindow.isMinimized());
        }

        BringToFront(&mainWindow);
        QCOMPARE(int(mainWindow.windowState()), expectedState);
        QWidget* pExpected = expectDialog ? static_cast<QWidget*>(&dialog) : &mainWindow;
        // With a window-modal dialog open, the dialog and not its main window must end up active.
        QTRY_COMPARE(QApplication::activeWindow(), pExpected);
    }

private:
    QTemporaryDir m_runtime;
};

int main(int argc, char** argv)
{
    // The child modes are chosen before any QApplication exists, so a child process only holds or
    // activates and never runs the tests.
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0)
        return RunHolder(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--activate") == 0)
        return RunSecondStart(argc, argv);
    QApplication app(argc, argv);
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "single_instance_test.moc"
