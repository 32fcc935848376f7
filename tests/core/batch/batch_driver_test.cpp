// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/ending_watch.h"
#include "core/engine/stall_watch.h"
#include "core/platform/shared_module.h"

#include "lame_enc/lame_enc.h"

#include "tests/core/batch/batch_fixture.h"
#include "tests/support/mp3_probe.h"

#include <sndfile.h>

#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;

const QString kSeparator(99, u'-');

// The stall bound these tests set, instead of the ten seconds a user waits: long enough that a moving file is
// never taken for a stalled one, short enough that waiting beyond it costs the suite little.
constexpr std::uint32_t kShortStallMs = 500;

class BatchDriver : public BatchFixture {
protected:
    QString ShortSource(const QString& name) { return Source(name, 44100, {{1000, 0.5}, {1000, 0.5}}, 0.5); }

    static bool Matches(const QString& text, const char* pattern)
    {
        return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)))
            .match(text)
            .hasMatch();
    }
};

TEST_F(BatchDriver, OneTaskLogsItsBlockAndFinishes)
{
    // Only the last dot of a name starts its extension.
    const QString source = ShortSource(QStringLiteral("01. Intro.wav"));
    EXPECT_EQ(FileTypeOf(source), kFileTypeWav);
    Run({TaskFor(source)});

    const QStringList log = LogTexts();
    ASSERT_EQ(log.size(), 7) << log.join(u'\n').toStdString();
    EXPECT_EQ(log[0], kSeparator);
    EXPECT_EQ(log[1], QStringLiteral("Start a new converting task."));
    EXPECT_EQ(log[2], QStringLiteral("Source:  %1.").arg(source));
    EXPECT_EQ(log[3], QStringLiteral("Destination: %1.").arg(OutPath(QStringLiteral("01. Intro.mp3"))));
    EXPECT_EQ(log[4], QStringLiteral("Processing: Voice (100 Hz \u2013 7 kHz)."));
    EXPECT_TRUE(Matches(log[5], R"(Time elapsed \d+\.\d\d secs, speed \d+\.\d\dx\.)")) << log[5].toStdString();
    EXPECT_EQ(log[6], QStringLiteral("Converting status: OK."));
    EXPECT_EQ(m_observer.DoneCount(), 1);
    EXPECT_EQ(m_observer.Caption(), QStringLiteral("Converting 1/1"));
    EXPECT_EQ(m_observer.SourceLabel(), source);
    EXPECT_EQ(m_observer.DestLabel(), OutPath(QStringLiteral("01. Intro.mp3")));
    EXPECT_EQ(m_observer.ClockTimerStarts(), 1);
    EXPECT_EQ(m_state.m_nCurrentTask.load(), 1);

    const auto reports = m_observer.ProgressReports();
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(reports.back().synchronous) << "the file's last report waits for the window";
    EXPECT_FLOAT_EQ(reports.back().filePercent, 100.0f);
    EXPECT_FLOAT_EQ(reports.back().batchPercent, 100.0f);
}

TEST_F(BatchDriver, ThreeTasksLogThreeBlocksAndTheTotal)
{
    // Of different lengths, so that a figure counting another file's seconds or samples shows; long enough
    // for each file's time to be more than its rounding.
    const double seconds[] = {3.0, 1.0, 1.5};
    std::vector<CConversionTask> tasks;
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("%1.wav").arg(QChar(u'a' + i));
        tasks.push_back(TaskFor(Source(name, 44100, {{1000, 0.5}, {1000, 0.5}}, seconds[i])));
    }
    Run(tasks);

    const QStringList log = LogTexts();
    ASSERT_EQ(log.size(), 3 * 7 + 2) << log.join(u'\n').toStdString();
    const QRegularExpression fileTime(QStringLiteral(R"(Time elapsed (\d+\.\d\d) secs, speed (\d+\.\d\d)x\.)"));
    for (int block = 0; block < 3; ++block) {
        EXPECT_EQ(log[block * 7], kSeparator);
        EXPECT_EQ(log[block * 7 + 6], QStringLiteral("Converting status: OK."));
        // Speed times time gives back the audio seconds the speed counts, within the rounding of both
        // figures to two decimals: they must be this file's own.
        const QRegularExpressionMatch match = fileTime.match(log[block * 7 + 5]);
        ASSERT_TRUE(match.hasMatch()) << log[block * 7 + 5].toStdString();
        const double elapsed = match.captured(1).toDouble();
        const double speed = match.captured(2).toDouble();
        EXPECT_LE((speed - 0.005) * (elapsed - 0.005), seconds[block] + 1e-3) << log[block * 7 + 5].toStdString();
        EXPECT_GE((speed + 0.005) * (elapsed + 0.005), seconds[block] - 1e-3) << log[block * 7 + 5].toStdString();
    }
    EXPECT_EQ(log[21], kSeparator);
    EXPECT_TRUE(Matches(log[22], R"(Total time elapsed \d+\.\d\d secs, overall speed \d+\.\d\dx\.)"))
        << log[22].toStdString();
    EXPECT_EQ(m_observer.DoneCount(), 1);
    EXPECT_EQ(m_observer.Caption(), QStringLiteral("Converting 3/3"));
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        EXPECT_TRUE(DecodeMp3(OutPath(QString::fromUtf8(name))).ok) << name;

    // The batch percentage only grows, each file's last report tells the share of the batch done, and
    // the batch ends at exactly 100.
    std::vector<float> fileEnds;
    float previous = 0;
    for (const auto& report : m_observer.ProgressReports()) {
        EXPECT_GE(report.batchPercent, previous);
        EXPECT_LE(report.batchPercent, 100.0f);
        previous = report.batchPercent;
        if (report.synchronous) {
            EXPECT_FLOAT_EQ(report.filePercent, 100.0f);
            fileEnds.push_back(report.batchPercent);
        }
    }
    ASSERT_EQ(fileEnds.size(), 3u);
    const double total = seconds[0] + seconds[1] + seconds[2];
    EXPECT_NEAR(fileEnds[0], 100 * seconds[0] / total, 0.01);
    EXPECT_NEAR(fileEnds[1], 100 * (seconds[0] + seconds[1]) / total, 0.01);
    EXPECT_FLOAT_EQ(fileEnds[2], 100.0f);
}

