// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/fuzz_support.h"

#include "tests/support/private_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// Read by LeakSanitizer where it is linked in: the font configuration Qt loads on first use is never freed.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

void FuzzFail(const char* condition, const char* file, int line)
{
    // Prints the place and the failed condition before aborting, so the report names the check.
    std::fprintf(stderr, "%s:%d: invariant failed: %s\n", file, line, condition);
    std::abort();
}

const QString& FuzzScratchDir()
{
    // Static locals are built once, on the first call. The folder is placed under /dev/shm when it
    // is a writable folder, otherwise under the system temp folder.
    static const QTemporaryDir dir = [] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
        return QTemporaryDir(base + QStringLiteral("/quorbel-fuzz-XXXXXX"));
    }();
    // Runs once, after the folder exists. It aborts if creation failed, then points home and
    // XDG_RUNTIME_DIR at the folder.
    static const QString path = [] {
        FUZZ_CHECK(dir.isValid());
        UsePrivateHome(dir.path());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
        return dir.path();
    }();
    return path;
}

void WriteInputFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate drops a longer earlier input's tail. A short write aborts, so an input is never
    // checked half-written.
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}
