// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/core/batch/batch_fixture.h"
#include "tests/support/mp3_probe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double DbOf(double amplitude)
{
    return 20 * std::log10(amplitude / std::sqrt(2.0));  // RMS of a sine
}

struct ConversionCase {
    const char* name;
    int sourceRate;
    std::vector<Tone> source;  // one tone per channel
    std::int16_t freq;
    std::int16_t channelMode;
    std::int16_t bits;
    int expectedRate;
    int expectedChannels;
    int expectedKbps;
    bool tagged;  // LAME writes no tag where it does not fit into one frame
    std::vector<double> expectedAmplitudes;  // of the 1 kHz tone, per output channel
};

class Conversion : public BatchFixture, public testing::WithParamInterface<ConversionCase> {};

// What a real decoder hears: rate, channels, bit rate, exact length where tagged, and the 1 kHz tone of
// each channel at its level.
TEST_P(Conversion, ProducesTheConfiguredMp3)
{
    const ConversionCase& c = GetParam();
    g_encoderSettings.Freq = c.freq;
    g_encoderSettings.LameChannel = c.channelMode;
    g_encoderSettings.LameBits = c.bits;
    constexpr double kSeconds = 2.0;
    const QString source = Source(QStringLiteral("tone.wav"), c.sourceRate, c.source, kSeconds);

    Run({TaskFor(source)});
    ASSERT_EQ(m_observer.DoneCount(), 1) << LogTexts().join(u'\n').toStdString();

    const QString mp3 = OutPath(QStringLiteral("tone.mp3"));
    const DecodedMp3 decoded = DecodeMp3(mp3);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.rate, c.expectedRate);
    EXPECT_EQ(decoded.channels, c.expectedChannels);
    EXPECT_EQ(Mp3BitrateKbps(mp3), c.expectedKbps);
    EXPECT_EQ(HasInfoTag(mp3), c.tagged);
    if (c.tagged) {
        const long long expectedFrames = std::llround(kSeconds * c.expectedRate);
        EXPECT_NEAR(decoded.Frames(), expectedFrames, c.expectedRate == c.sourceRate ? 0 : 2);
    }

    ASSERT_EQ(c.expectedAmplitudes.size(), static_cast<std::size_t>(c.expectedChannels));
    for (int ch = 0; ch < decoded.channels; ++ch)
        EXPECT_NEAR(decoded.LevelDb(ch), DbOf(c.expectedAmplitudes[static_cast<std::size_t>(ch)]), 1.5)
            << "channel " << ch;

    // Two channels are plain stereo in every frame, never joint stereo.
    const std::vector<FrameMode> modes = Mp3FrameModes(mp3);
    ASSERT_FALSE(modes.empty());
    const FrameMode expectedMode = c.expectedChannels == 2 ? FrameMode::kStereo : FrameMode::kMono;
    EXPECT_EQ(std::count(modes.begin(), modes.end(), expectedMode), std::ssize(modes));
}

const Tone kLoud{1000, 0.5};
const Tone kSoft{1000, 0.2};