// Resampled files of odd lengths, two of them replaced after they were listed (by a longer and by a shorter
// one): the expected counts are the frames the rate changer writes for the files as opened, so that each file
// ends at exactly 100 and the batch too, never beyond and never before its last file.
TEST_F(BatchDriver, ResampledAndReplacedFilesEndAtExactlyOneHundred)
{
    const auto source = [this](double listed, double seconds) {
        return Source(QStringLiteral("%1.wav").arg(listed), 48000, {{1000, 0.5}, {1000, 0.5}}, seconds);
    };
    std::vector<CConversionTask> tasks;
    for (const double seconds : {1.37, 0.5113, 0.931})
        tasks.push_back(TaskFor(source(seconds, seconds)));
    source(0.5113, 2.9);
    source(0.931, 0.4);
    Run(tasks);

    std::vector<float> fileEnds;
    for (const auto& report : m_observer.ProgressReports()) {
        EXPECT_LE(report.filePercent, 100.0f);
        EXPECT_LE(report.batchPercent, 100.0f);
        if (report.synchronous) {
            EXPECT_EQ(report.filePercent, 100.0f);
            fileEnds.push_back(report.batchPercent);
        }
    }
    ASSERT_EQ(fileEnds.size(), 3u);
    EXPECT_LT(fileEnds[1], 100.0f);
    EXPECT_EQ(fileEnds.back(), 100.0f);
}

struct TakenName {
    const char* name;
    bool danglingLink;  // else a file with content
};

struct TakenNamesCase {
    const char* name;
    std::vector<TakenName> taken;
    const char* expected;
};

class TakenNames : public BatchDriver, public testing::WithParamInterface<TakenNamesCase> {};

// Whatever takes a name, a link to nothing included, gets a number added; nothing there is touched.
TEST_P(TakenNames, AreNeverOverwrittenAndGetANumberAdded)
{
    ASSERT_TRUE(QDir().mkpath(OutPath(QString())));
    const auto targetOf = [this](const TakenName& taken) {
        return m_dir.filePath(QStringLiteral("target of %1").arg(QString::fromUtf8(taken.name)));
    };
    for (const TakenName& taken : GetParam().taken) {
        const QString path = OutPath(QString::fromUtf8(taken.name));
        if (taken.danglingLink) {
            ASSERT_TRUE(QFile::link(targetOf(taken), path));
        } else {
            QFile existing(path);
            ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
            existing.write("keep me");
        }
    }
    Run({TaskFor(ShortSource(QStringLiteral("song.wav")))});

    const QString expected = OutPath(QString::fromUtf8(GetParam().expected));
    EXPECT_EQ(m_observer.DoneCount(), 1) << LogTexts().join(u'\n').toStdString();
    EXPECT_EQ(m_observer.DestLabel(), expected);
    EXPECT_TRUE(LogTexts().contains(QStringLiteral("Destination: %1.").arg(expected)));
    EXPECT_TRUE(DecodeMp3(expected).ok);
    for (const TakenName& taken : GetParam().taken) {
        const QString path = OutPath(QString::fromUtf8(taken.name));
        if (taken.danglingLink) {
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), targetOf(taken));
            EXPECT_FALSE(QFileInfo::exists(targetOf(taken))) << "nothing is written through the link";
        } else {
            QFile existing(path);
            ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
            EXPECT_EQ(existing.readAll(), QByteArray("keep me"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Output, TakenNames,
    testing::Values(TakenNamesCase{"files", {{"song.mp3", false}, {"song (2).mp3", false}}, "song (3).mp3"},
                    TakenNamesCase{"dangling_link", {{"song.mp3", true}}, "song (2).mp3"},
                    TakenNamesCase{"dangling_links", {{"song.mp3", true}, {"song (2).mp3", true}}, "song (3).mp3"}),
    [](const testing::TestParamInfo<TakenNamesCase>& row) { return std::string(row.param.name); });

TEST_F(BatchDriver, UniqueNamesTakeTheLastDotOfTheFileName)
{
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("v1.2"))));
    const QString dotted = m_dir.filePath(QStringLiteral("v1.2/take.one.mp3"));
    QFile(dotted).open(QIODevice::WriteOnly);
    EXPECT_EQ(MakeUniqueName(dotted), m_dir.filePath(QStringLiteral("v1.2/take.one (2).mp3")));
    const QString bare = m_dir.filePath(QStringLiteral("v1.2/noext"));
    QFile(bare).open(QIODevice::WriteOnly);
    EXPECT_EQ(MakeUniqueName(bare), m_dir.filePath(QStringLiteral("v1.2/noext (2)")));
}

