// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/log_format.h"

#include <gtest/gtest.h>

#include <utility>

// Only exactly 100 shows "100.00%"; values just under it must not round up to it.
TEST(FormatPercent, ShowsOneHundredOnlyWhenAllIsDone)
{
    // 99.996 must read 99.99%, not 100.00%; zero gets a leading space, so its width matches
    // two-digit values.
    for (const auto& [percent, text] : {std::pair{0.0f, " 0.00%"}, std::pair{12.345f, "12.34%"},
                                        std::pair{99.996f, "99.99%"}, std::pair{100.0f, "100.00%"}})
        EXPECT_EQ(FormatPercent(percent), QString::fromUtf8(text)) << percent;
}
