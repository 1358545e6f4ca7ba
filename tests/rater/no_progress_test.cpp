// The contract every technique of the table keeps: 0 means the grid is bit for
// bit unchanged, 1 means it changed.
#include <gtest/gtest.h>

#include "grid_fixtures.h"
#include "rated_puzzles.h"
#include "rater/ladder.h"
#include "rater/technique_table.h"
#include "rater/techniques.h"

namespace {

using namespace rater_test;

// Runs every technique on a copy of grid and checks result against change.
void expectResultMatchesChange(const CandidateGrid& grid, const char* where) {
    for (const rater::Technique& t : rater::kTechniques) {
        // A fresh copy for each technique keeps one technique's changes from reaching the next and
        // leaves grid as the reference to compare with.
        CandidateGrid copy = grid;
        const int result = rater::applyTechnique(copy, t.code);
        EXPECT_TRUE(result == 0 || result == 1) << t.name << " at " << where;
        // Comparing two truth values catches both failures: a 0 after a change and a 1 without
        // one.
        EXPECT_EQ(sameGrid(copy, grid), result == 0) << t.name << " at " << where;
    }
}

TEST(TechniqueContract, FinishedAndOpenGridsGiveZeroAndStayUnchanged) {
    for (const CandidateGrid& grid : {solvedGrid(), openGrid()}) {
        for (const rater::Technique& t : rater::kTechniques) {
            CandidateGrid copy = grid;
            EXPECT_EQ(rater::applyTechnique(copy, t.code), 0) << t.name;
            EXPECT_TRUE(sameGrid(copy, grid)) << t.name;
        }
    }
}

TEST(TechniqueContract, SubsetSizesOutsideTheRangeFindNothing) {
    CandidateGrid grid = openGrid();
    // Cells 0 and 1 form a naked pair that size 2 would act on, so a 0 below comes from the size,
    // not from a lack of subsets.
    setCandidates(grid, 0, {2, 8});
    setCandidates(grid, 1, {2, 8});
    const CandidateGrid before = grid;
    for (const int size : {-1, 0, 10}) {
        EXPECT_EQ(rater::applyNakedSubset(grid, size), 0) << size;
        EXPECT_EQ(rater::applyHiddenSubset(grid, size), 0) << size;
    }
    // One comparison covers all six calls, since they share the grid without a reset.
    EXPECT_TRUE(sameGrid(grid, before));
}

TEST(TechniqueContract, HoldsAtEveryStepOfRealSolves) {
    for (const RatedPuzzle& puzzle : kRatedPuzzles) {
        CandidateGrid grid{};
        ASSERT_EQ(rater::loadGrid(grid, parseGrid(puzzle.givens)), 1);
        int step = 0;
        // Checking before advancing puts the freshly loaded grid under test as step 0, even if no
        // step is found.
        do {
            const std::string where =
                std::string(puzzle.givens) + " step " + std::to_string(step++);
            expectResultMatchesChange(grid, where.c_str());
        } while (rater::findNextStep(grid, 4) != 0);
    }
}

}  // namespace
