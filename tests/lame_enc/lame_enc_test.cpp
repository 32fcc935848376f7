// SPDX-License-Identifier: GPL-3.0-or-later

#include "lame_enc/lame_entries.h"

#include "tests/support/mp3_probe.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>

namespace {

// The layout callers of lame_enc have always filled, field by field.
static_assert(offsetof(BE_CONFIG, dwStructSize) == 8);
static_assert(offsetof(BE_CONFIG, dwSampleRate) == 12);
static_assert(offsetof(BE_CONFIG, nMode) == 20);
static_assert(offsetof(BE_CONFIG, dwBitrate) == 24);
static_assert(offsetof(BE_CONFIG, nPreset) == 32);
static_assert(offsetof(BE_CONFIG, dwMpegVersion) == 36);
static_assert(offsetof(BE_CONFIG, bWriteVBRHeader) == 64);
static_assert(offsetof(BE_CONFIG, bEnableVBR) == 68);
static_assert(offsetof(BE_CONFIG, bNoRes) == 84);
static_assert(offsetof(BE_CONFIG, nQuality) == 92);
// An odd total of 331 bytes, with four-byte fields inside, means the record has no alignment
// padding, so an offset or size change here would break callers that fill it field by field.
static_assert(sizeof(BE_CONFIG) == 331);

// Builds a valid LAME-form record with constant bit rate; zero-initialising leaves every other
// field 0, including dwReSampleRate and bEnableVBR, which tests change afterwards.
BE_CONFIG MakeConfig(int32_t nMode, uint32_t nSampleRate, uint32_t nKbps)
{
    BE_CONFIG config{};
    config.dwConfig = BE_CONFIG_LAME;
    config.dwStructVersion = CURRENT_STRUCT_VERSION;
    config.dwStructSize = CURRENT_STRUCT_SIZE;
    config.dwSampleRate = nSampleRate;
    config.nMode = nMode;
    config.dwBitrate = nKbps;
    config.nPreset = LQP_NOPRESET;
    config.dwMpegVersion = MPEG1;
    config.bWriteVBRHeader = 1;
    config.bNoRes = 1;
    // The low byte is 9 and the high byte is its complement: (255 - 9) * 256 + 9 = 63497, which is
    // 0xF609.
    config.nQuality = (255 - 9) * 256 + 9;
    return config;
}

// Gives each instantiated case its szName as the test name, so names must be unique and made only
// of letters, digits and underscores.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& row)
{
    return row.param.szName;
}

// Later leaves the closed stream untagged, for the caller to tag by its handle.
enum class TagWriter { InfoTag, VBRHeaderByPath, Later };

// A 2 s tone at 44100 Hz gives 88200 frames per channel, and at 8000 Hz gives 16000.
constexpr double kToneHz = 1000.0;
constexpr double kSeconds = 2.0;
// Distinct levels per channel (of full scale) so that a lost or swapped channel shows.
constexpr double kLevels[2] = {0.5, 0.25};

// The module and its resolved entries are shared by every test in the suite, while each test gets
// its own temporary folder for the files it writes.
class LameEncTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // RTLD_NOW binds every symbol at load, so an unresolved dependency fails here rather than
        // at the first call into the module.
        s_pModule = dlopen(LAME_ENC_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(s_pModule, nullptr) << dlerror();
        // Reached the way the encoder stage reaches it: by path and by name.
        s_lame = ResolveLameEntries([](const char* name) { return dlsym(s_pModule, name); });
        ASSERT_TRUE(s_lame.HasAll()) << "an entry is missing from " << LAME_ENC_MODULE;
    }

    static void TearDownTestSuite()
    {
        if (s_pModule != nullptr) {
            dlclose(s_pModule);
            s_pModule = nullptr;
        }
    }

