// The technique ladder: order, level bounds, one step per call, level mapping,
// whole solves of real puzzles and the driver that runs them.
#include "rater/ladder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "core/random_source.h"
#include "grid_fixtures.h"
#include "rated_puzzles.h"
#include "rater/ladder_driver.h"
#include "rater/techniques.h"

namespace {

using namespace rater_test;

// One small grid per technique on which that technique is the easiest that helps.
struct LadderCase {
    int code;
    void (*build)(CandidateGrid&);
};

const LadderCase kOnlyThisTechnique[] = {
    {1, [](CandidateGrid& g) { setCandidates(g, 40, {6}); }},
    {2, [](CandidateGrid& g) { confineDigit(g, 4, 6, {40}); }},
    {3,
     [](CandidateGrid& g) {
         confineDigit(g, 18, 4, {9, 10});
     }},  // one cell would be a single
    {4,
     [](CandidateGrid& g) {
         setCandidates(g, 0, {2, 8});
         setCandidates(g, 1, {2, 8});
     }},
    {5,  // cells 0 and 8 lie in different boxes, so no box-line hides the pair
     [](CandidateGrid& g) {
         confineDigit(g, 0, 3, {0, 8});
         confineDigit(g, 0, 6, {0, 8});
     }},
    {6,
     [](CandidateGrid& g) {
         setCandidates(g, 0, {1, 2});
         setCandidates(g, 1, {2, 3});
         setCandidates(g, 2, {1, 3});
     }},
    {7,
     [](CandidateGrid& g) {
         for (const int d : {1, 2, 3}) confineDigit(g, 0, d, {0, 4, 8});
     }},
    {8,
     [](CandidateGrid& g) {
         confineDigit(g, 1, 7, {11, 15});
         confineDigit(g, 5, 7, {47, 51});
     }},
    {9,
     [](CandidateGrid& g) {
         confineDigit(g, 0, 5, {1, 4});
         confineDigit(g, 4, 5, {40, 43});
         confineDigit(g, 8, 5, {73, 79});
     }},
    {10,  // three cells of different units: no naked triple on the way
     [](CandidateGrid& g) {
         setCandidates(g, 0, {1, 2});
         setCandidates(g, 5, {1, 3});
         setCandidates(g, 45, {2, 3});
     }},
    {11,
     [](CandidateGrid& g) {
         setCandidates(g, 0, {1, 2, 3});
         setCandidates(g, 1, {1, 3});
         setCandidates(g, 27, {2, 3});
     }},
};

TEST(FindNextStep, EachTechniqueRunsFromItsLevelOnly) {
    for (const LadderCase& c : kOnlyThisTechnique) {
        const core::Level level = rater::levelForTechnique(c.code);
        for (const int maxLevel : {INT_MIN, -5, 0, 1, 2, 3, 4, 5, 9, INT_MAX}) {
            CandidateGrid grid = openGrid();
            c.build(grid);
            const CandidateGrid before = grid;
            // The singles run at every bound, even one below 1.
            const bool permitted = level == 1 || maxLevel >= level;
            const int code = rater::findNextStep(grid, maxLevel);
            EXPECT_EQ(code, permitted ? c.code : 0)
                << "code " << c.code << " maxLevel " << maxLevel;
            EXPECT_EQ(sameGrid(grid, before), !permitted)
                << "code " << c.code << " maxLevel " << maxLevel;
        }
    }
}

// Each code applies its own technique, whatever its level: the same change the
// ladder makes on the grid where that technique is the easiest that helps.
TEST(ApplyTechnique, EachCodeAppliesItsOwnTechnique) {
    for (const LadderCase& c : kOnlyThisTechnique) {
        CandidateGrid byCode = openGrid();
        c.build(byCode);
        CandidateGrid byLadder = byCode;
        EXPECT_EQ(rater::applyTechnique(byCode, c.code), rater::kChanged) << c.code;
        ASSERT_EQ(rater::findNextStep(byLadder, core::kExpert), c.code);
        EXPECT_TRUE(sameGrid(byCode, byLadder)) << c.code;
    }
}

TEST(ApplyTechnique, AnythingButACodeChangesNothing) {
    // Both grids hold work for a technique at either end of the table.
    for (const LadderCase& c : {kOnlyThisTechnique[0], kOnlyThisTechnique[10]}) {
        for (const int code : {INT_MIN, -1, 0, 12, 99, INT_MAX}) {
            CandidateGrid grid = openGrid();
            c.build(grid);
            const CandidateGrid before = grid;
            EXPECT_EQ(rater::applyTechnique(grid, code), rater::kUnchanged) << code;
            EXPECT_TRUE(sameGrid(grid, before)) << code;
        }
    }
}

TEST(FindNextStep, NakedSingleBeforeHiddenSingleOneStepPerCall) {
    CandidateGrid grid = openGrid();
    setCandidates(grid, 80, {6});
    confineDigit(grid, 0, 3, {4});  // hidden single in row 0, unit 0
    EXPECT_EQ(rater::findNextStep(grid, 4), 1);
    EXPECT_EQ(grid.digits[80], 6);
    EXPECT_EQ(grid.digits[4], 0);
    EXPECT_EQ(rater::findNextStep(grid, 4), 2);
    EXPECT_EQ(grid.digits[4], 3);
}

TEST(FindNextStep, OneInstancePerCallAboveNakedSingles) {
    // Two hidden singles, two pointing instances: each call applies just one.
    CandidateGrid grid = openGrid();
    confineDigit(grid, 0, 3, {4});
    confineDigit(grid, 1, 5, {13});
    EXPECT_EQ(rater::findNextStep(grid, 1), 2);
    EXPECT_EQ(grid.digits[4], 3);
    EXPECT_EQ(grid.digits[13], 0);

    CandidateGrid pointing = openGrid();
    confineDigit(pointing, 18, 4, {9, 10});
    confineDigit(pointing, 26, 9, {70, 79});
    const CandidateGrid before = pointing;
    EXPECT_EQ(rater::findNextStep(pointing, 2), 3);
    EXPECT_EQ(digitsThatChanged(before, pointing), maskOf({4}));
}

TEST(FindNextStep, FinishedGridGivesZeroAtEveryBound) {
    for (const int maxLevel : {-5, 0, 1, 2, 3, 4, 9}) {
        CandidateGrid grid = solvedGrid();
        const CandidateGrid before = grid;
        EXPECT_EQ(rater::findNextStep(grid, maxLevel), 0) << maxLevel;
        EXPECT_TRUE(sameGrid(grid, before));
    }
}

TEST(LevelForTechnique, EveryCodeAndOutOfRangeValues) {
    struct Case {
        int code, level;
    };
    const Case cases[] = {{INT_MIN, 1}, {-1, 1}, {0, 1},  {1, 1},  {2, 1},      {3, 2},
                          {4, 2},       {5, 2},  {6, 3},  {7, 3},  {8, 3},      {9, 3},
                          {10, 4},      {11, 4}, {12, 1}, {99, 1}, {INT_MAX, 1}};
    for (const Case& c : cases) EXPECT_EQ(rater::levelForTechnique(c.code), c.level) << c.code;
}

// Every placed digit and every remaining candidate agrees with the solution.
::testing::AssertionResult keepsSolution(const CandidateGrid& grid,
                                         const std::array<std::uint8_t, 81>& solution) {
    for (int pos = 0; pos < rater::kCellCount; ++pos) {
        const bool ok = grid.digits[pos] != 0
                            ? grid.digits[pos] == solution[pos]
                            : (grid.candidates[pos] & rater::digitBit(solution[pos])) != 0;
        if (!ok) return ::testing::AssertionFailure() << "cell " << pos << " lost its solution";
    }
    return ::testing::AssertionSuccess();
}

TEST(FindNextStep, SolvesRealPuzzlesSoundlyAndRatesThem) {
    for (const RatedPuzzle& puzzle : kRatedPuzzles) {
        SCOPED_TRACE(puzzle.givens);
        const auto solution = parseGrid(puzzle.solution);
        CandidateGrid grid{};
        ASSERT_EQ(rater::loadGrid(grid, parseGrid(puzzle.givens)), 1);
        int hardest = 0;
        while (const int code = rater::findNextStep(grid, 4)) {
            hardest = std::max(hardest, code);
            ASSERT_TRUE(keepsSolution(grid, solution)) << "after code " << code;
        }
        if (puzzle.hardest == kStuck) {
            EXPECT_NE(grid.digits, solution);
        } else {
            EXPECT_EQ(grid.digits, solution);
            EXPECT_EQ(hardest, puzzle.hardest);
        }
    }
}

TEST(FindNextStep, LowerBoundStopsWhereTheHardTechniqueIsNeeded) {
    // The XYZ-Wing puzzle stalls at level 3 and goes on at level 4.
    const RatedPuzzle& puzzle = kRatedPuzzles[9];
    ASSERT_EQ(puzzle.hardest, 11);
    CandidateGrid grid{};
    ASSERT_EQ(rater::loadGrid(grid, parseGrid(puzzle.givens)), 1);
    EXPECT_EQ(rater::runLadder(grid, 3).outcome, rater::LadderOutcome::stuck);
    EXPECT_NE(grid.digits, parseGrid(puzzle.solution));
    EXPECT_NE(rater::findNextStep(grid, 4), 0);
}

// The driver's result for every rated puzzle, bounded by the level of its
// hardest technique and by the one below, and for givens that clash.
TEST(RateGivens, NamesTheOutcomeAndTheHardestTechnique) {
    for (const RatedPuzzle& puzzle : kRatedPuzzles) {
        SCOPED_TRACE(puzzle.givens);
        std::vector<rater::TechniqueCode> steps;
        const auto full = rater::rateGivens(parseGrid(puzzle.givens), core::kExpert, &steps);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(full.hardest, *std::max_element(steps.begin(), steps.end()));
        if (puzzle.hardest == kStuck) {
            EXPECT_EQ(full.outcome, rater::LadderOutcome::stuck);
            continue;
        }
        EXPECT_EQ(full.outcome, rater::LadderOutcome::solved);
        EXPECT_EQ(full.hardest, puzzle.hardest);
        const core::Level level = rater::levelForTechnique(puzzle.hardest);
        EXPECT_TRUE(rater::rateGivens(parseGrid(puzzle.givens), level).solved());
        if (level > core::kEasy) {
            EXPECT_EQ(rater::rateGivens(parseGrid(puzzle.givens), level - 1).outcome,
                      rater::LadderOutcome::stuck);
        }
    }
    auto clashing = parseGrid(kRatedPuzzles[0].givens);
    clashing[0] = clashing[1] = 5;
    const auto invalid = rater::rateGivens(clashing, core::kExpert);
    EXPECT_EQ(invalid.outcome, rater::LadderOutcome::invalid);
    EXPECT_EQ(invalid.hardest, rater::kNoTechnique);
    EXPECT_STREQ(rater::outcomeName(invalid.outcome), "invalid");
}

// The grid as it stands, with no memory of earlier searches.
CandidateGrid withoutMemory(const CandidateGrid& grid) {
    CandidateGrid fresh = grid;
    rater::forgetSearches(fresh);
    return fresh;
}

// Runs the ladder on grid and, step by step, on a copy that has forgotten
// every earlier search: both must take the same steps to the same grids.
::testing::AssertionResult sameStepsAsWithoutMemory(CandidateGrid& grid, core::Level maxLevel) {
    for (int step = 0;; ++step) {
        CandidateGrid fresh = withoutMemory(grid);
        const int code = rater::findNextStep(grid, maxLevel);
        const int freshCode = rater::findNextStep(fresh, maxLevel);
        if (code != freshCode || !sameGrid(grid, fresh)) {
            return ::testing::AssertionFailure()
                   << "step " << step << ": code " << code << ", without memory " << freshCode;
        }
        if (code == 0) return ::testing::AssertionSuccess();
    }
}

// Every search the grid remembers as empty finds nothing when it alone runs.
::testing::AssertionResult rememberedSearchesFindNothing(const CandidateGrid& grid) {
    constexpr std::pair<rater::Scan, rater::TechniqueCode> kScans[] = {
        {rater::kHiddenSingleScan, 2}, {rater::kPointingScan, 3},   {rater::kBoxLineScan, 3},
        {rater::kNakedPairScan, 4},    {rater::kHiddenPairScan, 5}, {rater::kNakedTripleScan, 6},
        {rater::kHiddenTripleScan, 7}, {rater::kXWingScan, 8},      {rater::kSwordfishScan, 9}};
    for (const auto& [scan, code] : kScans) {
        for (int key = 0; key < 32; ++key) {
            if ((grid.searchedEmpty[scan] >> key & 1) == 0) continue;
            CandidateGrid alone = grid;
            alone.searchedEmpty.fill(~0u);
            alone.searchedEmpty[scan] = ~(1u << key);
            if (rater::applyTechnique(alone, code) != rater::kUnchanged) {
                return ::testing::AssertionFailure()
                       << "scan " << scan << " remembers key " << key << " as empty";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Givens drawn at random from the rated puzzles' solutions, most of them too
// few for one solution: the ladder still runs, and gets stuck in many places.
std::vector<std::array<std::uint8_t, rater::kCellCount>> randomGivens(int count) {
    core::RandomSource random(20261217);
    std::vector<std::array<std::uint8_t, rater::kCellCount>> grids;
    for (int i = 0; i < count; ++i) {
        const auto solution = parseGrid(kRatedPuzzles[i % kRatedPuzzles.size()].solution);
        const auto kept = 22 + random.below(14);
        std::array<std::uint8_t, rater::kCellCount> givens{};
        for (int placed = 0; placed < kept;) {
            const auto pos = static_cast<std::size_t>(random.below(rater::kCellCount));
            if (givens[pos] == 0) {
                givens[pos] = solution[pos];
                ++placed;
            }
        }
        grids.push_back(givens);
    }
    return grids;
}

TEST(FindNextStep, RememberedEmptySearchesChangeNoStep) {
    for (const auto& givens : randomGivens(300)) {
        CandidateGrid grid{};
        ASSERT_EQ(rater::loadGrid(grid, givens), 1);
        // As the generator probes: each bound until stuck, then a digit placed
        // into the stuck grid, then on.
        for (const core::Level level : {core::kEasy, core::kMedium, core::kHard, core::kExpert}) {
            ASSERT_TRUE(sameStepsAsWithoutMemory(grid, level)) << "level " << level;
        }
        for (int pos = 0; pos < rater::kCellCount; ++pos) {
            const int open = grid.candidates[pos];
            if (grid.digits[pos] != 0 || open == 0) continue;
            rater::placeDigit(grid, pos, rater::lowestElement(open));
            ASSERT_TRUE(sameStepsAsWithoutMemory(grid, core::kExpert)) << "after " << pos;
        }
    }
}

TEST(NarrowBy, TakesTheOtherGridsFindingsAndForgetsWhatTheyTouch) {
    // randomGivens takes the solutions in turn, so grids i and i + the number
    // of solutions are two sets of givens of one solution: each run as far as
    // a ladder goes holds findings and empty searches the other lacks.
    const auto givens = randomGivens(2 * static_cast<int>(kRatedPuzzles.size()));
    for (std::size_t i = 0; i < kRatedPuzzles.size(); ++i) {
        SCOPED_TRACE(i);
        CandidateGrid one{};
        CandidateGrid other{};
        ASSERT_EQ(rater::loadGrid(one, givens[i]), 1);
        ASSERT_EQ(rater::loadGrid(other, givens[i + kRatedPuzzles.size()]), 1);
        rater::runLadder(one, core::kMedium);
        rater::runLadder(other, core::kHard);
        for (const auto& [into, from] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
            CandidateGrid merged = *into;
            rater::narrowBy(merged, *from);
            for (int pos = 0; pos < rater::kCellCount; ++pos) {
                EXPECT_EQ(merged.digits[pos], one.digits[pos] | other.digits[pos]) << pos;
                EXPECT_EQ(merged.candidates[pos], one.candidates[pos] & other.candidates[pos])
                    << pos;
            }
            EXPECT_TRUE(rememberedSearchesFindNothing(merged));
            EXPECT_TRUE(sameStepsAsWithoutMemory(merged, core::kExpert));
        }
    }
}

}  // namespace
