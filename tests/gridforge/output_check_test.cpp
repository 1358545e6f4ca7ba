// generate's checks of its output paths: names no file on disk can have, names
// too long for a directory entry, and an empty directory name.
#include "output/output_check.h"

#include <gtest/gtest.h>

#include <sstream>

#include "gridforge.h"
#include "support/temp_directory.h"

namespace gridforge {
namespace {

TEST(OutputCheck, KnowsTheWindowsDeviceNames) {
    struct NameCase {
        const char* name;
        bool device;
    };
    const NameCase cases[] = {
        {"NUL", true},      {"nul", true},
        {"NUL.sdb", true},  {"Con.txt.sdb", true},
        {"aux", true},      {"PRN", true},
        {"COM1", true},     {"com9.sdb", true},
        {"LPT1", true},     {"lpt3.x", true},
        {"NUL .sdb", true}, {"CONOUT$", true},
        {"NULL", false},    {"nul_levels.sdb", false},
        {"COM", false},     {"COM10", false},
        {"LPT0", false},    {"expert.sdb", false},
        {".nul", false},    {"xcon", false},
    };
    for (const NameCase& c : cases) EXPECT_EQ(isWindowsDeviceName(c.name), c.device) << c.name;
}

// Windows writes "x.sdb." and "x.sdb " as x.sdb and refuses "a<b.sdb"; such
// names are refused there before generating, with what is wrong with them.
TEST(OutputCheck, KnowsTheNamesWindowsChanges) {
    const std::string dropped = "ends in a dot or a space, which Windows drops from a file name";
    const std::string refused = "holds a character that Windows does not allow in a file name";
    const std::pair<const char*, std::string> cases[] = {
        {"x.sdb.", dropped}, {"x.sdb ", dropped},   {"a<b.sdb", refused}, {"a:b.sdb", refused},
        {"a?.sdb", refused}, {"a\tb.sdb", refused}, {"x.sdb", ""},        {".x sdb", ""},
    };
    for (const auto& [name, problem] : cases) EXPECT_EQ(windowsNameProblem(name), problem) << name;
#ifdef _WIN32
    EXPECT_EQ(checkOutputPath("x.sdb."), "x.sdb.: " + dropped);
    EXPECT_EQ(checkOutputPath("a<b.sdb"), "a<b.sdb: " + refused);
#endif
}

#ifndef _WIN32  // Windows limits a whole path to 260 characters, far less than these
TEST(OutputCheck, TakesTheLongestFileNameAndSaysWhenOneIsLonger) {
    TempDirectory dir;
    const auto longest = dir.path() / (std::string(251, 'n') + ".sdb");
    EXPECT_EQ(checkOutputPath(longest), "");
    const auto tooLong = dir.path() / (std::string(252, 'n') + ".sdb");
    EXPECT_EQ(checkOutputPath(tooLong),
              tooLong.string() + ": the file name is too long (at most 255 characters)");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}
#else
TEST(OutputCheck, RefusesADeviceName) {
    for (const char* name : {"NUL", "con.sdb", "COM1", "lpt1.sdb", "AUX"}) {
        EXPECT_EQ(checkOutputPath(name), std::string(name) + ": names a device, not a file");
    }
}
#endif

// "--dir ''" is refused as "--out ''" is, before anything is generated or written.
TEST(OutputCheck, AnEmptyDirectoryNameIsRefused) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    Console console{in, out, err, false};
    const std::vector<std::string> args = {"generate", "--all", "--count", "1", "--dir", ""};
    EXPECT_EQ(runGridforge(args, console), kExitProblem);
    EXPECT_EQ(err.str(), "gridforge generate: the output directory name is empty\n");
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace gridforge
