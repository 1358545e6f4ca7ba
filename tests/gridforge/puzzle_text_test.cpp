// Puzzle lines and command-line words: what is accepted, what is refused and
// how a refusal is worded.
#include "cli/puzzle_text.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "test_grids.h"

namespace gridforge {
namespace {

using Kind = ParsedLine::Kind;

// name becomes the last part of the test's name, so it must be unique among the cases and hold
// only letters, digits and underscores.
struct LineCase {
    const char* name;
    std::string line;
    Kind kind;
    const char* problemMentions;  // for malformed lines
};

class PuzzleLine : public ::testing::TestWithParam<LineCase> {};

// A refusal is matched by a fragment of its wording, and an accepted line must read as the classic
// puzzle, so a new Puzzle case has to spell that same grid.
TEST_P(PuzzleLine, IsClassified) {
    const LineCase& c = GetParam();
    const ParsedLine parsed = parsePuzzleLine(c.line);
    EXPECT_EQ(parsed.kind, c.kind);
    if (c.kind == Kind::Malformed) {
        EXPECT_NE(parsed.problem.find(c.problemMentions), std::string::npos) << parsed.problem;
    }
    if (c.kind == Kind::Puzzle) {
        EXPECT_EQ(parsed.grid, testing::gridOf(testing::kClassicPuzzle));
    }
}

// Empty cells are zeros here, in 81 characters; withDots gives the form with dots.
const std::string kDots(testing::kClassicPuzzle.begin(), testing::kClassicPuzzle.end());

// The parts one after the other (appended: "literal" + a temporary string makes
// GCC 12 warn falsely, -Wrestrict).
std::string joined(std::initializer_list<std::string_view> parts) {
    // The parts may view temporaries such as kDots.substr(1): those live until the call's full
    // expression ends, and text has copied them by then.
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

std::string withDots(std::string text) {
    for (char& c : text) {
        if (c == '0') c = '.';
    }
    return text;
}

// The bad characters replace a cell instead of being added, so those lines keep 81 characters and
// fail on content, not length. Columns count from 1: the space put at index 40 is reported as byte
// 32 at column 41.
INSTANTIATE_TEST_SUITE_P(
    Lines, PuzzleLine,
    ::testing::Values(
        LineCase{"zeros", kDots, Kind::Puzzle, ""},
        LineCase{"dots", withDots(kDots), Kind::Puzzle, ""},
        LineCase{"surrounding_space_and_cr", joined({"  \t", kDots, " \r"}), Kind::Puzzle, ""},
        LineCase{"empty", "", Kind::Blank, ""}, LineCase{"only_space", " \t\r", Kind::Blank, ""},
        LineCase{"short", kDots.substr(0, 80), Kind::Malformed, "found 80 characters"},
        LineCase{"long", kDots + "1", Kind::Malformed, "found 82 characters"},
        LineCase{"letter", joined({"x", kDots.substr(1)}), Kind::Malformed, "'x' at column 1"},
        LineCase{"inner_space", joined({kDots.substr(0, 40), " ", kDots.substr(41)}),
                 Kind::Malformed, "byte 32 at column 41"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PuzzleText, FormatsEmptyCellsAsDotsAndReadsBack) {
    const Grid grid = testing::gridOf(testing::kClassicPuzzle);
    const std::string text = formatGrid(grid);
    EXPECT_EQ(text, withDots(kDots));
    EXPECT_EQ(parsePuzzleLine(text).grid, grid);
}

constexpr OptionDefinition kCount{"--count", ValueKind::Number, "N", "", "", 1, 9};
constexpr OptionDefinition kAll{"--all", ValueKind::None, "", "", "", 0, 0};
constexpr OptionDefinition kSeed{"--seed", ValueKind::Seed, "S", "", "", 0, 0};
constexpr std::array<const OptionDefinition*, 3> kSpecs{&kCount, &kAll, &kSeed};

// args is gone once this returns, so the result must not point into its words.
ParsedArguments parse(std::initializer_list<std::string> words) {
    const std::vector<std::string> args(words);
    return parseArguments(args, kSpecs);
}

// A value may be the next word or follow "=". A lone "-" is positional, and "--" is dropped but
// makes "--x" positional too. The 12 is past the 9 in kCount and still gives no error:
// parseArguments does not hold values to those numbers.
TEST(Arguments, ReadsValuesFlagsAndPositionals) {
    const ParsedArguments parsed =
        parse({"file", "--count", "12", "--seed=7", "--all", "-", "--", "--x"});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(*parsed.value("--count"), "12");
    EXPECT_EQ(*parsed.value("--seed"), "7");
    EXPECT_TRUE(parsed.has("--all"));
    EXPECT_EQ(parsed.positional, (std::vector<std::string>{"file", "-", "--x"}));
    EXPECT_FALSE(parsed.help);
    // -h is recognised although kSpecs does not list it.
    EXPECT_TRUE(parse({"--count", "1", "-h"}).help);
}

TEST(Arguments, NamesWhatIsWrong) {
    EXPECT_EQ(parse({"--colour"}).error, "unknown option '--colour'");
    EXPECT_EQ(parse({"--count"}).error, "option --count needs a value");
    EXPECT_EQ(parse({"--all=yes"}).error, "option --all takes no value");
}

TEST(Arguments, NumbersMustBeWholeAndInRange) {
    EXPECT_EQ(parseInteger("42", 1, 100), 42);
    // "1e2" would be 100, within range, but only plain digits count; "0" and "101" lie just
    // outside.
    for (const char* bad : {"", "0", "101", "4x", "-3", " 5", "1e2"}) {
        EXPECT_EQ(parseInteger(bad, 1, 100), std::nullopt) << bad;
    }
    // The largest 64-bit seed is accepted; one more must not wrap to 0, nor -1 to the maximum.
    EXPECT_EQ(parseSeed("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(parseSeed("18446744073709551616"), std::nullopt);
    EXPECT_EQ(parseSeed("-1"), std::nullopt);
}

// Names match in either case but only whole: "harder" is not taken for Hard.
TEST(Arguments, LevelsByNumberOrName) {
    EXPECT_EQ(parseLevel("1"), 1);
    EXPECT_EQ(parseLevel("Hard"), 3);
    EXPECT_EQ(parseLevel("EXPERT"), 4);
    EXPECT_EQ(parseLevel("0"), std::nullopt);
    EXPECT_EQ(parseLevel("5"), std::nullopt);
    EXPECT_EQ(parseLevel("harder"), std::nullopt);
}

}  // namespace
}  // namespace gridforge
