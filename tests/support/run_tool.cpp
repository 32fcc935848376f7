// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/run_tool.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Whether `signalNumber` waits, sent but not yet taken, in the process `pid` (its threads' masks included).
bool SignalPending(pid_t pid, int signalNumber)
{
    // Reads the Linux /proc status, where SigPnd (thread) and ShdPnd (process) are hex masks with
    // bit n - 1 standing for signal n. For SIGINT (2) that is 0x2. The function returns false once
    // the file can no longer be read.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigPnd:") && !line.startsWith("ShdPnd:"))
            continue;
        // Both labels are seven characters long, so mid(7) leaves just the hex digits.
        const qulonglong mask = line.mid(7).trimmed().toULongLong(nullptr, 16);
        if (mask & (1ull << (signalNumber - 1)))
            return true;
    }
    return false;
}

}  // namespace

ToolResult RunTool(const QString& program, const QStringList& arguments, std::chrono::milliseconds bound,
                   const std::function<bool()>& interruptWhen, int interruptSignal,
                   const std::function<bool(const QByteArray& err)>& interruptAgainWhen)
{
    ToolResult result;
    QTemporaryDir dir;
    // Paths and argv are built before fork, so the child only has to call open, dup2, execvp and
    // _exit.
    const QByteArray outPath = QFile::encodeName(dir.filePath(QStringLiteral("out")));
    const QByteArray errPath = QFile::encodeName(dir.filePath(QStringLiteral("err")));
    std::vector<QByteArray> argv{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        argv.push_back(argument.toUtf8());
    std::vector<char*> pointers;
    for (QByteArray& argument : argv)
        pointers.push_back(argument.data());
    // execvp needs the argument list to end in a null pointer; argv[0] is the program, which is
    // looked up on PATH.
    pointers.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0)
        return result;
    // The child sends its standard output and error into the two files. If exec fails it leaves
    // with 127, which the parent reports as the exit code.
    if (child == 0) {
        const int out = ::open(outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::execvp(pointers[0], pointers.data());
        ::_exit(127);
    }
    int status = 0;
    const QDeadlineTimer deadline(bound);
    bool interrupted = false;
    bool interruptedAgain = false;
    for (;;) {
        // WNOHANG lets the loop poll the child every 5 ms while it checks the deadline and the
        // interrupt conditions.
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            break;
        // A waitpid failure other than an interrupted call returns at once, with exit code -1 and
        // no output.
        if (ended < 0 && errno != EINTR)
            return result;
        if (deadline.hasExpired()) {
            ::kill(child, SIGKILL);
            // After SIGKILL a blocking wait reaps the child, retrying on EINTR. The status then
            // shows a signal, so the exit code stays -1.
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            result.timedOut = true;
            break;
        }
        // The condition is asked on each pass until it holds once; after that it is not asked
        // again.
        if (interruptWhen && !interrupted && interruptWhen()) {
            ::kill(child, interruptSignal);
            interrupted = true;
        } else if (interrupted && interruptAgainWhen && !interruptedAgain && !SignalPending(child, interruptSignal)) {
            QFile err(QFile::decodeName(errPath));
            if (err.open(QIODevice::ReadOnly) && interruptAgainWhen(err.readAll())) {
                ::kill(child, interruptSignal);
                interruptedAgain = true;
            }
        }
        QThread::msleep(5);
    }
    // A child ended by a signal does not count as exited, so it keeps exit code -1.
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    // Output is read after the child has ended and before the temporary folder goes away on
    // return.
    for (auto [path, target] : {std::pair{&outPath, &result.out}, std::pair{&errPath, &result.err}}) {
        QFile file(QFile::decodeName(*path));
        if (file.open(QIODevice::ReadOnly))
            *target = file.readAll();
    }
    return result;
}