    void SetUp() override
    {
        // A failed assertion in SetUpTestSuite does not stop the tests, so each test checks an
        // entry again here and fails rather than calling through a null pointer.
        ASSERT_NE(s_lame.beWriteInfoTag, nullptr);
        std::string pattern = testing::TempDir() + "lame_enc_XXXXXX";
        // mkdtemp overwrites the XXXXXX in the buffer, so after this call pattern holds the folder
        // it created.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }

    // Removes the folder and every MP3 a test wrote into it.
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string PathOf(const char* szName) const { return (m_dir / szName).string(); }

    // Drives the module as the encoder stage does: whole chunks, a short last piece, a final
    // empty chunk, flush, close, then the tag into the closed file.
    static void EncodeTone(const BE_CONFIG& config, const std::string& path, TagWriter tagWriter,
                           HBE_STREAM* pClosed = nullptr)
    {
        // Mono is the only mode fed one channel; every other mode gets two buffers.
        const int nChannels = config.nMode == BE_MP3_MODE_MONO ? 1 : 2;
        const auto nFrames = static_cast<std::size_t>(kSeconds * config.dwSampleRate);
        std::vector<float> channels[2];
        for (int c = 0; c < nChannels; ++c) {
            channels[c].resize(nFrames);
            for (std::size_t i = 0; i < nFrames; ++i) {
                // Samples are floats on the 16-bit scale, so the left peak is 0.5 * 32768 = 16384
                // and the right peak is 8192.
                channels[c][i] = static_cast<float>(
                    kLevels[c] * 32768.0 *
                    std::sin(2 * std::numbers::pi * kToneHz * static_cast<double>(i) / config.dwSampleRate));
            }
        }

        uint32_t nChunk = 0;
        uint32_t nBufferSize = 0;
        HBE_STREAM hStream = 0;
        ASSERT_EQ(s_lame.beInitStream(&config, &nChunk, &nBufferSize, &hStream), BE_ERR_SUCCESSFUL);
        // nChunk counts samples across all channels, so it must split evenly into a per-channel
        // count.
        ASSERT_EQ(nChunk % static_cast<uint32_t>(nChannels), 0u);
        // Exactly B bytes, so that any overflow is an address-sanitizer error.
        std::vector<uint8_t> output(nBufferSize);
        std::ofstream file(path, std::ios::binary);
        const auto write = [&](uint32_t nBytes) {
            ASSERT_LE(nBytes, nBufferSize);
            file.write(reinterpret_cast<const char*>(output.data()), nBytes);
        };

        // The loop sends full chunks, then the remainder (for example 88200 frames in chunks of
        // 1152 leave a piece of 648), then one call with zero samples once nDone reaches nFrames,
        // and only after that call does it stop.
        const std::size_t nPerChunk = nChunk / static_cast<uint32_t>(nChannels);
        for (std::size_t nDone = 0;;) {
            const auto nSamples = static_cast<uint32_t>(std::min(nPerChunk, nFrames - nDone));
            uint32_t nBytes = 0;
            // For mono the right pointer is null; for stereo both pointers advance by the frames
            // already sent.
            ASSERT_EQ(s_lame.beEncodeChunkFloatS16NI(hStream, nSamples, channels[0].data() + nDone,
                                                     nChannels == 2 ? channels[1].data() + nDone : nullptr,
                                                     output.data(), &nBytes),
                      BE_ERR_SUCCESSFUL);
            // An ASSERT inside the lambda only returns from the lambda, so this wrapper stops
            // EncodeTone as well when a write was too large.
            ASSERT_NO_FATAL_FAILURE(write(nBytes));
            nDone += nSamples;
            if (nSamples == 0) {
                break;
            }
        }
        uint32_t nBytes = 0;
        // The flush writes the encoder's remaining frames into the same B-byte buffer, and write
        // checks that size again.
        ASSERT_EQ(s_lame.beDeinitStream(hStream, output.data(), &nBytes), BE_ERR_SUCCESSFUL);
        ASSERT_NO_FATAL_FAILURE(write(nBytes));
        ASSERT_EQ(s_lame.beCloseStream(hStream), BE_ERR_SUCCESSFUL);
        file.close();
        // Testing the stream after close() catches a failed write or close of the file.
        ASSERT_TRUE(file);

        // The caller gets the closed handle back and tags the file itself; pClosed must be
        // non-null for this choice.
        if (tagWriter == TagWriter::Later) {
            *pClosed = hStream;
            return;
        }
        // beWriteInfoTag is given the handle, while beWriteVBRHeader is given only the path, so
        // the module has to find the closed stream from the file name.
        const BE_ERR nTagResult = tagWriter == TagWriter::InfoTag ? s_lame.beWriteInfoTag(hStream, path.c_str())
                                                                  : s_lame.beWriteVBRHeader(path.c_str());
        ASSERT_EQ(nTagResult, BE_ERR_SUCCESSFUL);
    }

    // The handle stays open until TearDownTestSuite, and every pointer in s_lame depends on it.
    static inline void* s_pModule = nullptr;
    static inline LameEntries s_lame;
    std::filesystem::path m_dir;
};

// A case names the input record and the tag writer, plus what the decoded file must show: rate,
// bit rate, the mode every frame carries, and whether the tag fits so the length is exact.
struct EncodeCase {
    const char* szName;
    int32_t nMode;
    uint32_t nSampleRate;
    // 0 leaves the output rate to the module; the cases with 0 expect either the input rate or a
    // rate lowered for a small bit rate.
    uint32_t nReSampleRate;
    uint32_t nKbps;
    TagWriter tagWriter;
    int nExpectedRate;
    int nExpectedKbps;
    bool bTagFits;
    FrameMode expectedFrameMode;
};

// Lets GoogleTest print a failing case by its name instead of by its raw bytes.
void PrintTo(const EncodeCase& row, std::ostream* pStream)
{
    *pStream << row.szName;
}

class LameEncEncodeTest : public LameEncTest, public testing::WithParamInterface<EncodeCase> {};

TEST_P(LameEncEncodeTest, DecodesToTheToneAtTheRecordsFormat)
{
    const EncodeCase& row = GetParam();
    BE_CONFIG config = MakeConfig(row.nMode, row.nSampleRate, row.nKbps);
    config.dwReSampleRate = row.nReSampleRate;
    const std::string path = PathOf("tone.mp3");
    ASSERT_NO_FATAL_FAILURE(EncodeTone(config, path, row.tagWriter));

    const int nChannels = row.nMode == BE_MP3_MODE_MONO ? 1 : 2;
    // mpg123 reads the Info tag and drops LAME's encoder delay and padding, as players do.
    const QString mp3 = QString::fromStdString(path);
    const DecodedMp3 decoded = DecodeMp3(mp3);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.rate, row.nExpectedRate);
    EXPECT_EQ(decoded.channels, nChannels);
    EXPECT_EQ(Mp3BitrateKbps(mp3), row.nExpectedKbps);