TEST_F(BatchDriver, MissingOutputFolderIsCreated)
{
    g_encoderSettings.DesDir = OutPath(QStringLiteral("deeper/still/"));
    Run({TaskFor(ShortSource(QStringLiteral("x.wav")))});
    EXPECT_EQ(m_observer.DoneCount(), 1);
    EXPECT_TRUE(DecodeMp3(OutPath(QStringLiteral("deeper/still/x.mp3"))).ok);
}

// A stop asked for while the batch was being set up (a Ctrl+C before the command's batch starts) holds.
TEST_F(BatchDriver, CancelBeforeTheStartRunsNoFile)
{
    Fill({TaskFor(ShortSource(QStringLiteral("a.wav")))});
    m_state.Cancel();
    m_state.Start(0);
    WaitForTheBatch();
    EXPECT_FALSE(m_state.IsRunning());
    EXPECT_EQ(m_state.Results()[0].m_outcome, FileOutcome::NotStarted);
    EXPECT_FALSE(QFileInfo::exists(OutPath(QStringLiteral("a.mp3"))));
}

TEST_F(BatchDriver, CancelEndsTheFileAsAnErrorAndLeavesAValidTaggedPart)
{
    const QString source = Source(QStringLiteral("long.wav"), 44100, {{1000, 0.5}, {500, 0.5}}, 120.0);
    Fill({TaskFor(source), TaskFor(ShortSource(QStringLiteral("next.wav")))});
    StartAndWaitFor([this] { return m_state.m_nBatchSamplesDone.load() > 44100 * 2 * 2; });
    m_state.m_bRunning.Set(false);
    WaitForTheBatch();

    const QStringList log = LogTexts();
    EXPECT_EQ(log.last(), QStringLiteral("Converting status: ERROR."));
    EXPECT_EQ(log.count(kSeparator), 1) << "the second task never starts";
    EXPECT_EQ(m_observer.DoneCount(), 0);
    const QString partial = OutPath(QStringLiteral("long.mp3"));
    EXPECT_TRUE(HasInfoTag(partial));
    const DecodedMp3 decoded = DecodeMp3(partial);
    ASSERT_TRUE(decoded.ok);
    EXPECT_GT(decoded.Frames(), 44100);
    EXPECT_LT(decoded.Frames(), 44100LL * 120);
}

TEST_F(BatchDriver, PauseHoldsTheEncoderAndResumeFinishesTheFile)
{
    const QString source = Source(QStringLiteral("paused.wav"), 44100, {{1000, 0.5}, {1000, 0.5}}, 30.0);
    Fill({TaskFor(source)});
    StartAndWaitFor([this] { return m_state.m_nBatchSamplesDone.load() > 0; });
    m_state.m_bPaused.Set(true);
    std::this_thread::sleep_for(300ms);  // the chunk in hand may still finish
    const std::uint64_t heldAt = m_state.m_nBatchSamplesDone.load();
    const std::size_t reportsAt = m_observer.ProgressReports().size();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(m_state.m_nBatchSamplesDone.load(), heldAt);
    EXPECT_EQ(m_observer.ProgressReports().size(), reportsAt) << "no reports while paused";
    EXPECT_LT(heldAt, 44100u * 2 * 30);

    m_state.m_bPaused.Set(false);
    WaitForTheBatch();
    EXPECT_EQ(m_observer.DoneCount(), 1);
    EXPECT_EQ(DecodeMp3(OutPath(QStringLiteral("paused.mp3"))).Frames(), 44100 * 30);
}

// A pause of any length never turns a file into an error, also one that holds the encoder after the
// source has been read to its end.
TEST_F(BatchDriver, PauseLongerThanTheStallTimeKeepsTheFile)
{
    Fill({TaskFor(ShortSource(QStringLiteral("held.wav")))});
    m_state.m_nStallTimeoutMs = kShortStallMs;
    m_state.m_bPaused.Set(true);
    StartAndWaitFor([this] { return !m_observer.LogLines().empty(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * kShortStallMs));
    m_state.m_bPaused.Set(false);
    WaitForTheBatch();
    EXPECT_EQ(LogTexts().last(), QStringLiteral("Converting status: OK.")) << LogTexts().join(u'\n').toStdString();
    EXPECT_TRUE(DecodeMp3(OutPath(QStringLiteral("held.mp3"))).ok);
}

// An encoder that stands in its call longer than the stall time, as a write to a slow disk does: a slow
// file, never a stalled one. Once the batch is stopped, a call that still does not return is named in
// the log and waited for.
class HeldEncoder : public BatchDriver {
protected:
    HeldEncoder()
    {
        SetEncoderModuleName("lame_enc_failing.so");  // forwards every call while QUORBEL_STUB_FAIL is unset
        QFile(m_hold).open(QIODevice::WriteOnly);
        qputenv("QUORBEL_STUB_HOLD", QFile::encodeName(m_hold));
    }
    ~HeldEncoder() override { qunsetenv("QUORBEL_STUB_HOLD"); }

    void StartHeld(const QString& name)
    {
        Fill({TaskFor(ShortSource(name))});
        m_state.m_nStallTimeoutMs = kShortStallMs;
        StartAndWaitFor([this] { return QFileInfo::exists(m_hold + QStringLiteral(".held")); });
    }

    const QString m_hold = m_dir.filePath(QStringLiteral("hold"));
};

TEST_F(HeldEncoder, SlowButMovingFileIsNeverStopped)
{
    StartHeld(QStringLiteral("slow.wav"));
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * kShortStallMs));
    QFile::remove(m_hold);
    WaitForTheBatch();
    EXPECT_EQ(LogTexts().last(), QStringLiteral("Converting status: OK.")) << LogTexts().join(u'\n').toStdString();
    EXPECT_TRUE(DecodeMp3(OutPath(QStringLiteral("slow.mp3"))).ok);
}

