// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/core/batch/batch_fixture.h"
#include "tests/support/mp3_probe.h"

#include <QDir>

#include <algorithm>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

const QString kSeparator(99, u'-');
constexpr int kRate = 44100;

// Several files converting at once, each in a pipeline of its own. A long first file keeps one pipeline
// busy while the others convert the short ones after it, so that later files end first.
class ParallelBatch : public BatchFixture {
protected:
    // A stereo source of `seconds` at kRate; `name` may name a sub-folder.
    QString StereoSource(const QString& name, double seconds)
    {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(InPath(name)).path()));
        return Source(name, kRate, {{1000, 0.5}, {700, 0.5}}, seconds);
    }

    // Two files in flight, each with more than `samples` encoded.
    bool BothPipelinesMoved(std::uint64_t samples) const
    {
        const std::vector<FileInFlight> files = m_state.FilesInFlight();
        return files.size() == 2 && files[0].samplesDone > samples && files[1].samplesDone > samples;
    }

    // Starts the batch and records the most files seen converting at once until it ends.
    int RunAndCountFilesAtOnce()
    {
        m_state.Start(0);
        int most = 0;
        while (!m_state.Wait(0)) {
            most = std::max(most, m_state.m_nFilesConverting.load());
            std::this_thread::sleep_for(100us);
        }
        WaitForTheBatch();
        return most;
    }

    // The block of each started file: seven lines, whole and in list order.
    void ExpectBlocks(const QStringList& log, const std::vector<CConversionTask>& started,
                      const std::vector<QString>& statuses) const
    {
        ASSERT_GE(log.size(), static_cast<qsizetype>(started.size() * 7)) << log.join(u'\n').toStdString();
        for (std::size_t block = 0; block < started.size(); ++block) {
            const auto first = static_cast<qsizetype>(block * 7);
            EXPECT_EQ(log[first], kSeparator) << block;
            EXPECT_EQ(log[first + 1], QStringLiteral("Start a new converting task.")) << block;
            EXPECT_EQ(log[first + 2], QStringLiteral("Source:  %1.").arg(started[block].m_strSource)) << block;
            EXPECT_EQ(log.mid(first, 7).last(), statuses[block]) << log.join(u'\n').toStdString();
        }
    }
};

TEST_F(ParallelBatch, BlocksComeWholeInListOrderWhileFilesConvertAtOnce)
{
    const double seconds[] = {60.0, 0.5, 0.75, 0.25};
    std::vector<CConversionTask> tasks;
    for (std::size_t i = 0; i < std::size(seconds); ++i)
        tasks.push_back(
            TaskFor(StereoSource(QStringLiteral("%1.wav").arg(QChar(static_cast<char16_t>(u'a' + i))), seconds[i])));
    Fill(tasks);
    m_state.m_nJobs = 2;

    EXPECT_EQ(RunAndCountFilesAtOnce(), 2);
    const QStringList log = LogTexts();
    ASSERT_EQ(log.size(), 4 * 7 + 2) << log.join(u'\n').toStdString();
    ExpectBlocks(log, tasks, std::vector<QString>(4, QStringLiteral("Converting status: OK.")));
    EXPECT_EQ(log[28], kSeparator);
    EXPECT_TRUE(log[29].startsWith(QStringLiteral("Total time elapsed "))) << log[29].toStdString();
    EXPECT_EQ(m_observer.DoneCount(), 1);
    EXPECT_EQ(m_state.m_nCurrentTask.load(), 4);

    float most = 0;
    for (const auto& report : m_observer.ProgressReports())
        most = std::max(most, report.batchPercent);
    EXPECT_EQ(most, 100.0f);
    for (std::size_t i = 0; i < std::size(seconds); ++i) {
        const QString mp3 = OutPath(QStringLiteral("%1.mp3").arg(QChar(static_cast<char16_t>(u'a' + i))));
        EXPECT_EQ(DecodeMp3(mp3).Frames(), std::llround(kRate * seconds[i])) << mp3.toStdString();
    }
}

class ParallelNames : public ParallelBatch, public testing::WithParamInterface<int> {};

