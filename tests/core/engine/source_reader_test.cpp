// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/batch_state.h"
#include "core/engine/source_reader.h"

#include "tests/support/recording_observer.h"
#include "tests/support/ring_drain.h"
#include "tests/support/wav_fixture.h"

#include <gtest/gtest.h>

#include <sndfile.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <thread>

namespace {

// Each test gets a temporary folder, a state that records log lines, a pipeline over that state
// and a task. Running is set up front, because clearing it is what ends a decode, as the last test
// shows.
class SourceReader : public testing::Test {
protected:
    SourceReader() { m_state.m_bRunning.Set(true); }

    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    // Decodes the file as a task listed with its current format.
    int Decode(const QString& path)
    {
        // ListAs runs first, so the task carries the format the file has now and the "changed
        // since it was listed" refusal cannot occur.
        ListAs(path);
        return DecodeTask();
    }

    // Makes the task the file's, as the list would with its current format.
    void ListAs(const QString& path)
    {
        // libsndfile expects a zeroed SF_INFO when opening for reading and fills in rate and
        // channels. If the open fails, only the path is set, and the decode itself then reports
        // the failure.
        SF_INFO info{};
        if (SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info)) {
            sf_close(file);
            m_task.m_nSourceRate = static_cast<std::uint32_t>(info.samplerate);
            m_task.m_nSourceChannels = static_cast<std::uint32_t>(info.channels);
        }
        m_task.m_strSource = path;
    }

    // Decodes into the pipeline's reader ring, as a batch does.
    int DecodeTask()
    {
        // BeginFile prepares the pipeline for this task before Decode fills the reader ring.
        m_pipeline.BeginFile(m_task);
        return m_task.Decode(m_pipeline);
    }

    std::vector<int> RingContents() const
    {
        // Reads everything available in one call, so the ring is empty afterwards and a second
        // call returns nothing.
        std::vector<int> samples(m_pipeline.ReaderRing().Available(0));
        m_pipeline.ReaderRing().Read(samples.data(), static_cast<std::uint32_t>(samples.size()), 0);
        return samples;
    }

    QTemporaryDir m_dir;
    RecordedBatchState m_state;
    // Declared after m_state, so it is built after the state it refers to and destroyed before it.
    CPipeline m_pipeline{m_state, kSampleRingSize};
    CConversionTask m_task;
};

TEST_F(SourceReader, SourceCutShortAfterItsHeaderWasWrittenReportsWhereItEnded)
{
    const QString path = PathOf(QStringLiteral("cut.wav"));
    // 1000 frames of 16-bit mono take 2 bytes each. Cutting 700 * 2 bytes from the end leaves 300
    // frames behind an unchanged header.
    WriteSoundFile(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, std::vector<int>(1000, 1 << 24));
    // The header still promises 1000 frames; 300 are left.
    ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() - 700 * 2));
    ListAs(path);

    // A cut-short source still decodes with 1. The pipeline must record 300 frames read, 1000
    // promised by the header and 300 held by the opened file, and set the early-end flag.
    ASSERT_EQ(DecodeTask(), 1);
    EXPECT_TRUE(m_pipeline.SourceEndedEarly());
    EXPECT_EQ(m_pipeline.ReadFrames(), 300u);
    EXPECT_EQ(m_pipeline.PromisedFrames(), 1000u);
    EXPECT_EQ(m_pipeline.OpenedFrames(), 300u);
}

// A writer that cannot go back to put in the length (arecord to a pipe) leaves a stand-in: the largest signed
// or unsigned 32-bit size, or that less its header. Such a length means "unknown", never "ended early".
class SourceReaderPlaceholder : public SourceReader, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(SourceReaderPlaceholder, LengthIsNoPromise)
{
    const QString path = PathOf(QStringLiteral("streamed.wav"));
    WriteSoundFile(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<int>(1000, 1 << 24));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The data chunk's 4-byte length follows its tag. The tag must lie past the RIFF header, hence
    // the check for more than 0.
    const qsizetype dataTag = file.readAll().indexOf("data");
    ASSERT_GT(dataTag, 0);
    const std::uint32_t length = GetParam();
    // The length is stored low byte first, the order WAV sizes use.
    const char bytes[4] = {static_cast<char>(length), static_cast<char>(length >> 8), static_cast<char>(length >> 16),
                           static_cast<char>(length >> 24)};
    file.seek(dataTag + 4);
    file.write(bytes, 4);
    file.close();
    ListAs(path);

    ASSERT_EQ(DecodeTask(), 1);
    // None of these lengths may set the ended-early flag, and all 1000 frames must still be read.
    // A failure prints the promised count.
    EXPECT_FALSE(m_pipeline.SourceEndedEarly()) << m_pipeline.PromisedFrames();
    EXPECT_EQ(m_pipeline.ReadFrames(), 1000u);
}

