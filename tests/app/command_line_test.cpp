// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/version.h"

#include "tests/support/run_tool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace {

struct PrintingStart {
    const char* name;
    const char* program;
    const char* argument;
    int exitCode;
    const char* out;  // the start of standard output
    const char* err;  // the start of standard error
};

const PrintingStart kPrintingStarts[] = {
    {"help", QUORBEL_GUI, "--help", 0, "Usage: ", ""},
    {"version", QUORBEL_GUI, "--version", 0, "quorbel " QUORBEL_VERSION "\n", ""},
    {"unknownOption", QUORBEL_GUI, "--no-such-option", 2, "", "quorbel: Unknown option 'no-such-option'."},
    {"converterVersion", QUORBEL_CONVERT, "--version", 0, "quorbel-convert " QUORBEL_VERSION "\n", ""},
};

// Names the row in a failure message.
void PrintTo(const PrintingStart& start, std::ostream* out)
{
    *out << start.name;
}

class PrintsAndEnds : public testing::TestWithParam<PrintingStart> {
protected:
    // No display at all: a program that opened its windows' application would abort here.
    static void SetUpTestSuite()
    {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
    }
};

}  // namespace

TEST_P(PrintsAndEnds, WithoutADisplay)
{
    const PrintingStart& start = GetParam();
    const ToolResult tool =
        RunTool(QString::fromUtf8(start.program), {QString::fromUtf8(start.argument)}, std::chrono::seconds(30));
    EXPECT_EQ(tool.exitCode, start.exitCode) << tool.err.constData();
    EXPECT_TRUE(tool.out.startsWith(start.out)) << tool.out.constData();
    EXPECT_TRUE(tool.err.startsWith(start.err)) << tool.err.constData();
}

INSTANTIATE_TEST_SUITE_P(Programs, PrintsAndEnds, testing::ValuesIn(kPrintingStarts),
                         [](const testing::TestParamInfo<PrintingStart>& row) { return row.param.name; });
