// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/mp3_probe.h"
#include "tests/support/run_tool.h"
#include "tests/support/wav_fixture.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>

namespace {

// Bound on each run of the tool; a run still going when it expires is reported as timed out, and
// the test stops there.
constexpr auto kBound = std::chrono::seconds(60);

class ConvertCliManyChannels : public testing::TestWithParam<int> {};

// A source with many channels ends within the bound either way a user can be answered: converted
// (down-mixed to stereo) with the OK status, or skipped before any conversion with its reason.
TEST_P(ConvertCliManyChannels, EndsConvertedOrRefusedWithItsReason)
{
    const int channels = GetParam();
    const QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("many.wav"));
    // One second at 8000 Hz, the same tone in each of the `channels` channels, so the expected
    // output is 8000 frames.
    WriteToneFile(source, 8000, std::vector<Tone>(static_cast<std::size_t>(channels), Tone{440, 0.5}), 1.0);

    // Every setting is given, so that none stored by another test of this program applies.
    const ToolResult result = RunTool(QStringLiteral(QUORBEL_CONVERT),
                                      {QStringLiteral("-o"), dir.filePath(QStringLiteral("out")), QStringLiteral("-r"),
                                       QStringLiteral("8000"), QStringLiteral("-c"), QStringLiteral("auto"),
                                       QStringLiteral("-b"), QStringLiteral("64"), source},
                                      kBound);
    // Asserted rather than expected, so nothing below reads the output of a run that was cut off.
    ASSERT_FALSE(result.timedOut) << channels << " channels: still running after " << kBound.count() << " s\n"
                                  << result.out.toStdString();
    const QString out = QString::fromUtf8(result.out);
    const QString err = QString::fromUtf8(result.err);
    const QString mp3 = dir.filePath(QStringLiteral("out/many.mp3"));
    // A refusal is the line "skipping <source>: <reason>" on stderr.
    const QString refusal = QStringLiteral("skipping %1: ").arg(source);
    if (err.contains(refusal)) {
        EXPECT_EQ(result.exitCode, 1);
        // Takes the text after the marker up to the first newline, e.g. "skipping <source>:
        // <reason>\n..." gives "<reason>".
        const QString reason = err.mid(err.indexOf(refusal) + refusal.size()).section(u'\n', 0, 0);
        EXPECT_FALSE(reason.trimmed().isEmpty()) << "a refusal names its reason";
        // No task block was begun, so the refusal came before any conversion started.
        EXPECT_FALSE(out.contains(QStringLiteral("Start a new converting task."))) << "refused up front";
        EXPECT_FALSE(QFileInfo::exists(mp3));
    } else {
        EXPECT_EQ(result.exitCode, 0) << err.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("Converting status: OK."))) << out.toStdString();
        const DecodedMp3 decoded = DecodeMp3(mp3);
        ASSERT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.rate, 8000);
        EXPECT_EQ(decoded.channels, 2);
        // 8000 frames is one second at the requested 8000 Hz rate: the down-mix neither drops nor
        // adds frames.
        EXPECT_EQ(decoded.Frames(), 8000) << "every frame of the source";
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, ConvertCliManyChannels, testing::Values(256, 300, 512, 1024),
                         [](const testing::TestParamInfo<int>& row) {
                             // Names each instance after its count, e.g. "256_channels".
                             return std::to_string(row.param) + "_channels";
                         });

}  // namespace