INSTANTIATE_TEST_SUITE_P(Lengths, SourceReaderPlaceholder,
                         testing::Values(0x7FFFFFFFu, 0x7FFFFFFFu - 36, 0xFFFFFFFFu, 0xFFFFFFFFu - 44));

struct ScalingCase {
    const char* name;
    int format;
    std::vector<int> written;  // full-scale 32-bit input, used by integer formats
    std::vector<double> writtenFloat;  // used by float formats
    std::vector<int> expected;  // what the ring receives
};

class SourceReaderScaling : public SourceReader, public testing::WithParamInterface<ScalingCase> {};

TEST_P(SourceReaderScaling, FillsTheRingWithMaskedFullScaleSamples)
{
    const ScalingCase& c = GetParam();
    const QString path = PathOf(QStringLiteral("in.wav"));
    // An empty writtenFloat selects the integer writer, so each row fills exactly one of the two
    // input vectors.
    if (c.writtenFloat.empty())
        WriteSoundFile(path, c.format, 1, 44100, c.written);
    else
        WriteSoundFile(path, c.format, 1, 44100, c.writtenFloat);

    EXPECT_EQ(Decode(path), 1);
    EXPECT_EQ(RingContents(), c.expected);
    EXPECT_TRUE(m_state.LogLines().empty());
}

// This is 0x7FFFFFFF with its low 22 bits cleared. Every expected integer below is its input with
// those bits cleared; for example, 0x123456 << 8 = 0x12345600 becomes 0x12000000.
constexpr int kMaskedMax = 0x7FC00000;
// Written as a subtraction because 2147483648 does not fit an int, so writing -2147483648 would
// negate a wider type.
constexpr int kMin = -2147483647 - 1;

INSTANTIATE_TEST_SUITE_P(
    Formats, SourceReaderScaling,
    testing::Values(
        // One step above zero in 16 bits is 65536 before the mask and nothing after it.
        ScalingCase{"pcm16",
                    SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                    {1 << 16, 0x7FFF << 16, kMin, -(1 << 16)},
                    {},
                    {0, kMaskedMax, kMin, static_cast<int>(0xFFC00000)}},
        ScalingCase{"pcm8",
                    SF_FORMAT_WAV | SF_FORMAT_PCM_U8,
                    {0x7F << 24, kMin, 0x40 << 24},
                    {},
                    {0x7F000000, kMin, 0x40000000}},
        ScalingCase{"pcm24",
                    SF_FORMAT_WAV | SF_FORMAT_PCM_24,
                    {0x7FFFFF << 8, 0x123456 << 8, kMin},
                    {},
                    {kMaskedMax, 0x12000000, kMin}},
        ScalingCase{"pcm32",
                    SF_FORMAT_WAV | SF_FORMAT_PCM_32,
                    {0x7FFFFFFF, 0x003FFFFF, 0x00400000},
                    {},
                    {kMaskedMax, 0, 0x00400000}},
        ScalingCase{"extensible",
                    SF_FORMAT_WAVEX | SF_FORMAT_PCM_16,
                    {0x7FFF << 16, 0x1234 << 16},
                    {},
                    {kMaskedMax, 0x12000000}},
        // Within full scale a float source passes unchanged; a peak of exactly 1.0 still takes the
        // peak path, which maps +1.0 to the largest sample.
        ScalingCase{
            "float_peak_one", SF_FORMAT_WAV | SF_FORMAT_FLOAT, {}, {1.0, -1.0, 0.5}, {kMaskedMax, kMin, 0x40000000}},
        ScalingCase{
            "float_within_scale", SF_FORMAT_WAV | SF_FORMAT_FLOAT, {}, {0.5, -0.25, 0.0}, {0x40000000, -0x20000000, 0}},
        // Louder than full scale: everything is divided by the peak.
        ScalingCase{"float_peak_two",
                    SF_FORMAT_WAV | SF_FORMAT_FLOAT,
                    {},
                    {2.0, -1.0, 0.5, -2.0},
                    {kMaskedMax, -0x40000000, 0x20000000, kMin}},
        ScalingCase{"double_peak_four",
                    SF_FORMAT_WAV | SF_FORMAT_DOUBLE,
                    {},
                    {4.0, 1.0, -3.0},
                    {kMaskedMax, 0x20000000, -0x60000000}}),
    [](const testing::TestParamInfo<ScalingCase>& row) { return std::string(row.param.name); });

