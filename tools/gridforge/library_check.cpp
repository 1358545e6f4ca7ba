// The checks behind `gridforge check`.
#include "library_check.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "core/level.h"
#include "library/library_reader.h"
#include "rater/grid_tables.h"
#include "rater/ladder.h"
#include "rating.h"
#include "solver.h"

namespace gridforge {
namespace {

// Judges a library file and collects every finding as a sentence in a vector of strings, where an
// empty vector means nothing was found. checkLibrary opens the file, reads the header and stops
// early if either fails or the record count is not positive; only then are the size and the
// records checked. For each record, recordProblems runs the single-record checks in a fixed order,
// the digit check first because the rest compute with the cell values. The checks keep no state
// between calls, so messages appear in the order the checks run.
constexpr int kMaxDigit = 9;
constexpr int kMaxTechnique = 11;

// Cells are numbered row by row from 0, while the name counts from 1: cell 17 gives 17 / 9 + 1 = 2
// and 17 % 9 + 1 = 9, so "r2c9".
std::string cellName(int cell) {
    return "r" + std::to_string(cell / 9 + 1) + "c" + std::to_string(cell % 9 + 1);
}

void checkDigits(const library::PuzzleRecord& record, std::vector<std::string>& problems) {
    for (int cell = 0; cell < kCells; ++cell) {
        // Zero passes here because it marks an empty cell among the givens; a solution cell has no
        // such exception. Both tests run for each cell, so one cell can add two messages.
        if (record.givens[cell] > kMaxDigit) {
            problems.push_back("given at " + cellName(cell) + " is " +
                               std::to_string(record.givens[cell]) + ", not a digit");
        }
        if (record.solution[cell] < 1 || record.solution[cell] > kMaxDigit) {
            problems.push_back("solution at " + cellName(cell) + " is " +
                               std::to_string(record.solution[cell]) + ", not a digit 1-9");
        }
    }
}

void checkSolutionGrid(const library::PuzzleRecord& record, std::vector<std::string>& problems) {
    constexpr std::array<const char*, 3> kUnitKinds = {"row", "column", "box"};
    const auto& tables = rater::gridTables();
    for (int unit = 0; unit < rater::kUnitCount; ++unit) {
        int seen = 0;
        // Each digit d sets bit d. A unit has nine cells for nine digits, so a repeated digit
        // always leaves another one out: two 5s and no 7 leave bit 7 clear, and this one
        // comparison catches both mistakes.
        for (const int cell : tables.unitCells[unit]) seen |= 1 << record.solution[cell];
        if (seen != rater::kAllDigits) {
            // The name relies on the tables listing all rows, then all columns, then all boxes,
            // nine of each: unit 13 gives 13 / 9 = 1 and 13 % 9 + 1 = 5, "column 5".
            problems.push_back(std::string("solution lacks a digit in ") +
                               kUnitKinds[unit / rater::kUnitSize] + " " +
                               std::to_string(unit % rater::kUnitSize + 1));
        }
    }
}

void checkGivens(const library::PuzzleRecord& record, std::vector<std::string>& problems) {
    int count = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        const int given = record.givens[cell];
        if (given == 0) continue;
        ++count;
        if (given != record.solution[cell]) {
            problems.push_back("given at " + cellName(cell) + " is " + std::to_string(given) +
                               " but the solution has " + std::to_string(record.solution[cell]));
        }
    }
    if (count != record.givenCount) {
        problems.push_back("givenCount is " + std::to_string(record.givenCount) +
                           " but there are " + std::to_string(count) + " givens");
    }
}

void checkSolutionCount(const library::PuzzleRecord& record, std::vector<std::string>& problems) {
    // Two is a sufficient limit, since a second solution already disproves uniqueness and further
    // ones would change no message.
    const SolveResult result = countSolutions(record.givens, 2, kOutsideNodeBudget);
    const int solutions = result.solutions;
    // Two solutions found are proof even when the search was cut short, so that case goes on to
    // the messages below. With none or one found, an unfinished search proves nothing, and
    // returning here keeps a count of 0 from being reported as "no solution".
    if (!result.decided && solutions < 2) {
        problems.push_back("the solver gave up after " + std::to_string(result.nodes) +
                           " search nodes: uniqueness undecided");
        return;
    }
    if (solutions == 0) problems.push_back("the givens have no solution");
    if (solutions > 1) problems.push_back("the givens have more than one solution");
}

void checkRating(const library::PuzzleRecord& record, int fileLevel,
                 std::vector<std::string>& problems) {
    const int stored = record.hardestTechnique;
    const int rated = ladderHardest(record.givens, core::kExpert);
    if (rated < 0) {
        problems.push_back("the technique ladder cannot solve it");
    } else if (rated != stored) {
        problems.push_back("hardestTechnique is " + std::to_string(stored) +
                           " but the ladder rates it " + std::to_string(rated));
    }
    // Tested whatever the ladder said, so a stored 12 can add two messages: one for differing from
    // the rating, one for being no code. The range test also keeps levelForTechnique from being
    // asked about a code outside 1..11.
    if (stored < 1 || stored > kMaxTechnique) {
        problems.push_back("hardestTechnique " + std::to_string(stored) +
                           " is not a technique code");
    } else if (rater::levelForTechnique(stored) != fileLevel) {
        problems.push_back("hardestTechnique " + std::to_string(stored) + " is level " +
                           std::to_string(rater::levelForTechnique(stored)) + ", the file level " +
                           std::to_string(fileLevel));
    }
}

void checkFileSize(const std::filesystem::path& path, LibraryCheck& check) {
    std::error_code error;
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
    const std::int64_t expected = library::kHeaderSize + check.recordCount * library::kRecordSize;
    // This also catches extra bytes after the last record, which reading the counted records would
    // not notice. When the size cannot be read, the comparison is skipped.
    if (!error && size != expected) {
        check.problems.push_back("the file has " + std::to_string(size) + " bytes; a header and " +
                                 std::to_string(check.recordCount) + " records take " +
                                 std::to_string(expected));
    }
}

// Every record's own problems, and records whose givens repeat an earlier one.
void checkRecords(std::FILE* file, LibraryCheck& check) {
    std::map<std::array<std::uint8_t, kCells>, std::int64_t> firstWithGivens;
    for (std::int64_t index = 0; index < check.recordCount; ++index) {
        library::PuzzleRecord record;
        // Reading stops at the first record that fails, and the rest are reported as one range:
        // failing at 40 of 100 gives "records 40..99 are missing".
        if (!library::readPuzzleRecord(file, index, record)) {
            check.problems.push_back("records " + std::to_string(index) + ".." +
                                     std::to_string(check.recordCount - 1) + " are missing");
            return;
        }
        const std::string prefix = "record " + std::to_string(index) + ": ";
        for (const std::string& problem : recordProblems(record, check.level)) {
            check.problems.push_back(prefix + problem);
        }
        // emplace leaves an existing entry alone, so each repeat names the earliest record: if 3,
        // 7 and 9 are alike, both 7 and 9 repeat record 3.
        const auto [first, added] = firstWithGivens.emplace(record.givens, index);
        if (!added) {
            check.problems.push_back(prefix + "repeats record " + std::to_string(first->second));
        }
    }
}

}  // namespace

