// `check`'s findings: each kind of damage to a record or a file is named.
#include "check/library_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/generator.h"
#include "library/library_encoder.h"
#include "support/temp_directory.h"

namespace gridforge {
namespace {

// Two generated medium puzzles serve as the sound starting point, and each case damages a copy of
// a record or of the encoded file in one way. The damaged copy goes through recordProblems or
// checkLibrary, and the messages are searched for the expected fragments. Undamaged records and
// files are checked as well, so that a finding can be traced to the damage. The remaining tests
// cover the solver's budget and a file that does not exist.
constexpr int kMedium = 2;

const std::vector<library::PuzzleRecord>& mediumRecords() {
    // The puzzles are generated at the first call and then shared by the tests that follow in the
    // same process. They are handed out as const, so a test that wants to damage one must copy it.
    // The settings are filled by position: level, count, seed, threads, symmetry.
    static const auto records = generatePuzzles({kMedium, 2, 31, 1, false});
    return records;
}

bool mentions(const std::vector<std::string>& problems, const std::string& part) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

// The loop has no upper bound, so the record must have a cell of the wanted kind. A proper puzzle
// has both givens and empty cells; a grid cleared completely or filled completely would send the
// search past its end.
int firstCell(const library::PuzzleRecord& record, bool given) {
    for (int cell = 0;; ++cell) {
        if ((record.givens[cell] != 0) == given) return cell;
    }
}

struct DamageCase {
    const char* name;
    std::function<void(library::PuzzleRecord&)> damage;
    // The level the record is checked against. It differs from the puzzles' own level only in the
    // case about a wrong file level.
    int fileLevel;
    std::vector<std::string> mentioned;
};

class DamagedRecord : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedRecord, IsReported) {
    library::PuzzleRecord record = mediumRecords().front();
    // The record must be sound before the damage, or the findings below could have another cause.
    ASSERT_TRUE(recordProblems(record, kMedium).empty());
    GetParam().damage(record);
    const auto problems = recordProblems(record, GetParam().fileLevel);
    // Other findings are allowed beside the expected ones, because one kind of damage can break
    // several rules at once.
    for (const std::string& part : GetParam().mentioned) {
        EXPECT_TRUE(mentions(problems, part)) << "no mention of '" << part << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedRecord,
    ::testing::Values(
        DamageCase{"given_count", [](auto& r) { ++r.givenCount; }, kMedium, {"givenCount is"}},
        DamageCase{"technique_too_easy",
                   [](auto& r) { r.hardestTechnique = 1; },
                   kMedium,
                   {"but the ladder rates it", "is level 1, the file level 2"}},
        DamageCase{"technique_none",
                   [](auto& r) { r.hardestTechnique = 0; },
                   kMedium,
                   {"is not a technique code"}},
        DamageCase{"wrong_file_level", [](auto&) {}, 4, {"the file level 4"}},
        DamageCase{"given_disagrees",
                   [](auto& r) {
                       const int cell = firstCell(r, true);
                       // The remainder and the added 1 always give a different digit within 1 to
                       // 9: 4 becomes 5 and 9 becomes 1. The given therefore passes the range
                       // check and fails only where it is compared with the solution.
                       r.givens[cell] = static_cast<std::uint8_t>(r.givens[cell] % 9 + 1);
                   },
                   kMedium,
                   {"but the solution has"}},
        DamageCase{"solution_not_a_grid",
                   [](auto& r) {
                       // A cell without a given is chosen, so the givens still agree with the
                       // solution. Its row then holds one digit twice and lacks the old one.
                       const int cell = firstCell(r, false);
                       r.solution[cell] = static_cast<std::uint8_t>(r.solution[cell] % 9 + 1);
                   },
                   kMedium,
                   {"solution lacks a digit"}},
        DamageCase{"several_solutions",
                   [](auto& r) {
                       // Each pass clears the first given that is left, so the next search finds
                       // the one after it.
                       for (int i = 0; i < 8; ++i) r.givens[firstCell(r, true)] = 0;
                       // The stored count is lowered by the same 8, so that the case is about
                       // uniqueness and not about a wrong count.
                       r.givenCount = static_cast<std::uint8_t>(r.givenCount - 8);
                   },
                   kMedium,
                   {"more than one solution", "ladder cannot solve"}},
        DamageCase{"digit_out_of_range",
                   [](auto& r) { r.givens[0] = 12; },
                   kMedium,
                   {"given at r1c1 is 12, not a digit"}},
        // Cells are named by row, then column: cell 29 is row 4, column 3.
        DamageCase{"digits_out_of_range_named_by_cell",
                   [](auto& r) {
                       r.givens[80] = 10;
                       // Zero stands for an empty cell among the givens and is allowed there, but
                       // a solution has no empty cells. Cell 29 is 3 * 9 + 2, counted from 0,
                       // hence r4c3.
                       r.solution[29] = 0;
                   },
                   kMedium,
                   {"given at r9c9 is 10, not a digit", "solution at r4c3 is 0, not a digit 1-9"}}),
    [](const auto& test) { return std::string(test.param.name); });

// The exact solver's budget reaches the record check: one node short of what
// a sound puzzle takes leaves its uniqueness undecided, the full count decides.
TEST(RecordProblems, ABudgetOneNodeShortLeavesUniquenessUndecided) {
    const library::PuzzleRecord& record = mediumRecords().front();
    // The solver is asked with the limit of 2, so the node count covers the proof that no second
    // solution exists, not just the way to the first.
    const std::int64_t needed = countSolutions(record.givens, 2).nodes;
    // With at least one node needed, the budget of one less used below cannot be negative.
    ASSERT_GT(needed, 0);
    EXPECT_TRUE(recordProblems(record, kMedium, needed).empty());
    EXPECT_TRUE(mentions(recordProblems(record, kMedium, needed - 1), "uniqueness undecided"));
}

TEST(LibraryCheck, ASoundFileHasNoProblems) {
    TempDirectory dir;
    const auto path = dir.write("medium.sdb", library::encodeLibrary(kMedium, mediumRecords(), 31));
    const LibraryCheck check = checkLibrary(path);
    EXPECT_TRUE(check.readable);
    EXPECT_EQ(check.level, kMedium);
    EXPECT_EQ(check.recordCount, 2);
    EXPECT_EQ(check.problems, std::vector<std::string>{});
}

struct FileCase {
    const char* name;
    // A function rather than ready bytes, so the puzzles are generated when a test runs and not
    // while the cases are being registered.
    std::function<std::vector<std::uint8_t>()> bytes;
    std::vector<std::string> mentioned;
};

class DamagedFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(DamagedFile, IsReported) {
    TempDirectory dir;
    const LibraryCheck check = checkLibrary(dir.write("lib.sdb", GetParam().bytes()));
    for (const std::string& part : GetParam().mentioned) {
        EXPECT_TRUE(mentions(check.problems, part)) << "no mention of '" << part << "'";
    }
}

std::vector<std::uint8_t> soundBytes() {
    // Every call encodes the library afresh, so a case can change its bytes without touching those
    // of another.
    return library::encodeLibrary(kMedium, mediumRecords());
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFile,
    ::testing::Values(FileCase{"duplicate",
                               [] {
                                   // Both copies are sound by themselves; only their being equal
                                   // is the problem.
                                   const std::vector<library::PuzzleRecord> twice = {
                                       mediumRecords()[0], mediumRecords()[0]};
                                   return library::encodeLibrary(kMedium, twice);
                               },
                               {"record 1: repeats record 0"}},
                      FileCase{"truncated",
                               [] {
                                   auto bytes = soundBytes();
                                   // Ten bytes are less than a record, so record 0 stays whole and
                                   // record 1 is cut short. A partial record counts as missing,
                                   // which gives the range 1..1, and the size no longer fits the
                                   // header either.
                                   bytes.resize(bytes.size() - 10);
                                   return bytes;
                               },
                               {"bytes; a header and 2 records take", "records 1..1 are missing"}},
                      FileCase{"trailing_bytes",
                               [] {
                                   auto bytes = soundBytes();
                                   // The header still says 2 records, so a single extra byte is
                                   // enough for the size to disagree.
                                   bytes.push_back(0);
                                   return bytes;
                               },
                               {"a header and 2 records take"}},
                      FileCase{"bad_magic",
                               [] {
                                   auto bytes = soundBytes();
                                   // The file's opening bytes identify the format; changing one is
                                   // enough for the whole file to be rejected, though the records
                                   // behind it are intact.
                                   bytes[0] = 'X';
                                   return bytes;
                               },
                               {"not a puzzle library"}},
                      FileCase{"no_records",
                               [] { return library::encodeLibrary(kMedium, {}); },
                               {"holds no puzzles (record count 0)"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LibraryCheck, AMissingFileCannotBeOpened) {
    TempDirectory dir;
    const LibraryCheck check = checkLibrary(dir.path() / "absent.sdb");
    EXPECT_FALSE(check.readable);
    // Failure to open is the sole finding: with no bytes to look at, nothing is said about header
    // or records.
    EXPECT_EQ(check.problems, std::vector<std::string>{"cannot open the file"});
}

}  // namespace
}  // namespace gridforge