TEST_F(SourceReader, CompandedFormatsDecodeCloseToTheirInputWithTheLowBitsMasked)
{
    // A-law and µ-law are lossy, so samples are checked within a tolerance rather than exactly.
    // The same path is rewritten and listed again for each subtype.
    for (const int subtype : {SF_FORMAT_ALAW, SF_FORMAT_ULAW}) {
        const QString path = PathOf(QStringLiteral("companded.wav"));
        WriteSoundFile(path, SF_FORMAT_WAV | subtype, 1, 8000, std::vector<int>{0x40000000, -0x20000000});
        ASSERT_EQ(Decode(path), 1);
        const std::vector<int> samples = RingContents();
        ASSERT_EQ(samples.size(), 2u);
        EXPECT_NEAR(samples[0], 0x40000000, 0x02000000) << subtype;
        EXPECT_NEAR(samples[1], -0x20000000, 0x01000000) << subtype;
        // Whatever value the companding rounds to, no bit outside g_nSampleMask may survive in the
        // ring.
        for (const int sample : samples)
            EXPECT_EQ(static_cast<std::uint32_t>(sample) & ~g_nSampleMask, 0u);
    }
}

TEST_F(SourceReader, MultichannelFramesStayInterleaved)
{
    // One six-channel frame holding 1 << 24 to 6 << 24 must reach the ring in channel order;
    // 24-bit storage keeps these values exactly.
    const QString path = PathOf(QStringLiteral("six.wav"));
    std::vector<int> frame;
    for (int ch = 0; ch < 6; ++ch)
        frame.push_back((ch + 1) << 24);
    WriteSoundFile(path, SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, 6, 48000, frame);
    ASSERT_EQ(Decode(path), 1);
    EXPECT_EQ(RingContents(), frame);
}

struct LengthCase {
    int frames;
    int channels;
};

class SourceReaderLength : public SourceReader, public testing::WithParamInterface<LengthCase> {};

// Whole blocks, a block and a bit, an exact multiple that ends on an empty read, and an empty file.
TEST_P(SourceReaderLength, EverySampleArrivesOnce)
{
    const auto [frames, channels] = GetParam();
    std::vector<int> written(static_cast<std::size_t>(frames) * channels);
    // Multiples of 1 << 22 survive both 16-bit storage and the mask, so the ring must return them
    // exactly. The shift is done in size_t and reaches 999 << 22, which the cast turns into a
    // negative int.
    for (std::size_t i = 0; i < written.size(); ++i)
        written[i] = static_cast<int>((i % 1000) << 22);
    const QString path = PathOf(QStringLiteral("len.wav"));
    WriteSoundFile(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, 8000, written);

    EXPECT_EQ(Decode(path), 1);
    EXPECT_EQ(RingContents(), written);
}

// A 0-frame file must still return 1 and leave the ring empty. 10000 frames of 3 channels give
// 30000 interleaved samples, which is no whole number of 4096-frame blocks.
INSTANTIATE_TEST_SUITE_P(Blocks, SourceReaderLength,
                         testing::Values(LengthCase{0, 2}, LengthCase{1, 1}, LengthCase{4097, 2}, LengthCase{8192, 2},
                                         LengthCase{10000, 3}));

// 300 channels of 4096 frames are more than the ring holds; the reader must shrink its blocks rather
// than wait forever for space that never comes.
TEST_F(SourceReader, SourceWhoseBlockExceedsTheRingStillDecodesCompletely)
{
    // 9000 frames of 300 channels are 2,700,000 samples, while one 4096-frame block alone is
    // 1,228,800.
    constexpr int kChannels = 300;
    constexpr int kFrames = 9000;
    std::vector<int> written(static_cast<std::size_t>(kFrames) * kChannels);
    for (std::size_t i = 0; i < written.size(); ++i)
        written[i] = static_cast<int>((i % 997) << 22);
    const QString path = PathOf(QStringLiteral("wide.wav"));
    WriteSoundFile(path, SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, kChannels, 8000, written);

    // The drain has to take samples out while Decode runs on this thread, since the data exceeds
    // the ring. Finish returns everything it collected, in order.
    CRingDrain drain(m_pipeline.ReaderRing());
    EXPECT_EQ(Decode(path), 1);
    EXPECT_EQ(drain.Finish(), written);
}

TEST_F(SourceReader, TruncatedFileAndLyingHeaderEndWithTheDataThatIsThere)
{
    const QString path = PathOf(QStringLiteral("cut.wav"));
    std::vector<int> written(20000);
    for (std::size_t i = 0; i < written.size(); ++i)
        written[i] = static_cast<int>((i % 500) << 22);
    WriteSoundFile(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, written);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype dataTag = bytes.indexOf("data");
    ASSERT_GT(dataTag, 0);
    // The header ends 8 bytes past the tag's start: 4 bytes for the tag and 4 for the length.
    const qsizetype headerSize = dataTag + 8;
    constexpr qsizetype kKeptFrames = 12345;
    // Each frame of 16-bit mono is 2 bytes, so 12345 frames keep 24690 data bytes.
    bytes.truncate(headerSize + kKeptFrames * 2);
    // The data chunk still claims far more than the file holds.
    bytes[dataTag + 4] = '\xF0';
    bytes[dataTag + 5] = '\xFF';
    bytes[dataTag + 6] = '\xFF';
    bytes[dataTag + 7] = '\x7F';
    // The file is emptied first because the new content is shorter; writing from offset 0 alone
    // would leave the old tail after it.
    file.resize(0);
    file.seek(0);
    file.write(bytes);
    file.close();

    // The decode succeeds and yields exactly the kept frames. They equal the first 12345 written,
    // since multiples of 1 << 22 pass 16 bits and the mask unchanged.
    EXPECT_EQ(Decode(path), 1);
    const std::vector<int> samples = RingContents();
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(kKeptFrames));
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), written.begin()));
}

