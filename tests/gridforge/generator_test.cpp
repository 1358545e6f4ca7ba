// Generation: sound records at every level, the same bytes whatever the
// number of threads, minimal unrated puzzles, symmetric patterns.
#include "engine/generator.h"

#include <gtest/gtest.h>

#include "check/library_check.h"
#include "cli/progress_line.h"
#include "cli/puzzle_text.h"
#include "engine/solver.h"
#include "library/library_reader.h"
#include "rater/ladder_driver.h"
#include "support/temp_directory.h"
#include "test_grids.h"

namespace gridforge {
namespace {

// The tests run the generator with fixed seeds and judge its records by independent means: the
// record check, the exact solver and the rater. Settings are built in one helper, so a case
// differs by level, count, seed and number of threads. One test pins exact output, others compare
// whole runs or take givens away one at a time to see whether they were needed. The last tests
// follow a run's results outwards, into an encoded file read back from disk and into the text of
// the progress line.
constexpr int kLevels = 4;

GenerateSettings settingsFor(core::Level level, int count, std::uint64_t seed, int jobs = 1) {
    GenerateSettings settings;
    settings.level = level;
    settings.count = count;
    settings.seed = seed;
    settings.jobs = jobs;
    return settings;
}

// Whether the puzzle without that given is ambiguous or beyond the ladder
// bounded by its level.
bool givenIsNeeded(const library::PuzzleRecord& record, int cell, core::Level level) {
    Grid fewer = record.givens;
    fewer[cell] = 0;
    // A limit of 2 is enough to tell a unique solution from an ambiguous one. The rater runs only
    // when the solution is still unique, and then the given counts as needed if the techniques up
    // to this level no longer finish the grid.
    return countSolutions(fewer, 2).solutions != 1 || !rater::rateGivens(fewer, level).solved();
}

TEST(Generator, RecordsOfEveryLevelAreSoundAndNeedEveryGiven) {
    for (int level = 1; level <= kLevels; ++level) {
        const auto records = generatePuzzles(settingsFor(level, 3, 101));
        ASSERT_EQ(records.size(), 3u) << level;
        for (const auto& record : records) {
            // Comparing with an empty list, rather than asking for emptiness, makes a failure
            // print the problems found.
            EXPECT_EQ(recordProblems(record, level), std::vector<std::string>{}) << level;
            for (int cell = 0; cell < kCellCount; ++cell) {
                if (record.givens[cell] != 0) {
                    EXPECT_TRUE(givenIsNeeded(record, cell, level)) << level << " " << cell;
                }
            }
        }
    }
}

TEST(Generator, SameSeedGivesTheSameRecordsForAnyNumberOfThreads) {
    const auto single = generatePuzzles(settingsFor(3, 4, 2024, 1));
    // Whole vectors are compared, so the order of the records must not depend on which thread
    // finishes first.
    EXPECT_EQ(generatePuzzles(settingsFor(3, 4, 2024, 3)), single);
    // A neighbouring seed must change the output; otherwise a generator that ignored its seed
    // would pass the comparison above.
    EXPECT_NE(generatePuzzles(settingsFor(3, 4, 2025, 2)), single);
}

// Pinned output: a change of the digging algorithm, the rater or the random
// source shows here first.  The random source maps its words to ranges by its
// own method, so these records are the same with every compiler and library.
TEST(Generator, FixedSeedGivesTheseRecords) {
    struct Golden {
        int level;
        std::vector<std::pair<std::string, int>> records;  // givens, hardest technique
    };
    const Golden cases[] = {
        {1,
         {{".4......5.5....17.78...93......34..7...7912......8.......8.3...8.1...6....7.6.59.", 2},
          {"74...18..3....54.12..8...53..768......8......5..1...4......9..5...3671.........9.", 2},
          {"....5.4.79.82.....2...6..9..35...7.......6..8.8.3.....3.174............5.49..8...", 2},
          {".3.....17........3619......4........7..412.8..9..6.1.....84......3....6...23.7...",
           2}}},
        {2,
         {{"...72......2...3.....9.6..1.1.....636...8...4....79......4....975.......8.....62.", 3},
          {"4..7.5.9.....9...........53.8...3...5....21..1.....3...9532...1..6..4.....85..2..", 4},
          {"......6.........322.8.53.............619.....97..24.....3.8...44...321.559..4....", 4},
          {".724...8...3..6....4..3..2.7....94...9....5.352.........1...........8.7....54.6..",
           4}}},
        {3,
         {{".5..31..7..1..7.....75....45..8.3.6...64....2.....2..83......2.9.4..8...7.....9.6", 8},
          {"8...2.........3..5.41.........7..69..2.....47..7..6..33.56...89.1....2......8....", 8},
          {"4.....7.2.5.6..3....6..8.9.8.....2.7.6.9.7.......8........9....7..3..45..938.5...", 8},
          {".1.......5......9.9..8..5.7..3...4...8.4...6....3.5....4.1...7.8.7.4...2..6.2...4",
           6}}},
        {4,
         {{".6...41.25..6.2..8.9.......2.7.3...9..8..17.3.........3..82...66.....5.......52..", 10},
          {"4.3....1..2.1..8..........7.8...4.2.5...1...3.39..8..4..6.5......2..9.7.7...8.35.", 11},
          {"5.6....1.....98.4..........1..3.768........37...5.....6....21..79.16....2.....4.9", 10},
          {".8.7..1....3....6...54..7..4..2......675.4.1.5.........78.9....6....1.7.......8.2",
           10}}},
    };
    for (const Golden& golden : cases) {
        const auto records = generatePuzzles(settingsFor(golden.level, 4, 13));
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(records.size(), golden.records.size()) << golden.level;
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(formatGrid(records[i].givens), golden.records[i].first) << golden.level;
            EXPECT_EQ(records[i].hardestTechnique, golden.records[i].second) << golden.level;
        }
    }
}

TEST(Generator, ProgressEndsWithTheFullCount) {
    Progress last;
    int calls = 0;
    // The callback keeps the latest report in plain variables without a lock, so the test relies
    // on the calls coming one at a time even with two threads. They are read after generatePuzzles
    // has returned.
    generatePuzzles(settingsFor(1, 5, 9, 2), [&](const Progress& progress) {
        last = progress;
        ++calls;
    });
    // How often progress is reported is left open; what is fixed is that the final report shows
    // the full count.
    EXPECT_GE(calls, 1);
    EXPECT_EQ(last.done, 5);
    EXPECT_EQ(last.total, 5);
    // Rejected candidates count too, so five finished puzzles need at least five candidates and
    // may need more.
    EXPECT_GE(last.candidates, 5u);
}

TEST(Generator, NothingWantedNothingMade) {
    EXPECT_TRUE(generatePuzzles(settingsFor(2, 0, 1)).empty());
}

TEST(Generator, UnratedPuzzlesAreUniqueAndMinimal) {
    for (const auto& record : generatePuzzles(settingsFor(core::kUnrated, 3, 5))) {
        EXPECT_EQ(record.hardestTechnique, 0);
        const SolveResult result = countSolutions(record.givens, 2);
        // The solution is compared only once it is known to be the single one, hence the assertion
        // here.
        ASSERT_EQ(result.solutions, 1);
        EXPECT_EQ(result.first, record.solution);
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (record.givens[cell] == 0) continue;
            Grid fewer = record.givens;
            fewer[cell] = 0;
            // Taking a given away leaves the old solution valid, so the count cannot fall to 0. It
            // is 1 if the given was superfluous and stops at the limit of 2 if it was needed. No
            // ladder is involved, unlike in givenIsNeeded.
            EXPECT_EQ(countSolutions(fewer, 2).solutions, 2)
                << "given at " << cell << " is not needed";
        }
    }
}