// Three sources of one name from three folders: the names are handed out in list order, so any number of
// jobs gives each output the name one job gives it. The lengths tell which source an output came from.
TEST_P(ParallelNames, FollowTheListWithAnyNumberOfJobs)
{
    const double seconds[] = {1.0, 0.25, 0.5};
    const char* folders[] = {"one", "two", "three"};
    std::vector<CConversionTask> tasks;
    for (std::size_t i = 0; i < std::size(seconds); ++i)
        tasks.push_back(
            TaskFor(StereoSource(QStringLiteral("%1/song.wav").arg(QString::fromUtf8(folders[i])), seconds[i])));
    Fill(tasks);
    m_state.m_nJobs = GetParam();
    m_state.Start(0);
    WaitForTheBatch();

    EXPECT_EQ(m_observer.DoneCount(), 1) << LogTexts().join(u'\n').toStdString();
    const char* names[] = {"song.mp3", "song (2).mp3", "song (3).mp3"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const QString mp3 = OutPath(QString::fromUtf8(names[i]));
        EXPECT_TRUE(LogTexts().contains(QStringLiteral("Destination: %1.").arg(mp3)));
        EXPECT_EQ(DecodeMp3(mp3).Frames(), std::llround(kRate * seconds[i])) << names[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Jobs, ParallelNames, testing::Values(1, 2, 4),
                         [](const testing::TestParamInfo<int>& row) { return std::to_string(row.param) + "_jobs"; });

struct FaultCase {
    const char* name;
    bool whileStarting;  // thrown as the file starts, before its output is named; else inside its conversion
};

class ParallelFault : public ParallelBatch, public testing::WithParamInterface<FaultCase> {};

// An exception in the first file, while the second converts beside it: the first block still ends, so the
// second one's passes, the first file has failed, and no file counts as converting once the batch has ended.
TEST_P(ParallelFault, StillEndsTheFilesBlock)
{
    const std::vector<CConversionTask> tasks{TaskFor(StereoSource(QStringLiteral("a.wav"), 0.5)),
                                             TaskFor(StereoSource(QStringLiteral("b.wav"), 5.0))};
    Fill(tasks);
    m_state.m_nJobs = 2;
    const auto faultIn = [this](bool firstFile) {
        if (!firstFile)
            return;
        for (int wait = 0; wait < 10000 && m_state.m_nFilesConverting.load() < 2; ++wait)
            std::this_thread::sleep_for(1ms);
        throw std::runtime_error("a fault in the file");
    };
    if (GetParam().whileStarting)
        m_observer.onCaption = [faultIn](const QString& caption) {
            faultIn(caption == QStringLiteral("Converting 1/2"));
        };
    else
        m_observer.onFileLabels = [faultIn, first = tasks[0].m_strSource](const QString& source) {
            faultIn(source == first);
        };
    m_state.Start(0);
    WaitForTheBatch();

    const QStringList log = LogTexts();
    EXPECT_TRUE(log.contains(QStringLiteral("Source:  %1.").arg(tasks[1].m_strSource)))
        << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("An error occurred while running the batch")));
    EXPECT_EQ(m_state.m_nFilesConverting.load(), 0);
    EXPECT_FALSE(m_state.IsRunning());
    ASSERT_EQ(m_state.Results().size(), 2u);
    EXPECT_EQ(m_state.Results()[0].m_outcome, FileOutcome::Failed);
}

INSTANTIATE_TEST_SUITE_P(Places, ParallelFault,
                         testing::Values(FaultCase{"while_starting", true}, FaultCase{"while_converting", false}),
                         [](const testing::TestParamInfo<FaultCase>& row) { return std::string(row.param.name); });

// The second file fails at once while the first converts: the first still finishes whole and is reported,
// no later file starts, and the batch ends on the error without its finish.
TEST_F(ParallelBatch, FirstFailureLetsRunningFilesFinishAndStartsNoOther)
{
    CConversionTask changed = TaskFor(StereoSource(QStringLiteral("b.wav"), 0.5));
    changed.m_nSourceRate = 22050;  // as if the file had been replaced since it was listed
    const std::vector<CConversionTask> tasks{TaskFor(StereoSource(QStringLiteral("a.wav"), 60.0)), changed,
                                             TaskFor(StereoSource(QStringLiteral("c.wav"), 0.5)),
                                             TaskFor(StereoSource(QStringLiteral("d.wav"), 0.5))};
    Fill(tasks);
    m_state.m_nJobs = 2;

    EXPECT_EQ(RunAndCountFilesAtOnce(), 2);
    const QStringList log = LogTexts();
    ExpectBlocks(log, {tasks[0], tasks[1]},
                 {QStringLiteral("Converting status: OK."), QStringLiteral("Converting status: ERROR.")});
    EXPECT_EQ(log.count(kSeparator), 2) << log.join(u'\n').toStdString();
    EXPECT_TRUE(
        log.contains(QStringLiteral("Error : the file has changed since it was listed : %1").arg(changed.m_strSource)));
    EXPECT_FALSE(m_state.IsRunning());
    EXPECT_EQ(m_observer.DoneCount(), 0);
    EXPECT_EQ(DecodeMp3(OutPath(QStringLiteral("a.mp3"))).Frames(), kRate * 60LL) << "finished whole";
    for (const char* never : {"b.mp3", "c.mp3", "d.mp3"})
        EXPECT_FALSE(QFileInfo::exists(OutPath(QString::fromUtf8(never)))) << never;
}