// A missing file and a file holding text instead of audio both fail with 0. Each posts one error
// line at level 2, in call order, and nothing enters the ring.
TEST_F(SourceReader, SourceThatCannotBeOpenedPostsTheErrorLine)
{
    const QString garbage = PathOf(QStringLiteral("not audio.wav"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a wave file at all");
    file.close();
    const QString missing = PathOf(QStringLiteral("missing.wav"));

    EXPECT_EQ(Decode(missing), 0);
    EXPECT_EQ(Decode(garbage), 0);
    const std::vector<RecordingObserver::LogLine> expected{
        {QStringLiteral("Error : could not open file : ") + missing, 2},
        {QStringLiteral("Error : could not open file : ") + garbage, 2}};
    EXPECT_EQ(m_state.LogLines(), expected);
    EXPECT_EQ(m_pipeline.ReaderRing().Available(0), 0u);
}

// A file replaced after it was listed, in another rate or channel count, is refused rather than decoded
// into a chain built for the listed format.
struct ReplacedCase {
    int channels;
    int rate;
};

class SourceReplaced : public SourceReader, public testing::WithParamInterface<ReplacedCase> {};

TEST_P(SourceReplaced, IsRefusedWithItsLine)
{
    const QString path = PathOf(QStringLiteral("song.wav"));
    // The task is listed by hand as 1 channel at 8000 Hz, not through ListAs, so the file written
    // below disagrees with it.
    m_task.m_nSourceChannels = 1;
    m_task.m_nSourceRate = 8000;
    m_task.m_strSource = path;
    // Each case changes one property only: 16000 Hz keeps one channel, and two channels keep 8000
    // Hz. Each channel gets 800 frames.
    WriteSoundFile(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, GetParam().channels, GetParam().rate,
                   std::vector<int>(static_cast<std::size_t>(GetParam().channels) * 800, 1 << 28));

    // The mismatch must be caught before any sample reaches the ring.
    EXPECT_EQ(DecodeTask(), 0);
    const std::vector<RecordingObserver::LogLine> expected{
        {QStringLiteral("Error : the file has changed since it was listed : ") + path, 2}};
    EXPECT_EQ(m_state.LogLines(), expected);
    EXPECT_EQ(m_pipeline.ReaderRing().Available(0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Formats, SourceReplaced, testing::Values(ReplacedCase{1, 16000}, ReplacedCase{2, 8000}));

TEST_F(SourceReader, NonAsciiPathDecodes)
{
    // Spaces, single and double quotes and non-ASCII letters in the name must not keep the file
    // from opening.
    const QString path = PathOf(QStringLiteral("Ünïcødé 'song' \"1\".wav"));
    WriteSoundFile(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<int>{1 << 30});
    // 1 << 30 survives 16-bit storage and the mask unchanged.
    EXPECT_EQ(Decode(path), 1);
    EXPECT_EQ(RingContents(), std::vector<int>{1 << 30});
}

// With the ring full and nobody draining it, only a stop ends the wait for space.
TEST_F(SourceReader, StopWhileWaitingForSpaceEndsTheDecode)
{
    const QString path = PathOf(QStringLiteral("long.wav"));
    // 800000 stereo frames are enough to fill the ring, and with no drain the decode must then
    // wait for space.
    WriteSoundFile(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 8000, std::vector<int>(2 * 800000, 1 << 28));
    std::thread stopper([this] {
        // Once fewer than two blocks of samples are free, a stereo block no longer fits and the
        // reader is waiting, so clearing running happens during that wait.
        while (m_pipeline.ReaderRing().FreeSpace() >= 2 * kReaderBlockFrames)
            std::this_thread::yield();
        m_state.m_bRunning.Set(false);
    });
    // A stop is not an error: Decode still returns 1 and posts no log line.
    EXPECT_EQ(Decode(path), 1);
    stopper.join();
    // Free space is still under one stereo block, so nothing drained the ring and the decode ended
    // on the stop, not at the end of the file.
    EXPECT_LT(m_pipeline.ReaderRing().FreeSpace(), 2 * kReaderBlockFrames);
    EXPECT_TRUE(m_state.LogLines().empty());
}

}  // namespace