std::vector<std::string> recordProblems(const library::PuzzleRecord& record, int fileLevel) {
    std::vector<std::string> problems;
    checkDigits(record, problems);
    // checkSolutionGrid shifts 1 by the cell's value, and a byte such as 200 would be an undefined
    // shift.
    if (!problems.empty()) return problems;  // the other checks assume digits
    checkSolutionGrid(record, problems);
    checkGivens(record, problems);
    checkSolutionCount(record, problems);
    checkRating(record, fileLevel, problems);
    return problems;
}

LibraryCheck checkLibrary(const std::filesystem::path& path) {
    LibraryCheck check;
    // Opened the way the game opens, so a FIFO cannot hold the check up.
    const library::LibraryFile file = library::openLibraryFile(path);
    if (!file) {
        std::error_code error;
        // A path that is missing or cannot be examined falls to "cannot open the file"; a
        // directory or a FIFO gets the more exact message.
        const bool other =
            std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error);
        check.problems.push_back(other ? "not a regular file" : "cannot open the file");
        return check;
    }
    const auto header = library::readLibraryHeader(file.get());
    if (!header) {
        check.problems.push_back(
            "not a puzzle library: the header is not \"SDKU\", version 1, level 1..4, record "
            "size 164");
        return check;
    }
    check.readable = true;
    check.recordCount = header->recordCount;
    check.level = header->fileLevel;
    if (check.recordCount <= 0) {
        check.problems.push_back("holds no puzzles (record count " +
                                 std::to_string(check.recordCount) + ")");
        return check;
    }
    checkFileSize(path, check);
    checkRecords(file.get(), check);
    return check;
}

}  // namespace gridforge