INSTANTIATE_TEST_SUITE_P(
    Settings, Conversion,
    testing::Values(
        ConversionCase{"automatic_cd_stereo", 44100, {kLoud, kSoft}, 0, 0, 11, 44100, 2, 128, true, {0.5, 0.2}},
        ConversionCase{"automatic_48k_becomes_44k", 48000, {kLoud, kSoft}, 0, 0, 11, 44100, 2, 128, true, {0.5, 0.2}},
        ConversionCase{"automatic_mono_22k", 22050, {kLoud}, 0, 0, 11, 22050, 1, 128, true, {0.5}},
        // A down-mix averages the channels.
        ConversionCase{"forced_mono_22050", 44100, {kLoud, kSoft}, 5, 1, 11, 22050, 1, 128, true, {0.35}},
        ConversionCase{"forced_stereo_from_mono", 44100, {kLoud}, 0, 2, 11, 44100, 2, 128, true, {0.5, 0.5}},
        ConversionCase{"six_channels_become_stereo",
                       48000,
                       {kSoft, kSoft, kSoft, kSoft, kSoft, kSoft},
                       0,
                       0,
                       11,
                       44100,
                       2,
                       128,
                       true,
                       {0.2, 0.2}},
        // Every rate of the table. The lowest need a low sample rate; below 112 kbit/s LAME lowers the rate of a
        // CD source to suit the bit rate.
        ConversionCase{"bit_rate_8_at_8k", 8000, {kLoud}, 0, 0, 0, 8000, 1, 8, false, {0.5}},
        ConversionCase{"bit_rate_16_at_8k", 8000, {kLoud}, 0, 0, 1, 8000, 1, 16, false, {0.5}},
        ConversionCase{"bit_rate_24_at_8k", 8000, {kLoud}, 0, 0, 2, 8000, 1, 24, true, {0.5}},
        ConversionCase{"bit_rate_32", 44100, {kLoud, kSoft}, 0, 0, 3, 16000, 2, 32, false, {0.5, 0.2}},
        ConversionCase{"bit_rate_40", 44100, {kLoud, kSoft}, 0, 0, 4, 16000, 2, 40, true, {0.5, 0.2}},
        ConversionCase{"bit_rate_48", 44100, {kLoud, kSoft}, 0, 0, 5, 22050, 2, 48, false, {0.5, 0.2}},
        ConversionCase{"bit_rate_56", 44100, {kLoud, kSoft}, 0, 0, 6, 24000, 2, 56, false, {0.5, 0.2}},
        ConversionCase{"bit_rate_64", 44100, {kLoud, kSoft}, 0, 0, 7, 24000, 2, 64, true, {0.5, 0.2}},
        ConversionCase{"bit_rate_80", 44100, {kLoud, kSoft}, 0, 0, 8, 32000, 2, 80, true, {0.5, 0.2}},
        ConversionCase{"bit_rate_96", 44100, {kLoud, kSoft}, 0, 0, 9, 32000, 2, 96, true, {0.5, 0.2}},
        ConversionCase{"bit_rate_112", 44100, {kLoud, kSoft}, 0, 0, 10, 44100, 2, 112, true, {0.5, 0.2}},
        ConversionCase{"bit_rate_160", 44100, {kLoud, kSoft}, 0, 0, 12, 44100, 2, 160, true, {0.5, 0.2}},
        ConversionCase{"bit_rate_192", 44100, {kLoud, kSoft}, 0, 0, 13, 44100, 2, 192, true, {0.5, 0.2}},
        ConversionCase{"bit_rate_224", 44100, {kLoud, kSoft}, 0, 0, 14, 44100, 2, 224, true, {0.5, 0.2}},
        ConversionCase{"bit_rate_256", 44100, {kLoud, kSoft}, 0, 0, 15, 44100, 2, 256, true, {0.5, 0.2}},
        ConversionCase{"bit_rate_320", 44100, {kLoud, kSoft}, 0, 0, 16, 44100, 2, 320, true, {0.5, 0.2}},
        // Below 14 kHz libsox refuses the 7 kHz lowpass, which is left out without a word.
        ConversionCase{"lowpass_left_out_at_11025", 44100, {kLoud, kSoft}, 2, 0, 7, 11025, 2, 64, true, {0.5, 0.2}}),
    [](const testing::TestParamInfo<ConversionCase>& row) { return std::string(row.param.name); });

struct FilterCase {
    const char* name;
    double hz;
    double cutoffHz;
    bool lowpass;
    std::int16_t freq = 0;  // output rate index; automatic keeps the source's 44,100 Hz
};

// A two-pole Butterworth section made digital by the bilinear transform attenuates by
// 10 log10(1 + r^4), r being the ratio of the pre-warped frequencies.
double TwoPoleAttenuationDb(const FilterCase& c, double rate)
{
    const double warped = std::tan(std::numbers::pi * c.hz / rate);
    const double cutoff = std::tan(std::numbers::pi * c.cutoffHz / rate);
    const double r = c.lowpass ? warped / cutoff : cutoff / warped;
    return 10 * std::log10(1 + std::pow(r, 4));
}

class Filters : public BatchFixture, public testing::WithParamInterface<FilterCase> {};