    // With the tag read, 2 s at 22050 Hz must decode to 44100 frames, give or take 2.
    const auto dFrames = static_cast<double>(decoded.Frames());
    const double dExpectedFrames = kSeconds * row.nExpectedRate;
    if (row.bTagFits) {
        EXPECT_NEAR(dFrames, dExpectedFrames, 2.0);
    } else {
        // Without the tag a decoder also plays LAME's delay and padding: a few 576-sample frames.
        EXPECT_GT(dFrames, dExpectedFrames);
        // The extra frames are bounded by four 576-sample frames: at 8000 Hz the count must lie in
        // (16000, 18304].
        EXPECT_LE(dFrames, dExpectedFrames + 4 * 576);
    }
    for (int c = 0; c < nChannels; ++c) {
        // A sine's RMS is its peak over √2, so the left channel expects 20·log10(0.5/√2) ≈ -9.03
        // dB and the right ≈ -15.05 dB.
        const double dExpectedDb = 20 * std::log10(kLevels[c] / std::numbers::sqrt2);
        EXPECT_NEAR(decoded.LevelDb(c, kSeconds / 4), dExpectedDb, 1.0) << "channel " << c;
    }
    // The record's mode is every frame's mode, the Info tag's frame included.
    const std::vector<FrameMode> modes = Mp3FrameModes(mp3);
    ASSERT_FALSE(modes.empty());
    // The count of matching frames equals the number of frames only when every frame, the tag
    // frame included, has the expected mode.
    EXPECT_EQ(std::count(modes.begin(), modes.end(), row.expectedFrameMode), std::ssize(modes));
}

