// The build-tool line of the About dialog, from the compiler and target of a build.
#include "text/build_tool.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Gives buildToolLine made-up tools, so that the expected lines hold on whatever compiler runs the
// test, then checks the line of the real build by its shape alone.
TEST(BuildToolLine, NamesCompilerVersionAndTarget) {
    struct Case {
        text::BuildTool tool;
        std::string expected;
    };
    // Only major and minor are kept, the minor padded to two digits: 12.2.0 gives 12.02. A missing
    // minor counts as 00, an empty version as 0.00.
    const Case cases[] = {
        {{"GNU", "12.2.0", "Linux", "x86_64"}, "GCC 12.02 (Linux-x64)"},
        {{"GNU", "12.2.0", "Windows", "x86_64"}, "GCC 12.02 (Windows-x64)"},  // MinGW-w64
        {{"GNU", "14.10.0", "Linux", "x86_64"}, "GCC 14.10 (Linux-x64)"},     // two-digit minor
        {{"MSVC", "19.38.33130.0", "Windows", "AMD64"}, "MSVC 19.38 (Windows-x64)"},
        {{"Clang", "15.0.7", "Linux", "aarch64"}, "Clang 15.00 (Linux-arm64)"},
        {{"AppleClang", "14.0.3", "Darwin", "arm64"}, "Apple Clang 14.00 (macOS-arm64)"},
        {{"Intel", "2021", "FreeBSD", "riscv64"}, "Intel 2021.00 (FreeBSD-riscv64)"},
        {{"GNU", "", "Linux", "x86_64"}, "GCC 0.00 (Linux-x64)"},
    };
    for (const Case& c : cases) EXPECT_EQ(text::buildToolLine(c.tool), c.expected);

    const std::string ours = text::buildToolLine(text::thisBuild());
    EXPECT_TRUE(std::regex_match(ours, std::regex(R"(\S.* \d+\.\d{2,} \(\S+-\S+\))"))) << ours;
}

}  // namespace