TEST(Generator, SymmetricGivensMirrorAboutTheCentre) {
    GenerateSettings settings = settingsFor(2, 2, 77);
    settings.symmetric = true;
    for (const auto& record : generatePuzzles(settings)) {
        EXPECT_EQ(recordProblems(record, 2), std::vector<std::string>{});
        for (int cell = 0; cell < kCellCount; ++cell) {
            // Cell 0 pairs with cell 80 and cell 40, the centre, with itself. Only the presence of
            // a given is mirrored; the two digits may differ.
            EXPECT_EQ(record.givens[cell] != 0, record.givens[kCellCount - 1 - cell] != 0) << cell;
        }
    }
}

// A run's level and seed reach the file's header as they are, through every
// type the level passes on its way; unrated puzzles never make a file the
// game takes for a library.
TEST(EncodeGenerated, CarriesTheRunsLevelAndSeedIntoTheHeader) {
    TempDirectory dir;
    for (const core::Level level :
         {core::kEasy, core::kMedium, core::kHard, core::kExpert, core::kUnrated}) {
        SCOPED_TRACE(level);
        // The seed has bits set above the low 32, so the header check below shows which part is
        // kept: 0x01020304, without the upper half 0xABCD0000.
        const GenerateSettings settings = settingsFor(level, 2, 0xABCD'0000'0102'0304);
        const auto bytes = encodeGenerated(settings, generatePuzzles(settings));
        const auto file = library::openLibraryFile(dir.write("run.sdb", bytes));
        ASSERT_NE(file, nullptr);
        const auto header = library::readLibraryHeader(file.get());
        if (level == core::kUnrated) {
            // An unrated file can be opened but yields no header, so the loop goes on before
            // anything reads through it.
            EXPECT_FALSE(header);
            continue;
        }
        ASSERT_TRUE(header);
        EXPECT_EQ(header->fileLevel, level);
        EXPECT_EQ(header->recordCount, 2);
        EXPECT_EQ(header->generatorSeed, 0x0102'0304u);
    }
}

TEST(ProgressLine, ShowsCountRateAndTimeLeft) {
    // With no time elapsed there is no rate to work out, so the line stops after the count.
    EXPECT_EQ(progressLine("Hard", {0, 10, 0, 0.0}), "Hard  0/10");
    // 5 puzzles in 2.0 seconds make 2.5 a second, and the 5 still to do take 2 seconds more. The
    // third number, 40, has no part in the rate.
    EXPECT_EQ(progressLine("Hard", {5, 10, 40, 2.0}), "Hard  5/10  2.5/s  0:02 left");
    EXPECT_EQ(progressLine("Easy", {150, 900, 150, 1.0}), "Easy  150/900  150.0/s  0:05 left");
    // 20 puzzles in 4.0 seconds give 5.0 a second; with nothing left to do, the time left is
    // dropped.
    EXPECT_EQ(progressLine("Easy", {20, 20, 25, 4.0}), "Easy  20/20  5.0/s");
}

}  // namespace
}  // namespace gridforge