// LAME picks the output rate and with it the MPEG version (MPEG-1 from 32 kHz, MPEG-2 from
// 16 kHz, MPEG-2.5 below), and takes the nearest bit rate that version allows. Its Info tag
// must fit in one frame of the stream's bit rate, which frames of 8 kbit/s at 8 kHz cannot hold.
INSTANTIATE_TEST_SUITE_P(Formats, LameEncEncodeTest,
                         testing::Values(EncodeCase{"Mono44100At128", BE_MP3_MODE_MONO, 44100, 0, 128,
                                                    TagWriter::InfoTag, 44100, 128, true, FrameMode::kMono},
                                         EncodeCase{"Stereo44100At320", BE_MP3_MODE_STEREO, 44100, 0, 320,
                                                    TagWriter::InfoTag, 44100, 320, true, FrameMode::kStereo},
                                         EncodeCase{"JointStereo22050At128", BE_MP3_MODE_JSTEREO, 22050, 0, 128,
                                                    TagWriter::VBRHeaderByPath, 22050, 128, true,
                                                    FrameMode::kJointStereo},
                                         EncodeCase{"Stereo8000At320", BE_MP3_MODE_STEREO, 8000, 0, 320,
                                                    TagWriter::VBRHeaderByPath, 8000, 64, true, FrameMode::kStereo},
                                         EncodeCase{"Mono44100ResampledTo22050", BE_MP3_MODE_MONO, 44100, 22050, 64,
                                                    TagWriter::InfoTag, 22050, 64, true, FrameMode::kMono},
                                         EncodeCase{"Stereo8000ResampledTo48000", BE_MP3_MODE_STEREO, 8000, 48000, 320,
                                                    TagWriter::InfoTag, 48000, 320, true, FrameMode::kStereo},
                                         EncodeCase{"Stereo44100At8", BE_MP3_MODE_STEREO, 44100, 0, 8,
                                                    TagWriter::InfoTag, 8000, 8, false, FrameMode::kStereo},
                                         EncodeCase{"Mono22050At8", BE_MP3_MODE_MONO, 22050, 0, 8,
                                                    TagWriter::VBRHeaderByPath, 8000, 8, false, FrameMode::kMono}),
                         CaseName<EncodeCase>);

// Each case applies one change to an otherwise valid stereo 44100 Hz, 128 kbit/s record and names
// the error beInitStream must return for it.
struct RefusedCase {
    const char* szName;
    void (*mutate)(BE_CONFIG&);
    BE_ERR nExpected;
};

void PrintTo(const RefusedCase& row, std::ostream* pStream)
{
    *pStream << row.szName;
}

