// The checks behind `gridforge check`.
#include "check/library_check.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "check/record_batches.h"
#include "check/repeat_finder.h"
#include "core/level.h"
#include "engine/solver.h"
#include "library/library_reader.h"
#include "library/platform_file.h"
#include "output/platform_output.h"
#include "rater/grid_tables.h"
#include "rater/ladder.h"
#include "rater/ladder_driver.h"

namespace gridforge {
namespace {

// Checks a puzzle library and gathers what is wrong as lines of text, going on after most problems
// so that one run reports many. checkLibrary opens the file and reads its header, then holds the
// name, size and records against it; the header's count and level must be in the LibraryCheck
// before those steps, which read them from there. A record whose givens repeat no earlier one goes
// on to recordProblems, where its digits must pass before the grid, givens, solution count and
// rating are looked at. A name that disagrees with the level gives a warning, not a problem.
constexpr int kMaxDigit = 9;

// "r1c1" to "r9c9".  Filled in place rather than concatenated: GCC 12 warns
// falsely (-Wrestrict) about the inlined concatenation of short strings.
std::string cellName(int cell) {
    std::string name = "r?c?";
    // Cells run along the rows from 0, so cell 13 has 13 / 9 = 1 and 13 % 9 = 4 and is named r2c5.
    // One character each is enough for cells 0 to 80.
    name[1] = static_cast<char>('1' + cell / 9);
    name[3] = static_cast<char>('1' + cell % 9);
    return name;
}

void checkSolutionGrid(const library::PuzzleRecord& record, std::vector<std::string>& problems) {
    constexpr std::array<const char*, 3> kUnitKinds = {"row", "column", "box"};
    const auto& tables = rater::gridTables();
    for (int unit = 0; unit < rater::kUnitCount; ++unit) {
        int seen = 0;
        // Each digit sets its own bit, so a digit that occurs twice leaves another one's bit unset
        // and the mask falls short of kAllDigits. The values must be known digits by now, as a
        // large one would shift past the width of an int.
        for (const int cell : tables.unitCells[unit]) seen |= 1 << record.solution[cell];
        if (seen != rater::kAllDigits) {
            // The names rely on the units being ordered rows, columns, boxes. With nine of each,
            // unit 13 gives 13 / 9 = 1 and 13 % 9 + 1 = 5, so "column 5".
            problems.push_back(std::string("solution lacks a digit in ") +
                               kUnitKinds[unit / rater::kUnitSize] + " " +
                               std::to_string(unit % rater::kUnitSize + 1));
        }
    }
}

void checkGivens(const library::PuzzleRecord& record, std::vector<std::string>& problems) {
    int count = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int given = record.givens[cell];
        if (given == 0) continue;
        // A given that contradicts the solution is counted too, so the comparison with givenCount
        // concerns the number of filled cells alone.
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

void checkSolutionCount(const library::PuzzleRecord& record, std::int64_t nodeBudget,
                        std::vector<std::string>& problems) {
    const SolveResult result = countSolutions(record.givens, 2, nodeBudget);
    const int solutions = result.solutions;
    // Two solutions disprove uniqueness even if the search was cut short, so that case goes on to
    // the last test. With none or one found, an unfinished search proves nothing, and only the
    // giving up is reported.
    if (!result.decided && solutions < 2) {
        problems.push_back("the solver gave up after " + std::to_string(result.nodes) +
                           " search nodes: uniqueness undecided");
        return;
    }
    if (solutions == 0) problems.push_back("the givens have no solution");
    if (solutions > 1) problems.push_back("the givens have more than one solution");
}

void checkRating(const library::PuzzleRecord& record, core::Level fileLevel,
                 std::vector<std::string>& problems) {
    const int stored = record.hardestTechnique;
    const rater::LadderResult rating = rater::rateGivens(record.givens, core::kExpert);
    const int rated = rating.hardest;
    // The ladder's hardest technique is compared with the stored one only after a full solve.
    if (!rating.solved()) {
        problems.push_back("the technique ladder cannot solve it");
    } else if (rated != stored) {
        problems.push_back("hardestTechnique is " + std::to_string(stored) +
                           " but the ladder rates it " + std::to_string(rated));
    }
    // The stored code is judged apart from the ladder's result, so one record can get two problems
    // here. Only an accepted code is turned into a level.
    if (!rater::isTechniqueCode(stored)) {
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
    // If the size cannot be read, nothing is reported here. Otherwise the match must be exact, so
    // bytes after the last record count as a problem just as missing ones do.
    if (!error && size != expected) {
        check.addProblem("the file has " + std::to_string(size) + " bytes; a header and " +
                         std::to_string(check.recordCount) + " records take " +
                         std::to_string(expected));
    }
}

void checkRecord(const library::PuzzleRecord& record, std::int64_t index, RepeatFinder& repeats,
                 LibraryCheck& check) {
    const std::string prefix = "record " + std::to_string(index) + ": ";
    // A negative answer means no earlier record has these givens. A repeat gets this one problem
    // and is spared the solver and the ladder, so nothing is said about its own solution or
    // rating.
    if (const std::int64_t earlier = repeats.earlierWith(record.givens, index); earlier >= 0) {
        check.addProblem(prefix + "repeats record " + std::to_string(earlier));
        return;
    }
    for (std::string& problem : recordProblems(record, check.level)) {
        check.addProblem(prefix + problem);
    }
}

// Every record's own problems, and records whose givens repeat an earlier one.
void checkRecords(std::FILE* file, std::size_t runEntries, LibraryCheck& check) {
    RepeatFinder repeats(file, check.recordCount, runEntries);
    // Trouble in the finder is reported once, and the records are still read and checked.
    if (!repeats.problem().empty()) {
        check.addProblem("repeated records not looked for: " + repeats.problem() + " (" +
                         kScratchDirectoryVariable + " names the directory)");
    }
    const std::int64_t read = forEachRecord(
        file, check.recordCount, [&](const library::PuzzleRecord& record, std::int64_t index) {
            checkRecord(record, index, repeats, check);
        });
    check.recordsRead = read;
    // Indexes start at 0: with 10 records claimed and 7 read, the message names records 7..9.
    if (read < check.recordCount) {
        check.addProblem("records " + std::to_string(read) + ".." +
                         std::to_string(check.recordCount - 1) +
                         " are missing: the header claims " + std::to_string(check.recordCount) +
                         " records, the file holds " + std::to_string(read));
    }
}

// The game deals a file's records at the level of the name it looks for, so a
// file under another level's name is worth a word, though the format allows it.
void checkNameAgainstLevel(const std::filesystem::path& path, LibraryCheck& check) {
    const std::string name = path.filename().string();
    for (core::Level level = core::kEasy; level <= core::kExpert; ++level) {
        // A file name that belongs to no level passes without a warning.
        if (name == library::puzzleFileName(level) && level != check.level) {
            check.warnings.push_back("the header says level " + std::to_string(check.level) +
                                     ", but the game deals the puzzles of " + name + " as level " +
                                     std::to_string(level));
        }
    }
}

}  // namespace

// Zero is accepted among the givens, where it marks an empty cell, but not in the solution.
std::vector<std::string> digitProblems(const library::PuzzleRecord& record, bool solutionToo) {
    std::vector<std::string> problems;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (record.givens[cell] > kMaxDigit) {
            problems.push_back("given at " + cellName(cell) + " is " +
                               std::to_string(record.givens[cell]) + ", not a digit");
        }
        if (solutionToo && (record.solution[cell] < 1 || record.solution[cell] > kMaxDigit)) {
            problems.push_back("solution at " + cellName(cell) + " is " +
                               std::to_string(record.solution[cell]) + ", not a digit 1-9");
        }
    }
    return problems;
}

std::vector<std::string> recordProblems(const library::PuzzleRecord& record, core::Level fileLevel,
                                        std::int64_t nodeBudget) {
    std::vector<std::string> problems = digitProblems(record, true);
    if (!problems.empty()) return problems;  // the other checks assume digits
    checkSolutionGrid(record, problems);
    checkGivens(record, problems);
    checkSolutionCount(record, nodeBudget, problems);
    checkRating(record, fileLevel, problems);
    return problems;
}

void LibraryCheck::addProblem(std::string text) {
    // The count goes on after the list is full, so problemCount can exceed the number of texts
    // kept.
    ++problemCount;
    if (problems.size() < kProblemsKept) problems.push_back(std::move(text));
}

LibraryCheck checkLibrary(const std::filesystem::path& path, std::size_t runEntries) {
    LibraryCheck check;
    // Opened the way the game opens, so a FIFO cannot hold the check up.
    const library::LibraryFile file = library::openLibraryFile(path);
    if (!file) {
        std::error_code error;
        // These overloads report failure through the error code instead of throwing. A missing
        // path and a regular file that would not open both end as "cannot open the file".
        const bool other =
            std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error);
        check.addProblem(other ? "not a regular file" : "cannot open the file");
        return check;
    }
    const auto header = library::readLibraryHeader(file.get());
    if (!header) {
        check.addProblem(
            "not a puzzle library: the header is not \"SDKU\", version 1, level 1..4, record "
            "size 164");
        return check;
    }
    // Readable means that the header was accepted; it stays true when problems are found later.
    check.readable = true;
    check.recordCount = header->recordCount;
    check.level = header->fileLevel;
    // Stopping here means the size and record checks work with a positive count.
    if (check.recordCount <= 0) {
        check.addProblem("holds no puzzles (record count " + std::to_string(check.recordCount) +
                         ")");
        return check;
    }
    checkNameAgainstLevel(path, check);
    checkFileSize(path, check);
    checkRecords(file.get(), runEntries, check);
    return check;
}

}  // namespace gridforge
