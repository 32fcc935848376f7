// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/source_probe.h"

#include "tests/support/wav_fixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>

#include <dlfcn.h>

namespace {

// Closes of descriptors that were not open. In a threaded program such a close hits whatever another
// thread opened under the freed number, so a probe must never make one.
std::atomic<int> g_closesOfClosedDescriptors{0};

}  // namespace

extern "C" int close(int descriptor)
{
    using Close = int (*)(int);
    static const auto realClose = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "close"));
    const int result = realClose(descriptor);
    if (result != 0 && errno == EBADF)
        ++g_closesOfClosedDescriptors;
    return result;
}

namespace {

struct ProbeCase {
    const char* name;
    QByteArray bytes;  // empty: a real 16-bit WAV file
    SourceProblem problem;
};

class SourceProbeTest : public testing::TestWithParam<ProbeCase> {};

TEST_P(SourceProbeTest, FindsTheProblemAndClosesEachDescriptorOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("probe.wav"));
    if (GetParam().bytes.isEmpty()) {
        WriteToneFile(path, 8000, {{440, 0.5}}, 0.1);
    } else {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().bytes);
    }
    g_closesOfClosedDescriptors = 0;
    FileItemInfo info;
    EXPECT_EQ(ProbeSource(path, info), GetParam().problem);
    EXPECT_EQ(g_closesOfClosedDescriptors, 0);
}

INSTANTIATE_TEST_SUITE_P(Sources, SourceProbeTest,
                         testing::Values(ProbeCase{"wav", {}, SourceProblem::None},
                                         ProbeCase{"text", QByteArrayLiteral("plain text, not audio at all"),
                                                   SourceProblem::UnreadableHeader},
                                         ProbeCase{"truncatedHeader", QByteArrayLiteral("RIFF\x24\x00\x00\x00WAVEfmt "),
                                                   SourceProblem::UnreadableHeader}),
                         [](const testing::TestParamInfo<ProbeCase>& probe) { return probe.param.name; });

}  // namespace