// Waiting for a stopped batch before the program ends: a word once the wait lasts a moment, and a stuck verdict
// once nothing has moved for the bound (a disk that does not answer), naming the file that may be incomplete.
TEST_F(HeldEncoder, EndingWatchTellsAMomentAndAStuckDisk)
{
    StartHeld(QStringLiteral("ending.wav"));
    m_state.Cancel();
    std::uint32_t now = 0xFFFFF000u;  // also across the wrap of the tick count
    EndingWatch watch(m_state, now, 60000);
    EXPECT_FALSE(watch.NoticeDue(now + 999));
    EXPECT_TRUE(watch.NoticeDue(now + 1000));
    EXPECT_FALSE(watch.NoticeDue(now + 5000)) << "said once";
    EXPECT_EQ(watch.FilesLeft(), 1);
    EXPECT_EQ(watch.OutputsLeft(), QStringList{OutPath(QStringLiteral("ending.mp3"))});
    // Once the stages before the held encoder have handed on what they had, nothing moves any more.
    bool stuck = false;
    for (int i = 0; i < 2000 && !stuck; ++i) {
        std::this_thread::sleep_for(1ms);
        stuck = watch.IsStuck(now += 60000);
    }
    EXPECT_TRUE(stuck);
    EndingWatch fresh(m_state, now, 60000);
    EXPECT_FALSE(fresh.IsStuck(now + 59999));
    EXPECT_TRUE(fresh.IsStuck(now + 60000));

    QFile::remove(m_hold);
    WaitForTheBatch();
    EXPECT_FALSE(fresh.IsStuck(now + 120000)) << "an ended batch is never stuck";
    EXPECT_EQ(fresh.FilesLeft(), 0);
}

TEST_F(HeldEncoder, StageStuckAfterAStopIsNamedAndAwaited)
{
    StartHeld(QStringLiteral("stuck.wav"));
    m_state.m_bRunning.Set(false);
    const QString named = QStringLiteral("Still waiting for the encoder thread to end");
    for (int i = 0; i < 300 && !LogTexts().contains(named); ++i)
        std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(LogTexts().contains(named)) << LogTexts().join(u'\n').toStdString();
    EXPECT_FALSE(m_state.Wait(0)) << "the batch keeps the file's task for its stuck stage";

    QFile::remove(m_hold);
    WaitForTheBatch();
    EXPECT_EQ(LogTexts().last(), QStringLiteral("Converting status: ERROR."));
    EXPECT_TRUE(HasInfoTag(OutPath(QStringLiteral("stuck.mp3")))) << "the stage still closes and tags its file";
}

TEST_F(BatchDriver, PercentagesStayFiniteWhenNothingIsExpected)
{
    CConversionTask task = TaskFor(ShortSource(QStringLiteral("zero.wav")));
    task.m_nTotalSamples = 0;
    Run({task});
    ASSERT_EQ(m_observer.DoneCount(), 1);
    for (const auto& report : m_observer.ProgressReports()) {
        EXPECT_TRUE(std::isfinite(report.filePercent));
        EXPECT_TRUE(std::isfinite(report.batchPercent));
    }
}

struct FailureCase {
    const char* name;
    const char* module;  // encoder module to load
    const char* stubFailure;  // QUORBEL_STUB_FAIL for the failing stand-in, or ""
    const char* logLine;  // the failure line, posted as an error
    const char* messageBox;  // or ""
    bool hadAudio;  // whether audio had reached the MP3 file, which the log then says was removed
};

class BatchFailure : public BatchDriver, public testing::WithParamInterface<FailureCase> {};

// Every failure of the encoder ends the file as an error and the batch with it; the second task never runs,
// and no broken MP3 stays under the final name.
TEST_P(BatchFailure, EndsTheBatchWithTheFailureLine)
{
    const FailureCase& c = GetParam();
    SetEncoderModuleName(c.module);
    qputenv("QUORBEL_STUB_FAIL", c.stubFailure);
    Run({TaskFor(ShortSource(QStringLiteral("in.wav"))), TaskFor(ShortSource(QStringLiteral("second.wav")))});
    qunsetenv("QUORBEL_STUB_FAIL");

    const QString dest = OutPath(QStringLiteral("in.mp3"));
    const QStringList log = LogTexts();
    const RecordingObserver::LogLine failure{QString::fromUtf8(c.logLine), kLogError};
    const auto lines = m_observer.LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), failure), lines.end()) << log.join(u'\n').toStdString();
    EXPECT_EQ(LineBeforeSummary(log), QStringLiteral("Converting status: ERROR."));
    EXPECT_EQ(log.count(kSeparator), 1);
    EXPECT_EQ(m_observer.DoneCount(), 0);
    EXPECT_EQ(m_observer.ErrorBoxes(),
              *c.messageBox ? std::vector<QString>{QString::fromUtf8(c.messageBox)} : std::vector<QString>{});
    EXPECT_FALSE(QFileInfo::exists(dest));
    EXPECT_EQ(log.contains(QStringLiteral("The incomplete file %1 was removed.").arg(dest)), c.hadAudio);
}

