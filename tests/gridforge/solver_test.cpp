// The exact solver: solution counts up to a limit, the solutions it returns,
// and the one-cell uniqueness test the generator relies on.
#include "engine/solver.h"

#include <gtest/gtest.h>

#include "test_grids.h"

namespace gridforge {
namespace {

using testing::agrees;
using testing::gridOf;
using testing::isValidSolution;

struct CountCase {
    const char* name;
    std::string_view puzzle;
    int limit;
    int expected;
};

class SolutionCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(SolutionCount, CountsUpToTheLimit) {
    const CountCase& c = GetParam();
    const Grid puzzle = gridOf(c.puzzle);
    const SolveResult result = countSolutions(puzzle, c.limit);
    EXPECT_EQ(result.solutions, c.expected);
    if (result.solutions > 0) {
        EXPECT_TRUE(isValidSolution(result.first));
        EXPECT_TRUE(agrees(puzzle, result.first));
    } else {
        EXPECT_EQ(result.first, Grid{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, SolutionCount,
    ::testing::Values(CountCase{"classic", testing::kClassicPuzzle, 2, 1},
                      CountCase{"seventeen_clues", testing::kSeventeenClues, 2, 1},
                      CountCase{"full_grid", testing::kClassicSolution, 2, 1},
                      CountCase{"two_solutions", testing::kTwoSolutions, 10, 2},
                      CountCase{"two_solutions_limit_one", testing::kTwoSolutions, 1, 1},
                      CountCase{"empty_grid_limit_two", "", 2, 2},
                      CountCase{"empty_grid_limit_seven", "", 7, 7},
                      CountCase{"limit_below_one_counts_as_one", "", 0, 1},
                      CountCase{"no_solution", testing::kNoSolution, 2, 0},
                      CountCase{"clashing_givens", testing::kClashingGivens, 2, 0},
                      CountCase{"deep_contradiction", testing::kDeepContradiction, 2, 0},
                      CountCase{"cells_first_contradiction", testing::kCellsFirstContradiction, 2,
                                0},
                      CountCase{"many_solutions", testing::kManySolutions, 2, 2}),
    [](const auto& test) { return std::string(test.param.name); });

// Search nodes, not time: branching on cells alone took about a hundred
// million nodes (a minute) for the deep contradiction and 244,000 for the open
// grid; branching on units too took 280,000 for the other contradiction.
TEST(Solver, SettlesContradictoryAndOpenGridsInFewNodes) {
    for (const auto text : {testing::kDeepContradiction, testing::kCellsFirstContradiction,
                            testing::kManySolutions}) {
        const SolveResult result = countSolutions(gridOf(text), 2);
        EXPECT_TRUE(result.decided) << text;
        EXPECT_LT(result.nodes, 5000) << text;
    }
}

// Puzzles the rules settle without a guess take one node.  In the second a
// placement leaves its own digit's row and box settled and changes no other
// word, yet clearing that row opens a cell single next to it: the rules must
// look at the cells again all the same.
TEST(Solver, RulesAloneSettleThemInOneNode) {
    for (const std::string_view text :
         {testing::kClassicPuzzle,
          std::string_view(
              "..294......8......3....7246..13....7...7598..7....69...6517...8......4......"
              "957..")}) {
        const SolveResult result = countSolutions(gridOf(text), 2);
        EXPECT_EQ(result.solutions, 1) << text;
        EXPECT_EQ(result.nodes, 1) << text;
    }
}

TEST(Solver, GivesUpWhenTheNodeBudgetRunsOut) {
    const SolveResult open = countSolutions(gridOf(""), 1000, 50);
    EXPECT_FALSE(open.decided);
    EXPECT_EQ(open.nodes, 50);
    EXPECT_LT(open.solutions, 1000);
    const SolveResult classic = countSolutions(gridOf(testing::kClassicPuzzle), 2, 50);
    EXPECT_TRUE(classic.decided);
    EXPECT_EQ(classic.solutions, 1);
}

TEST(Solver, FindsTheKnownSolution) {
    EXPECT_EQ(countSolutions(gridOf(testing::kClassicPuzzle), 2).first,
              gridOf(testing::kClassicSolution));
}

TEST(Solver, RejectsAGivenOutsideTheDigits) {
    Grid puzzle = gridOf(testing::kClassicPuzzle);
    puzzle[0] = 10;
    EXPECT_EQ(countSolutions(puzzle, 2).solutions, 0);
}

// The start of the puzzle dug from `known`: its cells empty where the
// puzzle's are, given (with the same digits, which must agree) elsewhere.
KeptStart dugTo(const Grid& puzzle, const Grid& known) {
    KeptStart dug(known);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (puzzle[cell] == 0) dug.setGiven(cell, false);
    }
    return dug;
}

TEST(Solver, TheTwoSolutionsDifferOnlyInTheRectangle) {
    const Grid puzzle = gridOf(testing::kTwoSolutions);
    const Grid original = gridOf(testing::kClassicSolution);
    // Whichever solution comes first, avoiding its digit at cell 1 finds the other.
    const Grid first = countSolutions(puzzle, 1).first;
    const SolveResult other = solveAvoiding(dugTo(puzzle, first), 1);
    ASSERT_EQ(other.solutions, 1);
    EXPECT_TRUE(isValidSolution(other.first));
    EXPECT_NE(other.first, first);
    EXPECT_TRUE(other.first == original || first == original);
    for (const int cell : {1, 6, 10, 15}) EXPECT_NE(other.first[cell], first[cell]) << cell;
}

TEST(Solver, AvoidingTheSolutionDigitOfAUniquePuzzleFindsNothing) {
    const Grid puzzle = gridOf(testing::kClassicPuzzle);
    const Grid solution = gridOf(testing::kClassicSolution);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (puzzle[cell] == 0) {
            EXPECT_EQ(solveAvoiding(dugTo(puzzle, solution), cell).solutions, 0) << cell;
        }
    }
}

TEST(Solver, AvoidingAfterRemovingANeededGivenFindsAnotherSolution) {
    // Without any one given the classic puzzle keeps one solution or gains
    // others; either way the answer must agree with a full count.
    const Grid solution = gridOf(testing::kClassicSolution);
    for (int cell = 0; cell < kCellCount; ++cell) {
        Grid puzzle = gridOf(testing::kClassicPuzzle);
        if (puzzle[cell] == 0) continue;
        puzzle[cell] = 0;
        const SolveResult other = solveAvoiding(dugTo(puzzle, solution), cell);
        EXPECT_EQ(other.solutions == 1, countSolutions(puzzle, 2).solutions == 2) << cell;
        if (other.solutions == 1) {
            EXPECT_TRUE(isValidSolution(other.first));
            EXPECT_TRUE(agrees(puzzle, other.first));
            EXPECT_NE(other.first[cell], solution[cell]);
        }
    }
}

TEST(Solver, AKeptStartSearchesLikeAFreshOne) {
    // Dug in a fixed order, with some cells given back on the way: every
    // search from the kept start must match one from a puzzle dug afresh to
    // the grid as it stands.
    const Grid solution = gridOf(testing::kClassicSolution);
    KeptStart dug(solution);
    for (int step = 0; step < kCellCount; ++step) {
        const int cell = step * 37 % kCellCount;
        dug.setGiven(cell, false);
        const SolveResult kept = solveAvoiding(dug, cell);
        const SolveResult fresh = solveAvoiding(dugTo(dug.puzzle(), solution), cell);
        ASSERT_EQ(kept.solutions, fresh.solutions) << step;
        EXPECT_EQ(kept.first, fresh.first) << step;
        EXPECT_EQ(kept.nodes, fresh.nodes) << step;
        if (kept.solutions != 0) dug.setGiven(cell, true);
    }
    EXPECT_EQ(countSolutions(dug.puzzle(), 2).solutions, 1);
}

}  // namespace
}  // namespace gridforge