class LameEncRefusedTest : public LameEncTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(LameEncRefusedTest, RefusesTheRecord)
{
    BE_CONFIG config = MakeConfig(BE_MP3_MODE_STEREO, 44100, 128);
    GetParam().mutate(config);
    uint32_t nChunk = 0;
    uint32_t nBufferSize = 0;
    HBE_STREAM hStream = 0;
    EXPECT_EQ(s_lame.beInitStream(&config, &nChunk, &nBufferSize, &hStream), GetParam().nExpected);
    // A refused record must leave the output handle at 0, so a caller never receives a stream to
    // close.
    EXPECT_EQ(hStream, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Records, LameEncRefusedTest,
    testing::Values(
        RefusedCase{"BladeEncForm", [](BE_CONFIG& c) { c.dwConfig = 0; }, BE_ERR_INVALID_FORMAT},
        RefusedCase{"OlderRecordSize", [](BE_CONFIG& c) { c.dwStructSize = 327; }, BE_ERR_INVALID_FORMAT_PARAMETERS},
        RefusedCase{"UnknownVersion", [](BE_CONFIG& c) { c.dwStructVersion = 2; }, BE_ERR_INVALID_FORMAT_PARAMETERS},
        RefusedCase{"VariableBitRate", [](BE_CONFIG& c) { c.bEnableVBR = 1; }, BE_ERR_INVALID_FORMAT_PARAMETERS},
        RefusedCase{"DualChannel", [](BE_CONFIG& c) { c.nMode = BE_MP3_MODE_DUALCHANNEL; },
                    BE_ERR_INVALID_FORMAT_PARAMETERS},
        RefusedCase{"NoInputRate", [](BE_CONFIG& c) { c.dwSampleRate = 0; }, BE_ERR_INVALID_FORMAT_PARAMETERS},
        RefusedCase{"OutputRateMpegLacks", [](BE_CONFIG& c) { c.dwReSampleRate = 44000; },
                    BE_ERR_INVALID_FORMAT_PARAMETERS}),
    CaseName<RefusedCase>);

// The nReal fields are what beStreamFormat must report after beInitStream has adjusted the
// requested rate and bit rate.
struct StreamFormatCase {
    const char* szName;
    int32_t nMode;
    uint32_t nSampleRate;
    uint32_t nKbps;
    uint32_t nRealSampleRate;
    uint32_t nRealKbps;
};

class LameEncStreamFormatTest : public LameEncTest, public testing::WithParamInterface<StreamFormatCase> {};

// What the MP3 really gets: LAME keeps a bit rate its MPEG version allows and resamples for a low one.
TEST_P(LameEncStreamFormatTest, TellsTheRateAndBitRateTheMp3Gets)
{
    const StreamFormatCase& c = GetParam();
    const BE_CONFIG config = MakeConfig(c.nMode, c.nSampleRate, c.nKbps);
    uint32_t nSamples = 0;
    uint32_t nBufferSize = 0;
    HBE_STREAM stream = 0;
    ASSERT_EQ(s_lame.beInitStream(&config, &nSamples, &nBufferSize, &stream), BE_ERR_SUCCESSFUL);
    uint32_t nRate = 0;
    uint32_t nKbps = 0;
    EXPECT_EQ(s_lame.beStreamFormat(stream, &nRate, &nKbps), BE_ERR_SUCCESSFUL);
    EXPECT_EQ(nRate, c.nRealSampleRate);
    EXPECT_EQ(nKbps, c.nRealKbps);
    EXPECT_EQ(s_lame.beCloseStream(stream), BE_ERR_SUCCESSFUL);
    // Once the stream is closed, its handle is unknown to the module, so even a query is refused.
    EXPECT_EQ(s_lame.beStreamFormat(stream, &nRate, &nKbps), BE_ERR_INVALID_HANDLE);
}

INSTANTIATE_TEST_SUITE_P(
    Records, LameEncStreamFormatTest,
    testing::Values(StreamFormatCase{"as_chosen", BE_MP3_MODE_STEREO, 44100, 128, 44100, 128},
                    StreamFormatCase{"bit_rate_beyond_its_rate", BE_MP3_MODE_STEREO, 8000, 320, 8000, 64},
                    StreamFormatCase{"rate_beyond_its_bit_rate", BE_MP3_MODE_STEREO, 44100, 8, 8000, 8},
                    StreamFormatCase{"mono_mpeg2_ceiling", BE_MP3_MODE_MONO, 22050, 320, 22050, 160}),
    CaseName<StreamFormatCase>);

TEST_F(LameEncTest, RefusesChunksItCannotEncodeFaithfully)
{
    const BE_CONFIG config = MakeConfig(BE_MP3_MODE_STEREO, 44100, 320);
    uint32_t nChunk = 0;
    uint32_t nBufferSize = 0;
    HBE_STREAM hStream = 0;
    ASSERT_EQ(s_lame.beInitStream(&config, &nChunk, &nBufferSize, &hStream), BE_ERR_SUCCESSFUL);
    // The stream is stereo, so the largest chunk per channel is half of nChunk.
    const uint32_t nPerChannel = nChunk / 2;
    // One sample more per channel than the chunk allows, so that the first call asks for more than
    // the output buffer is sized for.
    std::vector<float> left(nPerChannel + 1);
    std::vector<float> right(nPerChannel + 1);
    std::vector<uint8_t> output(nBufferSize);
    // Starting at 1 lets the check that follows prove that a refused call sets the byte count to
    // 0.
    uint32_t nBytes = 1;

    EXPECT_EQ(
        s_lame.beEncodeChunkFloatS16NI(hStream, nPerChannel + 1, left.data(), right.data(), output.data(), &nBytes),
        BE_ERR_BUFFER_TOO_SMALL);
    EXPECT_EQ(nBytes, 0u);
    // A stereo stream given only a left channel is refused rather than encoded from one buffer.
    EXPECT_EQ(s_lame.beEncodeChunkFloatS16NI(hStream, nPerChannel, left.data(), nullptr, output.data(), &nBytes),
              BE_ERR_INVALID_FORMAT_PARAMETERS);
    // Exactly nChunk/2 samples per channel is the largest chunk the stream accepts.
    EXPECT_EQ(s_lame.beEncodeChunkFloatS16NI(hStream, nPerChannel, left.data(), right.data(), output.data(), &nBytes),
              BE_ERR_SUCCESSFUL);
    EXPECT_LE(nBytes, nBufferSize);
    EXPECT_EQ(s_lame.beCloseStream(hStream), BE_ERR_SUCCESSFUL);
}

TEST_F(LameEncTest, TagsAClosedStreamOnceThenForgetsIt)
{
    const BE_CONFIG config = MakeConfig(BE_MP3_MODE_MONO, 22050, 64);
    const std::string path = PathOf("once.mp3");
    ASSERT_NO_FATAL_FAILURE(EncodeTone(config, path, TagWriter::VBRHeaderByPath));
    // The successful tag in EncodeTone already used up the stream, so a second tag for the same
    // path finds no stream.
    EXPECT_EQ(s_lame.beWriteVBRHeader(path.c_str()), BE_ERR_INVALID_HANDLE);

    // Closed after some chunks without a flush, as the encoder stage does when encoding fails.
    uint32_t nChunk = 0;
    uint32_t nBufferSize = 0;
    HBE_STREAM hStream = 0;
    ASSERT_EQ(s_lame.beInitStream(&config, &nChunk, &nBufferSize, &hStream), BE_ERR_SUCCESSFUL);
    std::vector<float> silence(nChunk);
    std::vector<uint8_t> output(nBufferSize);
    uint32_t nBytes = 0;
    // The stream is mono, so a whole nChunk goes to the one channel; the output is discarded
    // because no file is written.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(s_lame.beEncodeChunkFloatS16NI(hStream, nChunk, silence.data(), nullptr, output.data(), &nBytes),
                  BE_ERR_SUCCESSFUL);
    }
    ASSERT_EQ(s_lame.beCloseStream(hStream), BE_ERR_SUCCESSFUL);
    // After beCloseStream the handle is gone, so neither a flush nor a second close is accepted.
    EXPECT_EQ(s_lame.beDeinitStream(hStream, output.data(), &nBytes), BE_ERR_INVALID_HANDLE);
    EXPECT_EQ(s_lame.beCloseStream(hStream), BE_ERR_INVALID_HANDLE);

    const std::string missing = PathOf("missing.mp3");
    // A path that does not exist is refused as a parameter error, and the call must not create the
    // file.
    EXPECT_EQ(s_lame.beWriteInfoTag(hStream, missing.c_str()), BE_ERR_INVALID_FORMAT_PARAMETERS);
    EXPECT_FALSE(std::filesystem::exists(missing));
    // After the refusal for the missing path, the handle is refused for the real file too.
    EXPECT_EQ(s_lame.beWriteInfoTag(hStream, path.c_str()), BE_ERR_INVALID_HANDLE);
}