INSTANTIATE_TEST_SUITE_P(
    Encoder, BatchFailure,
    testing::Values(FailureCase{"module_missing", "no_such_lame_enc.so", "", "Error loading lame_enc.dll",
                                "Error Loading Lame_enc.dll", false},
                    FailureCase{"entry_point_missing", "lame_enc_no_encode.so", "", "Unable to get LAME interfaces",
                                "Unable to Get LAME Interfaces", false},
                    FailureCase{"stream_not_opened", "lame_enc_failing.so", "init",
                                "Error opening encoding stream (77)", "", false},
                    FailureCase{"chunk_refused", "lame_enc_failing.so", "encode", "beEncodeChunk() failed (77)", "",
                                false},
                    FailureCase{"flush_refused", "lame_enc_failing.so", "deinit", "beExitStream failed (77)", "", true},
                    FailureCase{"tag_not_written", "lame_enc_failing.so", "tag", "Output file write error", "", true}),
    [](const testing::TestParamInfo<FailureCase>& row) { return std::string(row.param.name); });

struct ThreadFailureCase {
    const char* name;
    int creationsBefore;  // threads created before the failing one: batch, effects, encoder
    const char* logLine;  // %1 is the first source
    bool fileStarted;  // whether the first file's block was begun
};

class ThreadCreationFailure : public BatchDriver, public testing::WithParamInterface<ThreadFailureCase> {};