TEST_P(Filters, AttenuateAsTwoPoleFilters)
{
    const FilterCase& c = GetParam();
    constexpr double kAmplitude = 0.5;
    g_encoderSettings.Freq = c.freq;
    const std::uint32_t rate = OutputRateFor(44100);
    Run({TaskFor(Source(QStringLiteral("f.wav"), 44100, {{c.hz, kAmplitude}}, 2.0))});
    ASSERT_EQ(m_observer.DoneCount(), 1);
    const DecodedMp3 decoded = DecodeMp3(OutPath(QStringLiteral("f.mp3")));
    ASSERT_TRUE(decoded.ok);
    ASSERT_EQ(decoded.rate, static_cast<int>(rate));
    // Both filters act on every tone, at the output rate; the other one's share is tiny but counted.
    const double expected =
        TwoPoleAttenuationDb(c, rate) + TwoPoleAttenuationDb({"", c.hz, c.lowpass ? 100.0 : 7000.0, !c.lowpass}, rate);
    EXPECT_NEAR(DbOf(kAmplitude) - decoded.LevelDb(0), expected, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Tones, Filters,
                         testing::Values(FilterCase{"passband_1k", 1000, 7000, true},
                                         FilterCase{"above_lowpass_12k", 12000, 7000, true},
                                         // The lowpass runs after the rate change: at 44,100 Hz it would take
                                         // 6.6 dB less off this tone.
                                         FilterCase{"above_lowpass_9k_at_22050", 9000, 7000, true, 5},
                                         FilterCase{"below_highpass_30", 30, 100, false}),
                         [](const testing::TestParamInfo<FilterCase>& row) { return std::string(row.param.name); });

struct ProcessingCase {
    const char* name;
    double hz;
    double amplitude;
    std::int16_t processing;
};

class Processing : public BatchFixture, public testing::WithParamInterface<ProcessingCase> {};

// Full quality keeps every tone and every bit, down to a signal far below the voice chain's 10-bit floor;
// voice takes the designed band off, as its two filters do.
TEST_P(Processing, KeepsTheBandOrTakesTheDesignedOneOff)
{
    const ProcessingCase& c = GetParam();
    g_encoderSettings.Processing = c.processing;
    g_encoderSettings.LameBits = 16;  // 320 kbit/s: the encoder's own lowpass lies above every tone here
    Run({TaskFor(Source(QStringLiteral("p.wav"), 44100, {{c.hz, c.amplitude}}, 2.0))});
    ASSERT_EQ(m_observer.DoneCount(), 1);
    const DecodedMp3 decoded = DecodeMp3(OutPath(QStringLiteral("p.mp3")));
    ASSERT_TRUE(decoded.ok);
    double expected = 0;
    if (c.processing == kProcessingVoice) {
        for (const FilterCase& filter : {FilterCase{"", c.hz, 7000, true}, FilterCase{"", c.hz, 100, false}})
            expected += TwoPoleAttenuationDb(filter, 44100);
    }
    EXPECT_NEAR(DbOf(c.amplitude) - decoded.LevelDb(0), expected, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Choices, Processing,
                         testing::Values(ProcessingCase{"full_50", 50, 0.5, kProcessingFullQuality},
                                         ProcessingCase{"full_1k", 1000, 0.5, kProcessingFullQuality},
                                         ProcessingCase{"full_10k", 10000, 0.5, kProcessingFullQuality},
                                         ProcessingCase{"full_15k", 15000, 0.5, kProcessingFullQuality},
                                         // -70 dBFS: under a tenth of the voice chain's last kept bit, yet kept whole.
                                         ProcessingCase{"full_quiet_1k", 1000, 0.0003, kProcessingFullQuality},
                                         ProcessingCase{"voice_50", 50, 0.5, kProcessingVoice},
                                         ProcessingCase{"voice_1k", 1000, 0.5, kProcessingVoice},
                                         ProcessingCase{"voice_10k", 10000, 0.5, kProcessingVoice},
                                         ProcessingCase{"voice_15k", 15000, 0.5, kProcessingVoice}),
                         [](const testing::TestParamInfo<ProcessingCase>& row) { return std::string(row.param.name); });

}  // namespace
