// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTimeoutMs = 10000;

}  // namespace

// The installed program as the desktop starts it: one window per executable name and user.
class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets its own home and runtime folders, so lock files and settings left by one test
    // never reach the next; the runtime folder is made owner-only, as the XDG base directory rules
    // ask of XDG_RUNTIME_DIR.
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        m_runtime = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid() && m_runtime->isValid());
        QFile::setPermissions(m_runtime->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void cleanup()
    {
        // Every started process is killed and reaped, so none still holds its instance lock when
        // the next test starts.
        for (auto& process : m_processes) {
            process->kill();
            process->waitForFinished();
        }
        m_processes.clear();
    }

    // A second start under the same name must end by itself with exit code 0, while the first
    // keeps running.
    void aSecondStartHandsOverAndEnds()
    {
        QProcess& first = Start(QStringLiteral(QUORBEL_GUI));
        QVERIFY(WaitUntilRunning(first, u"quorbel"_s));

        QProcess& second = Start(QStringLiteral(QUORBEL_GUI));
        QVERIFY(second.waitForFinished(kTimeoutMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
    }

    // The lock file is named after the executable, so a copy under another name uses its own lock
    // in the same runtime folder and both stay up.
    void aCopyUnderAnotherNameRunsItsOwnWindow()
    {
        QProcess& first = Start(QStringLiteral(QUORBEL_GUI));
        QVERIFY(WaitUntilRunning(first, u"quorbel"_s));
        const QString copy = m_home->filePath(u"quorbel-copy"_s);
        QVERIFY(QFile::copy(QStringLiteral(QUORBEL_GUI), copy));

        QProcess& other = Start(copy);
        QVERIFY(WaitUntilRunning(other, u"quorbel-copy"_s));
        QCOMPARE(first.state(), QProcess::Running);
    }

    void aStartAfterTheFirstDiedRunsAsTheFirst()
    {
        QProcess& first = Start(QStringLiteral(QUORBEL_GUI));
        QVERIFY(WaitUntilRunning(first, u"quorbel"_s));
        // A kill gives the program no chance to clean up, so its lock file may still name the dead
        // process id; the next start must still take over.
        first.kill();
        QVERIFY(first.waitForFinished(kTimeoutMs));

        QProcess& next = Start(QStringLiteral(QUORBEL_GUI));
        QVERIFY(WaitUntilRunning(next, u"quorbel"_s));
        QProcess& later = Start(QStringLiteral(QUORBEL_GUI));
        QVERIFY(later.waitForFinished(kTimeoutMs));
        QCOMPARE(next.state(), QProcess::Running);
    }

private:
    // HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR point into the test's temporary folders, so the
    // user's own settings and running window are left alone; the offscreen platform lets the
    // window open without a display.
    QProcess& Start(const QString& program)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"HOME"_s, m_home->path());
        environment.insert(u"XDG_CONFIG_HOME"_s, m_home->filePath(u".config"_s));
        environment.insert(u"XDG_RUNTIME_DIR"_s, m_runtime->path());
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedOutputChannel);
        process->start(program, {});
        process->waitForStarted(kTimeoutMs);
        // The vector owns the process for cleanup; the returned reference stays valid when the
        // vector grows, because only the unique_ptr moves.
        m_processes.push_back(std::move(process));
        return *m_processes.back();
    }

    // True once `process` holds the instance lock of `name` (its first line is the holder's process id)
    // and is still running.
    bool WaitUntilRunning(QProcess& process, const QString& name) const
    {
        QFile lock(QDir(m_runtime->path()).filePath(name + u".instance.lock"_s));
        const QByteArray pid = QByteArray::number(process.processId());
        const auto holds = [&] {
            // The file may not exist yet while the program starts up; the poll then simply tries
            // again.
            if (!lock.open(QIODevice::ReadOnly))
                return false;
            const bool held = lock.readLine().trimmed() == pid;
            lock.close();
            return held;
        };
        // The wait also ends early if the process exits, and the final state check then turns that
        // into false, so a leftover lock naming another id never passes.
        return QTest::qWaitFor([&] { return holds() || process.state() != QProcess::Running; }, kTimeoutMs) &&
            process.state() == QProcess::Running;
    }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

QTEST_GUILESS_MAIN(ApplicationTest)
#include "application_test.moc"