// The system refusing a thread ends the batch as an error; nothing waits for the thread that never was.
TEST_P(ThreadCreationFailure, EndsTheBatchWithAnErrorLine)
{
    const ThreadFailureCase& c = GetParam();
    const QString source = ShortSource(QStringLiteral("in.wav"));
    Fill({TaskFor(source), TaskFor(ShortSource(QStringLiteral("second.wav")))});
    platform::FailThreadCreationAfter(c.creationsBefore);
    m_state.Start(0);
    WaitForTheBatch();
    platform::FailThreadCreationAfter(-1);

    const auto lines = m_observer.LogLines();
    const RecordingObserver::LogLine failure{QString::fromUtf8(c.logLine).replace(QStringLiteral("%1"), source),
                                             kLogError};
    EXPECT_NE(std::find(lines.begin(), lines.end(), failure), lines.end()) << LogTexts().join(u'\n').toStdString();
    EXPECT_FALSE(m_state.IsRunning());
    EXPECT_EQ(m_observer.DoneCount(), 0);
    EXPECT_EQ(LogTexts().count(kSeparator), c.fileStarted ? 1 : 0) << "the second task never starts";
    if (c.fileStarted) {
        EXPECT_EQ(LineBeforeSummary(LogTexts()), QStringLiteral("Converting status: ERROR."));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Threads, ThreadCreationFailure,
    testing::Values(ThreadFailureCase{"batch", 0, "An error occurred while running the batch", false},
                    ThreadFailureCase{"effects", 1, "An error occurred while decoding %1", true},
                    ThreadFailureCase{"encoder", 2, "An error occurred while processing audio data", true}),
    [](const testing::TestParamInfo<ThreadFailureCase>& row) { return std::string(row.param.name); });

struct ModuleRecordCase {
    const char* name;
    std::vector<Tone> source;
    std::int32_t mode;
};

class EncoderModuleRecord : public BatchDriver, public testing::WithParamInterface<ModuleRecordCase> {};

// The module is asked for a constant bit rate MPEG-1 stream without the bit reservoir, its first frame kept
// for the Info tag, at the fixed quality, and for two channels as plain stereo: joint stereo would mix them.
TEST_P(EncoderModuleRecord, IsTheFixedConfiguration)
{
    const char* const module = "lame_enc_failing.so";  // forwards every call while QUORBEL_STUB_FAIL is unset
    SetEncoderModuleName(module);
    g_encoderSettings.LameBits = 10;  // 112 kbit/s
    Run({TaskFor(Source(QStringLiteral("in.wav"), 44100, GetParam().source, 0.5))});
    ASSERT_EQ(m_observer.DoneCount(), 1) << LogTexts().join(u'\n').toStdString();

    using LastConfig = const BE_CONFIG* (*)();
    // The module is already loaded; loading it again by the same name gives the same one.
    const auto lastConfig =
        reinterpret_cast<LastConfig>(platform::ModuleEntry(platform::LoadModule(module), "StubLastConfig"));
    ASSERT_NE(lastConfig, nullptr);
    const BE_CONFIG config = *lastConfig();
    EXPECT_EQ(config.dwConfig, std::uint32_t{BE_CONFIG_LAME});
    EXPECT_EQ(config.dwStructVersion, std::uint32_t{CURRENT_STRUCT_VERSION});
    EXPECT_EQ(config.dwStructSize, std::uint32_t{CURRENT_STRUCT_SIZE});
    EXPECT_EQ(config.dwSampleRate, 44100u);
    EXPECT_EQ(config.dwReSampleRate, 0u);
    EXPECT_EQ(config.nMode, GetParam().mode);
    EXPECT_EQ(config.dwBitrate, 112u);
    EXPECT_EQ(config.nPreset, LQP_NOPRESET);
    EXPECT_EQ(config.dwMpegVersion, std::uint32_t{MPEG1});
    EXPECT_EQ(config.bWriteVBRHeader, 1);
    EXPECT_EQ(config.bEnableVBR, 0);
    EXPECT_EQ(config.bNoRes, 1);
    EXPECT_EQ(config.nQuality, 0xF609) << "quality 9 in the low byte and its complement in the high byte";
}

INSTANTIATE_TEST_SUITE_P(Channels, EncoderModuleRecord,
                         testing::Values(ModuleRecordCase{"stereo", {{1000, 0.5}, {500, 0.5}}, BE_MP3_MODE_STEREO},
                                         ModuleRecordCase{"mono", {{1000, 0.5}}, BE_MP3_MODE_MONO}),
                         [](const testing::TestParamInfo<ModuleRecordCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(BatchDriver, WithoutTheInfoTagEntryTheTagIsWrittenByPath)
{
    SetEncoderModuleName("lame_enc_no_info_tag.so");
    Run({TaskFor(ShortSource(QStringLiteral("t.wav")))});
    ASSERT_EQ(m_observer.DoneCount(), 1);
    EXPECT_TRUE(HasInfoTag(OutPath(QStringLiteral("t.mp3"))));
    EXPECT_EQ(DecodeMp3(OutPath(QStringLiteral("t.mp3"))).Frames(), 22050);
}

// A module without beWriteInfoTag tags the stream closed last, which with several files at once is often
// another file's: those files stay without an Info tag, and their blocks say so.
TEST_F(BatchDriver, WithoutTheInfoTagEntryFilesConvertingAtOnceGetNone)
{
    SetEncoderModuleName("lame_enc_no_info_tag.so");
    m_state.m_nJobs = 2;
    Fill({TaskFor(ShortSource(QStringLiteral("a.wav"))), TaskFor(ShortSource(QStringLiteral("b.wav")))});
    m_state.Start(0);
    WaitForTheBatch();
    ASSERT_EQ(m_observer.DoneCount(), 1) << LogTexts().join(u'\n').toStdString();
    const RecordingObserver::LogLine note{
        QStringLiteral("No Info tag: the encoder module can tag a file only while one file converts at a time."),
        kLogInfo};
    const auto lines = m_observer.LogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), note), 2);
    for (const char* name : {"a.mp3", "b.mp3"}) {
        EXPECT_FALSE(HasInfoTag(OutPath(QString::fromUtf8(name)))) << name;
        EXPECT_TRUE(DecodeMp3(OutPath(QString::fromUtf8(name))).ok) << name;
    }
}

// A fault after the encoder's stream opened (an allocation that fails, say) still closes the stream.
TEST_F(BatchDriver, AFaultAfterTheStreamOpenedClosesIt)
{
    const char* const module = "lame_enc_failing.so";  // forwards every call while QUORBEL_STUB_FAIL is unset
    SetEncoderModuleName(module);
    m_state.beforeEncoding = [](const QString&) { throw std::bad_alloc(); };
    Run({TaskFor(ShortSource(QStringLiteral("a.wav")))});
    EXPECT_EQ(LineBeforeSummary(LogTexts()), QStringLiteral("Converting status: ERROR."));
    using OpenStreams = int (*)();
    const auto openStreams =
        reinterpret_cast<OpenStreams>(platform::ModuleEntry(platform::LoadModule(module), "StubOpenStreams"));
    ASSERT_NE(openStreams, nullptr);
    EXPECT_EQ(openStreams(), 0);
}

// What comes every time is no warning. The encoder's limit on the chosen pair (LAME carries at most 64 kbit/s
// at the telephone rates) is a note in the block; an RF64 source has no tags to read; a header that gives
// the streaming placeholder length is read to its real end. Each file ends plain "OK".
struct PlainOkCase {
    const char* name;
    int rate;
    int format;  // libsndfile's container and subtype
    bool placeholderLength;  // the data chunk's length is arecord's stand-in
    const char* note;  // an info line of the block, or ""
};

class BatchPlainOk : public BatchDriver, public testing::WithParamInterface<PlainOkCase> {};

