// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/batch_state.h"
#include "core/engine/conversion_task.h"
#include "core/settings/encoder_settings.h"

#include "tests/support/mp3_probe.h"
#include "tests/support/recording_observer.h"
#include "tests/support/wav_fixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

constexpr int kRate = 8000;
constexpr double kAmplitude = 0.5;
constexpr auto kBound = std::chrono::seconds(60);

// The whole pipeline, reader, effects and encoder, on one source with far more channels than a block of
// 4096 frames leaves room for in the ring. The test bounds its own wait: a conversion still running at the
// bound is stopped as Cancel stops it, so that a hang fails here instead of stopping the suite.
class ManyChannelSource : public testing::Test {
protected:
    ManyChannelSource() { m_state.m_bRunning.Set(true); }

    // One second at kRate, down-mixed to stereo at the same rate.
    CConversionTask TaskFor(std::uint32_t channels) const
    {
        CConversionTask task;
        task.m_strSource = m_dir.filePath(QStringLiteral("many.wav"));
        task.m_nSourceType = kSourceTypeWav;
        task.m_nSourceRate = kRate;
        task.m_nSourceChannels = channels;
        task.m_strDest = m_dir.filePath(QStringLiteral("many.mp3"));
        task.m_nOutputType = kOutputTypeMp3;
        task.m_nTargetRate = kRate;
        task.m_nTargetChannels = 2;
        task.m_nTotalSamples = 2 * kRate;
        task.m_nBitrateKbps = 64;  // the most an 8000 Hz MP3 carries
        return task;
    }

    QTemporaryDir m_dir;
    RecordedBatchState m_state;
};

class ManyChannels : public ManyChannelSource, public testing::WithParamInterface<int> {};

TEST_P(ManyChannels, ConvertToTheEndDownMixedToStereo)
{
    const auto channels = static_cast<std::uint32_t>(GetParam());
    CConversionTask task = TaskFor(channels);
    WriteToneFile(task.m_strSource, kRate, std::vector<Tone>(channels, Tone{440, kAmplitude}), 1.0);

    int result = -1;
    std::atomic<bool> finished{false};
    std::thread converter([&] {
        CPipeline pipeline(m_state, kSampleRingSize);
        pipeline.BeginFile(task);
        result = task.Convert(pipeline);
        // The effects thread starts the encoder thread, so it is waited for first.
        CPipelineState& state = pipeline.State();
        for (platform::WorkerThreadSlot* slot : {&state.m_pEffectsThread, &state.m_pEncoderThread})
            if (const auto thread = slot->Get())
                thread->Wait(UINT32_MAX);
        finished.store(true);
    });
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    while (!finished.load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool ended = finished.load();
    if (!ended)
        m_state.m_bRunning.Set(false);
    converter.join();
    ASSERT_TRUE(ended) << channels << " channels still converting after " << kBound.count() << " s";

    EXPECT_EQ(result, 1);
    EXPECT_TRUE(m_state.IsRunning()) << "a stage failed";
    EXPECT_TRUE(m_state.LogLines().empty()) << m_state.LogLines().front().text.toStdString();
    const DecodedMp3 decoded = DecodeMp3(task.m_strDest);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.rate, kRate);
    EXPECT_EQ(decoded.channels, 2);
    EXPECT_EQ(decoded.Frames(), kRate) << "every frame of the source";
    // Every source channel carries the same tone, so any down-mix hears it at the source's level.
    const double expectedDb = 20 * std::log10(kAmplitude / std::sqrt(2.0));
    for (int ch = 0; ch < 2; ++ch)
        EXPECT_NEAR(decoded.LevelDb(ch), expectedDb, 1.5) << "channel " << ch;
}

// From 256 channels on, a block of 4096 frames no longer fits the ring at all; 1,024 is the most
// libsndfile opens.
INSTANTIATE_TEST_SUITE_P(Counts, ManyChannels, testing::Values(256, 300, 512, 1024),
                         [](const testing::TestParamInfo<int>& row) {
                             return std::to_string(row.param) + "_channels";
                         });

// libsox hands its input effect at most one buffer of 8,192 samples at a time; a frame larger than that
// would read as the end of the data, so the chain is refused with the effects error instead.
TEST_F(ManyChannelSource, FrameLargerThanTheChainBufferFailsWithTheEffectsError)
{
    CConversionTask task = TaskFor(65536);
    CPipeline pipeline(m_state, kSampleRingSize);
    pipeline.BeginFile(task);
    EXPECT_EQ(task.RunEffects(pipeline), 0);
    EXPECT_FALSE(m_state.IsRunning());
    EXPECT_FALSE(task.m_bProcessing.IsSet());
    EXPECT_EQ(pipeline.State().m_pEncoderThread.Get(), nullptr);
    const std::vector<RecordingObserver::LogLine> expected{
        {QStringLiteral("An error occurred while processing audio data"), kLogError}};
    EXPECT_EQ(m_state.LogLines(), expected);
}

}  // namespace
