// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/batch_state.h"
#include "core/engine/stall_watch.h"

#include "tests/support/recording_observer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Ticks start just below the wrap of the 32-bit millisecond count, so every row also crosses it.
constexpr std::uint32_t kStart = 0xFFFFF000u;

struct StallCase {
    const char* name;
    bool paused;
    bool atWork;
    std::int64_t moveAtMs;  // a stage moves at this moment; negative for never
    std::uint32_t checkAtMs;
    bool stopped;
};

class StallWatchRule : public testing::TestWithParam<StallCase> {};

TEST_P(StallWatchRule, FailsOnlyAConversionThatHasNotMovedForTenSeconds)
{
    RecordedBatchState batch;
    batch.m_bRunning.Set(true);
    batch.m_bPaused.Set(GetParam().paused);
    CPipeline pipeline(batch, 16);
    StallWatch watch(pipeline, kStart);
    {
        const auto work = GetParam().atWork ? std::make_unique<StageWork>(pipeline) : nullptr;
        if (GetParam().moveAtMs >= 0) {
            CountStageMove(pipeline);
            watch.StopIfStalled(kStart + static_cast<std::uint32_t>(GetParam().moveAtMs));
        }
        watch.StopIfStalled(kStart + GetParam().checkAtMs);
    }

    EXPECT_EQ(pipeline.HasFailed(), GetParam().stopped);
    const auto lines = batch.LogLines();
    if (GetParam().stopped) {
        const std::vector<RecordingObserver::LogLine> expected{
            {QStringLiteral("Nothing has moved for 10 seconds: the conversion is stopped"), kLogError}};
        EXPECT_EQ(lines, expected);
    } else {
        EXPECT_TRUE(lines.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StallWatchRule,
    testing::Values(StallCase{"still_for_ten_seconds", false, false, -1, 10000, true},
                    StallCase{"still_a_moment_less", false, false, -1, 9999, false},
                    StallCase{"moved_on_the_way", false, false, 5000, 14999, false},
                    StallCase{"still_ten_seconds_after_the_last_move", false, false, 5000, 15000, true},
                    // The last move two seconds before the wrap (at 4096 ms), when its bound already lies
                    // beyond the wrap.
                    StallCase{"moved_before_the_wrap_checked_before_it", false, false, 2000, 3000, false},
                    StallCase{"moved_before_the_wrap_checked_after_it", false, false, 2000, 8000, false},
                    StallCase{"still_ten_seconds_across_the_wrap", false, false, 2000, 12000, true},
                    StallCase{"paused_for_a_minute", true, false, -1, 60000, false},
                    StallCase{"inside_a_slow_write_for_a_minute", false, true, -1, 60000, false}),
    [](const testing::TestParamInfo<StallCase>& row) { return std::string(row.param.name); });

}  // namespace

namespace {

// A wait from the stop on: due once the bound has passed, then again a bound later; never while running.
TEST(StoppedWaitTimer, IsDueEachBoundAfterTheStop)
{
    StoppedWaitTimer timer(1000);
    EXPECT_FALSE(timer.Due(false, kStart));
    EXPECT_FALSE(timer.Due(false, kStart + 5000)) << "running";

    EXPECT_FALSE(timer.Due(true, kStart + 6000)) << "the stop is seen";
    EXPECT_FALSE(timer.Due(true, kStart + 6999));
    EXPECT_TRUE(timer.Due(true, kStart + 7000));
    EXPECT_FALSE(timer.Due(true, kStart + 7999));
    EXPECT_TRUE(timer.Due(true, kStart + 8000));
}

}  // namespace