// Encoders on several threads at once, as a batch with several jobs runs them: every stream is closed
// before any is tagged, and each still gets its own tag.
TEST_F(LameEncTest, StreamsOfSeveralThreadsEachKeepTheirTag)
{
    const BE_CONFIG config = MakeConfig(BE_MP3_MODE_STEREO, 44100, 128);
    constexpr int kStreams = 3;
    std::array<HBE_STREAM, kStreams> closed{};
    std::vector<std::thread> encoders;
    for (int i = 0; i < kStreams; ++i) {
        // The threads borrow config and closed by reference; both outlive them because every
        // thread is joined before the loop that reads closed.
        encoders.emplace_back([this, &config, &closed, i] {
            // Each thread writes only its own slot of closed and its own file, named 0, 1 or 2.
            EncodeTone(config, PathOf(std::to_string(i).c_str()), TagWriter::Later, &closed[i]);
        });
    }
    for (std::thread& encoder : encoders)
        encoder.join();
    for (int i = 0; i < kStreams; ++i) {
        const std::string path = PathOf(std::to_string(i).c_str());
        // Tagging starts only after all three streams are closed, so each handle has to select its
        // own stream among several closed ones.
        ASSERT_EQ(s_lame.beWriteInfoTag(closed[i], path.c_str()), BE_ERR_SUCCESSFUL) << i;
        EXPECT_TRUE(HasInfoTag(QString::fromStdString(path))) << i;
        // With the tag applied, the delay and padding drop out, so exactly 2 s × 44100 = 88200
        // frames must decode.
        EXPECT_EQ(DecodeMp3(QString::fromStdString(path)).Frames(), static_cast<long long>(kSeconds * 44100)) << i;
    }
}

}  // namespace