TEST_P(BatchPlainOk, EndsWithoutAWarning)
{
    const PlainOkCase& row = GetParam();
    const QString source = InPath(QStringLiteral("in.wav"));
    constexpr int kFrames = 12000;
    std::vector<int> samples(kFrames);
    for (int i = 0; i < kFrames; ++i)
        samples[static_cast<std::size_t>(i)] = static_cast<int>(std::sin(i * 0.05) * (1 << 29));
    WriteSoundFile(source, row.format, 1, row.rate, samples);
    if (row.placeholderLength) {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const qsizetype dataTag = file.readAll().indexOf("data");
        ASSERT_GT(dataTag, 0);
        file.seek(dataTag + 4);
        file.write(QByteArray::fromHex("ffffff7f"));
    }
    const CConversionTask task = TaskFor(source);
    Run({task});

    const std::vector<FileResult> results = m_state.Results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].m_outcome, FileOutcome::Converted) << results[0].m_strReason.toStdString();
    EXPECT_EQ(LogTexts().last(), QStringLiteral("Converting status: OK.")) << LogTexts().join(u'\n').toStdString();
    if (*row.note) {
        const auto lines = m_observer.LogLines();
        const RecordingObserver::LogLine note{QString::fromUtf8(row.note), kLogInfo};
        EXPECT_NE(std::find(lines.begin(), lines.end(), note), lines.end());
    }
    EXPECT_EQ(DecodeMp3(task.m_strDest).Frames(), std::llround(kFrames * double(task.m_nTargetRate) / row.rate));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BatchPlainOk,
    testing::Values(PlainOkCase{"telephone_rate", 8000, SF_FORMAT_WAV | SF_FORMAT_PCM_16, false,
                                "The MP3 gets 8000 Hz at 64 kbit/s instead of the chosen 8000 Hz at 128 kbit/s"},
                    PlainOkCase{"rf64", 44100, SF_FORMAT_RF64 | SF_FORMAT_PCM_16, false, ""},
                    PlainOkCase{"placeholder_length", 44100, SF_FORMAT_WAV | SF_FORMAT_PCM_16, true, ""}),
    [](const testing::TestParamInfo<PlainOkCase>& row) { return std::string(row.param.name); });

TEST_F(BatchDriver, OutputThatCannotBeCreatedIsAnError)
{
    // The output folder's place is taken by a file.
    g_encoderSettings.DesDir = m_dir.filePath(QStringLiteral("taken")) + u'/';
    QFile(m_dir.filePath(QStringLiteral("taken"))).open(QIODevice::WriteOnly);
    const CConversionTask task = TaskFor(ShortSource(QStringLiteral("a.wav")));
    Run({task});
    EXPECT_TRUE(LogTexts().contains(QStringLiteral("Error creating file %1: Not a directory").arg(task.m_strDest)))
        << LogTexts().join(u'\n').toStdString();
    EXPECT_EQ(LineBeforeSummary(LogTexts()), QStringLiteral("Converting status: ERROR."));
}

namespace {

// Runs `body` with writes beyond `bytes` failing as on a full disk.
template <typename Body>
void WithFileSizeLimit(rlim_t bytes, Body body)
{
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    body();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
}

}  // namespace

// A disk that fills up midway fails the file with its reason and leaves no broken MP3 under the final name.
TEST_F(BatchDriver, ShortWriteFailsTheFileAndRemovesItsOutput)
{
    const CConversionTask task = TaskFor(Source(QStringLiteral("big.wav"), 44100, {{1000, 0.5}, {700, 0.5}}, 10.0));
    WithFileSizeLimit(20000, [&] { Run({task}); });

    const QStringList log = LogTexts();
    EXPECT_EQ(log.count(QStringLiteral("Output file write error: File too large")), 1) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("The incomplete file %1 was removed.").arg(task.m_strDest)));
    EXPECT_EQ(LineBeforeSummary(log), QStringLiteral("Converting status: ERROR."));
    EXPECT_FALSE(QFileInfo::exists(task.m_strDest));
    const std::vector<FileResult> results = m_state.Results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].m_outcome, FileOutcome::Failed);
    EXPECT_EQ(results[0].m_strReason, QStringLiteral("Output file write error: File too large"));
    EXPECT_TRUE(results[0].m_strDest.isEmpty());
}

// The last buffered bytes are written when the file is closed; a disk that fills up just then must not
// pass for a converted file.
TEST_F(BatchDriver, DiskFullAtTheCloseIsAnError)
{
    const CConversionTask task = TaskFor(ShortSource(QStringLiteral("a.wav")));
    Run({task});
    const qint64 wholeSize = QFileInfo(task.m_strDest).size();
    ASSERT_GT(wholeSize, 0);
    ASSERT_TRUE(QFile::remove(task.m_strDest));

    WithFileSizeLimit(static_cast<rlim_t>(wholeSize - 1), [&] { Run({task}); });

    EXPECT_EQ(LogTexts().count(QStringLiteral("Output file write error: File too large")), 1)
        << LogTexts().join(u'\n').toStdString();
    EXPECT_EQ(LineBeforeSummary(LogTexts()), QStringLiteral("Converting status: ERROR."));
}

TEST_F(BatchDriver, MissingSecondSourceStopsBeforeTheThird)
{
    const QString gone = ShortSource(QStringLiteral("gone.wav"));
    const std::vector<CConversionTask> tasks{TaskFor(ShortSource(QStringLiteral("first.wav"))), TaskFor(gone),
                                             TaskFor(ShortSource(QStringLiteral("third.wav")))};
    QFile::remove(gone);
    Run(tasks);

    const QStringList log = LogTexts();
    EXPECT_EQ(log.count(kSeparator), 2);
    EXPECT_EQ(log.count(QStringLiteral("Converting status: OK.")), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("File Error: No such file or directory"))) << log.join(u'\n').toStdString();
    EXPECT_EQ(LineBeforeSummary(log), QStringLiteral("Converting status: ERROR."));
    EXPECT_EQ(log.last(), QStringLiteral("1 converted, 1 failed, 1 not started, 0 skipped"));
    EXPECT_EQ(m_observer.DoneCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(OutPath(QStringLiteral("third.mp3"))));
}