TEST_F(ParallelBatch, CancelClosesAndTagsEveryFileInFlight)
{
    Fill({TaskFor(StereoSource(QStringLiteral("a.wav"), 120.0)), TaskFor(StereoSource(QStringLiteral("b.wav"), 120.0)),
          TaskFor(StereoSource(QStringLiteral("c.wav"), 0.5))});
    m_state.m_nJobs = 2;
    StartAndWaitFor([this] { return BothPipelinesMoved(kRate * 2 * 2); });
    m_state.m_bRunning.Set(false);
    WaitForTheBatch();

    const QStringList log = LogTexts();
    EXPECT_EQ(log.count(kSeparator), 2) << "the third file never starts";
    EXPECT_EQ(log.count(QStringLiteral("Converting status: ERROR.")), 2) << log.join(u'\n').toStdString();
    EXPECT_EQ(m_observer.DoneCount(), 0);
    for (const char* name : {"a.mp3", "b.mp3"}) {
        const QString partial = OutPath(QString::fromUtf8(name));
        EXPECT_TRUE(HasInfoTag(partial)) << name;
        const DecodedMp3 decoded = DecodeMp3(partial);
        EXPECT_GT(decoded.Frames(), kRate) << name;
        EXPECT_LT(decoded.Frames(), kRate * 120LL) << name;
    }
}

TEST_F(ParallelBatch, PauseHoldsEveryFileAndResumeFinishesThem)
{
    Fill({TaskFor(StereoSource(QStringLiteral("a.wav"), 30.0)), TaskFor(StereoSource(QStringLiteral("b.wav"), 30.0))});
    m_state.m_nJobs = 2;
    StartAndWaitFor([this] { return BothPipelinesMoved(0); });
    m_state.m_bPaused.Set(true);
    std::this_thread::sleep_for(300ms);  // the chunks in hand may still finish
    const std::uint64_t heldAt = m_state.m_nBatchSamplesDone.load();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(m_state.m_nBatchSamplesDone.load(), heldAt);
    EXPECT_LT(heldAt, kRate * 2 * 60ULL);

    m_state.m_bPaused.Set(false);
    WaitForTheBatch();
    EXPECT_EQ(m_observer.DoneCount(), 1);
    for (const char* name : {"a.mp3", "b.mp3"})
        EXPECT_EQ(DecodeMp3(OutPath(QString::fromUtf8(name))).Frames(), kRate * 30LL) << name;
}

}  // namespace

namespace {

struct StallCase {
    const char* name;
    bool keepGoing;
    FileOutcome third;  // the file waiting to start when the stall is seen
};

class ParallelStall : public ParallelBatch, public testing::WithParamInterface<StallCase> {};

// One file's encoder stops moving (held outside any disk work) while the file beside it moves: the stuck file
// alone fails, with the stall line in its own block, and the batch goes on as after any failure.
TEST_P(ParallelStall, OnlyTheStuckFileFails)
{
    const std::vector<CConversionTask> tasks{TaskFor(StereoSource(QStringLiteral("a_stuck.wav"), 1.0)),
                                             TaskFor(StereoSource(QStringLiteral("b_moving.wav"), 240.0)),
                                             TaskFor(StereoSource(QStringLiteral("c_next.wav"), 1.0))};
    m_state.m_nJobs = 2;
    m_state.m_bKeepGoing = GetParam().keepGoing;
    // Well within the time the moving file takes, so that the stall is seen while it still converts.
    m_state.m_nStallTimeoutMs = 100;
    const QString stallLine = QStringLiteral("Nothing has moved for 10 seconds: the conversion is stopped");
    std::atomic<bool> released{false};
    m_state.beforeEncoding = [&released](const QString& dest) {
        while (dest.endsWith(QStringLiteral("a_stuck.mp3")) && !released.load())
            std::this_thread::sleep_for(1ms);
    };
    Fill(tasks);
    StartAndWaitFor([&] { return LogTexts().contains(stallLine); });
    released.store(true);
    WaitForTheBatch();

    const std::vector<FileResult> results = m_state.Results();
    EXPECT_EQ(results[0].m_outcome, FileOutcome::Failed);
    EXPECT_EQ(results[0].m_strReason, stallLine);
    EXPECT_EQ(results[1].m_outcome, FileOutcome::Converted) << results[1].m_strReason.toStdString();
    EXPECT_EQ(results[2].m_outcome, GetParam().third);
    EXPECT_EQ(LogTexts().count(stallLine), 1);
    EXPECT_FALSE(QFileInfo::exists(OutPath(QStringLiteral("a_stuck.mp3"))));
}

INSTANTIATE_TEST_SUITE_P(Cases, ParallelStall,
                         testing::Values(StallCase{"stop_the_batch", false, FileOutcome::NotStarted},
                                         StallCase{"skip_it_and_go_on", true, FileOutcome::Converted}),
                         [](const testing::TestParamInfo<StallCase>& row) { return std::string(row.param.name); });

}  // namespace
