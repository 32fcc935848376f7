// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/batch_state.h"
#include "core/engine/conversion_task.h"
#include "core/engine/mp3_encoder.h"

#include "tests/support/recording_observer.h"

#include <gtest/gtest.h>

namespace {

// A new task holds -1 in both type fields, 0xFFFFFFFF in the four rate and channel fields, empty
// paths, cleared flags and no ring; the test fixes these as the marks of an unset field.
TEST(ConversionTask, DefaultsMarkEveryDescriptiveFieldUnset)
{
    const CConversionTask task;
    EXPECT_TRUE(task.m_strSource.isEmpty());
    EXPECT_TRUE(task.m_strDest.isEmpty());
    EXPECT_EQ(task.m_nSourceType, -1);
    EXPECT_EQ(task.m_nOutputType, -1);
    // The rate and channel fields are unsigned and cannot hold -1, so their largest value,
    // 0xFFFFFFFF, is the unset mark.
    EXPECT_EQ(task.m_nSourceRate, 0xFFFFFFFFu);
    EXPECT_EQ(task.m_nSourceChannels, 0xFFFFFFFFu);
    EXPECT_EQ(task.m_nTargetRate, 0xFFFFFFFFu);
    EXPECT_EQ(task.m_nTargetChannels, 0xFFFFFFFFu);
    EXPECT_FALSE(task.m_bDecoding.IsSet());
    EXPECT_FALSE(task.m_bEncoding.IsSet());
    EXPECT_FALSE(task.m_bProcessing.IsSet());
    EXPECT_EQ(task.m_pRing, nullptr);
}

// Copy assignment and copy construction must both carry every field. The flag objects must come
// across with their set state, so m_bProcessing arrives set while m_bDecoding stays clear.
TEST(ConversionTask, CopyCarriesStringsValuesAndFlags)
{
    SampleRing ring(8);
    CConversionTask task;
    task.m_strSource = QStringLiteral("/in/a b.wav");
    task.m_nSourceType = kSourceTypeWav;
    task.m_nSourceRate = 48000;
    task.m_nSourceChannels = 6;
    task.m_strDest = QStringLiteral("/out/a b.mp3");
    task.m_nOutputType = kOutputTypeMp3;
    task.m_nTargetRate = 44100;
    task.m_nTargetChannels = 2;
    task.m_nTotalSamples = 123456;
    task.m_bProcessing.Set(true);
    // Both copies must point at this same ring, not at a ring of their own.
    task.m_pRing = &ring;

    CConversionTask assigned;
    assigned = task;
    const CConversionTask constructed(task);
    // The cast gives both list elements one pointer type. Without it, the braced list mixes
    // CConversionTask* and const CConversionTask* and cannot be deduced.
    for (const CConversionTask* c : {static_cast<const CConversionTask*>(&assigned), &constructed}) {
        EXPECT_EQ(c->m_strSource, task.m_strSource);
        EXPECT_EQ(c->m_strDest, task.m_strDest);
        EXPECT_EQ(c->m_nSourceType, kSourceTypeWav);
        EXPECT_EQ(c->m_nSourceRate, 48000u);
        EXPECT_EQ(c->m_nSourceChannels, 6u);
        EXPECT_EQ(c->m_nOutputType, kOutputTypeMp3);
        EXPECT_EQ(c->m_nTargetRate, 44100u);
        EXPECT_EQ(c->m_nTargetChannels, 2u);
        EXPECT_EQ(c->m_nTotalSamples, 123456u);
        EXPECT_TRUE(c->m_bProcessing.IsSet());
        EXPECT_FALSE(c->m_bDecoding.IsSet());
        EXPECT_EQ(c->m_pRing, &ring);
    }
}

// The third argument marks a file's last report. With 0 the report is recorded as asynchronous,
// with 1 as synchronous. Both reach the state in call order, and ReportProgress is callable on a
// const pipeline.
TEST(ReportProgress, FinalReportIsSynchronous)
{
    RecordedBatchState state;
    const CPipeline pipeline(state, 16);
    pipeline.ReportProgress(12.5f, 3.0f, 0);
    pipeline.ReportProgress(100.0f, 50.0f, 1);
    const auto reports = state.ProgressReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FLOAT_EQ(reports[0].filePercent, 12.5f);
    EXPECT_FLOAT_EQ(reports[0].batchPercent, 3.0f);
    EXPECT_FALSE(reports[0].synchronous);
    EXPECT_FLOAT_EQ(reports[1].filePercent, 100.0f);
    EXPECT_TRUE(reports[1].synchronous);
}

// now and lastReport are 32-bit millisecond tick counts; due is the answer ProgressReportDue must
// give for them.
struct ReportDueCase {
    const char* name;
    std::uint32_t now;
    std::uint32_t lastReport;
    bool due;
};

class ProgressReport : public testing::TestWithParam<ReportDueCase> {};

// Reports come about every 100 ms, whatever the tick count: the 32-bit count wraps every 49.7 days.
TEST_P(ProgressReport, IsDueAfterMoreThan100Ms)
{
    EXPECT_EQ(ProgressReportDue(GetParam().now, GetParam().lastReport), GetParam().due);
}

// The gap is taken modulo 2^32. 0x100 after 0xFFFFFFF6 is 10 + 256 = 266 ms, so it is due, while
// 0x20 after it is 10 + 32 = 42 ms, so it is not. A gap of exactly 100 ms is not yet due.
INSTANTIATE_TEST_SUITE_P(Ticks, ProgressReport,
                         testing::Values(ReportDueCase{"after_101_ms", 1101, 1000, true},
                                         ReportDueCase{"after_100_ms", 1100, 1000, false},
                                         ReportDueCase{"early_after_the_wrap", 10, 5, false},
                                         ReportDueCase{"late_across_the_wrap", 0x100, 0xFFFFFFF6u, true},
                                         ReportDueCase{"early_across_the_wrap", 0x20, 0xFFFFFFF6u, false}),
                         [](const testing::TestParamInfo<ReportDueCase>& row) { return std::string(row.param.name); });

}  // namespace