TEST_F(BatchDriver, SourceThatLibsndfileCannotReadIsAnError)
{
    const CConversionTask task = TaskFor(ShortSource(QStringLiteral("bad.wav")));
    QFile bad(task.m_strSource);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("RIFF nonsense that is not a wave file");
    bad.close();
    Run({task});

    const QStringList log = LogTexts();
    EXPECT_TRUE(log.contains(QStringLiteral("Error : could not open file : %1").arg(task.m_strSource)));
    EXPECT_EQ(LineBeforeSummary(log), QStringLiteral("Converting status: ERROR."));
}

enum class BrokenSource { kDeleted, kNotAWave };

struct BrokenSourceCase {
    const char* name;
    BrokenSource broken;
};

class BrokenSourceOutput : public BatchDriver, public testing::WithParamInterface<BrokenSourceCase> {};

// A source broken after it was listed leaves no file behind, and a file that was there before stays.
TEST_P(BrokenSourceOutput, LeavesNoFileAndKeepsTheOneThatWasThere)
{
    ASSERT_TRUE(QDir().mkpath(OutPath(QString())));
    QFile existing(OutPath(QStringLiteral("in.mp3")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    const CConversionTask task = TaskFor(ShortSource(QStringLiteral("in.wav")));
    QFile source(task.m_strSource);
    if (GetParam().broken == BrokenSource::kDeleted) {
        ASSERT_TRUE(source.remove());
    } else {
        ASSERT_TRUE(source.open(QIODevice::WriteOnly | QIODevice::Truncate));
        source.write("RIFF nonsense that is not a wave file");
        source.close();
    }
    Run({task});

    EXPECT_EQ(LineBeforeSummary(LogTexts()), QStringLiteral("Converting status: ERROR."));
    EXPECT_TRUE(LogTexts().contains(QStringLiteral("Destination: %1.").arg(OutPath(QStringLiteral("in (2).mp3")))));
    EXPECT_FALSE(QFileInfo::exists(OutPath(QStringLiteral("in (2).mp3"))));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep me"));
}

INSTANTIATE_TEST_SUITE_P(Sources, BrokenSourceOutput,
                         testing::Values(BrokenSourceCase{"deleted", BrokenSource::kDeleted},
                                         BrokenSourceCase{"not_a_wave", BrokenSource::kNotAWave}),
                         [](const testing::TestParamInfo<BrokenSourceCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(BatchDriver, FolderThatCannotBeCreatedEndsTheBatchWithoutAStatusLine)
{
    QFile(m_dir.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly);
    g_encoderSettings.DesDir = m_dir.filePath(QStringLiteral("file/sub")) + u'/';
    Run({TaskFor(ShortSource(QStringLiteral("a.wav")))});

    const QStringList log = LogTexts();
    ASSERT_EQ(log.size(), 3) << log.join(u'\n').toStdString();
    EXPECT_EQ(log[1], QStringLiteral("Fail to create folder %1 !").arg(m_dir.filePath(QStringLiteral("file/sub"))));
    EXPECT_EQ(m_observer.DoneCount(), 0);
}

}  // namespace

namespace {

// Another program takes the output's name between the encoder's last write and the tag copy (a link to a file
// of its own put in its place): that file is neither tagged nor removed, and the file's block says why.
TEST_F(BatchDriver, OutputNameTakenOverByAnotherFileIsLeftAlone)
{
    const CConversionTask task = TaskFor(ShortSource(QStringLiteral("swapped.wav")));
    ASSERT_TRUE(AppendRiffChunk(task.m_strSource, InfoListChunk({{"INAM", "Swapped"}})));
    const QString theirs = InPath(QStringLiteral("theirs.txt"));
    const QByteArray theirContent("another program's file");
    {
        QFile file(theirs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(theirContent);
    }
    const QString dest = OutPath(QStringLiteral("swapped.mp3"));
    m_state.beforeOutputFinished = [&](const QString& output) {
        EXPECT_EQ(output, dest);
        ASSERT_TRUE(QFile::rename(output, OutPath(QStringLiteral("moved away.mp3"))));
        ASSERT_TRUE(QFile::link(theirs, output));
    };
    Run({task});

    QFile file(theirs);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), theirContent);
    EXPECT_TRUE(QFileInfo(dest).isSymLink()) << "the link in its place stays";
    const QStringList log = LogTexts();
    const QString line =
        QStringLiteral("%1 is no longer the file this conversion wrote: it is left as it is.").arg(dest);
    EXPECT_TRUE(log.contains(line)) << log.join(u'\n').toStdString();
    EXPECT_EQ(m_state.Results()[0].m_outcome, FileOutcome::Failed);
    EXPECT_EQ(m_state.Results()[0].m_strReason, line);
    EXPECT_TRUE(DecodeMp3(OutPath(QStringLiteral("moved away.mp3"))).ok) << "what was written went into its own file";
}

}  // namespace
