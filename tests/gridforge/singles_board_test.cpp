// The singles fill must agree with the rater's Easy ladder (naked and hidden
// singles) on whether a puzzle dug from a known solution is filled by singles.
#include "engine/singles_board.h"

#include <gtest/gtest.h>

#include <numeric>
#include <utility>
#include <vector>

#include "core/random_source.h"
#include "rater/ladder_driver.h"
#include "test_grids.h"

namespace gridforge {
namespace {

TEST(SinglesBoard, FillsExactlyWhatTheEasyLadderSolves) {
    const Grid solution = testing::gridOf(testing::kClassicSolution);
    core::RandomSource random(11);
    int filled = 0;
    int stuck = 0;
    // Random digs of every depth, some given back on the way, so that both
    // answers come up many times.
    for (int dig = 0; dig < 60; ++dig) {
        SinglesBoard board(solution);
        Grid puzzle = solution;
        std::vector<int> order(kCellCount);
        std::iota(order.begin(), order.end(), 0);
        for (int i = kCellCount - 1; i > 0; --i) {
            std::swap(order[i], order[random.below(i + 1)]);
        }
        for (const int cell : order) {
            board.setGiven(cell, false);
            puzzle[cell] = 0;
            const bool bySingles = rater::rateGivens(puzzle, core::kEasy).solved();
            ASSERT_EQ(board.fillsBySingles(), bySingles) << "dig " << dig << ", cell " << cell;
            (bySingles ? filled : stuck) += 1;
            if (!bySingles && random.below(2) == 0) {
                board.setGiven(cell, true);
                puzzle[cell] = solution[cell];
            }
        }
    }
    EXPECT_GT(filled, 500);
    EXPECT_GT(stuck, 500);
}

// Whether digit fits the empty cell of puzzle: no given of its row, column or
// box holds it.  Written cell by cell, as a check of the bit tricks.
bool fits(const Grid& puzzle, int cell, int digit) {
    const int row = cell / 9;
    const int column = cell % 9;
    for (int k = 0; k < 9; ++k) {
        const int box = (row / 3 * 3 + k / 3) * 9 + column / 3 * 3 + k % 3;
        if (puzzle[row * 9 + k] == digit || puzzle[k * 9 + column] == digit ||
            puzzle[box] == digit) {
            return false;
        }
    }
    return true;
}

bool isSingle(const Grid& puzzle, int cell, int digit) {
    int fitting = 0;
    for (int d = 1; d <= 9; ++d) fitting += fits(puzzle, cell, d) ? 1 : 0;
    if (fitting == 1) return true;
    const int row = cell / 9;
    const int column = cell % 9;
    int inRow = 0;
    int inColumn = 0;
    int inBox = 0;
    for (int k = 0; k < 9; ++k) {
        const int box = (row / 3 * 3 + k / 3) * 9 + column / 3 * 3 + k % 3;
        for (const auto& [other, count] :
             {std::pair{row * 9 + k, &inRow}, std::pair{k * 9 + column, &inColumn},
              std::pair{box, &inBox}}) {
            if (puzzle[other] == 0 && fits(puzzle, other, digit)) ++*count;
        }
    }
    return inRow == 1 || inColumn == 1 || inBox == 1;
}

TEST(SinglesBoard, ACellIsForcedWhenItsDigitIsANakedOrHiddenSingle) {
    const Grid solution = testing::gridOf(testing::kClassicSolution);
    core::RandomSource random(5);
    int forced = 0;
    int open = 0;
    for (int dig = 0; dig < 20; ++dig) {
        SinglesBoard board(solution);
        Grid puzzle = solution;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (random.below(3) != 0) {
                board.setGiven(cell, false);
                puzzle[cell] = 0;
            }
        }
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (puzzle[cell] != 0) continue;
            const bool single = isSingle(puzzle, cell, solution[cell]);
            ASSERT_EQ(board.isForced(cell), single) << "dig " << dig << ", cell " << cell;
            (single ? forced : open) += 1;
        }
    }
    EXPECT_GT(forced, 50);
    EXPECT_GT(open, 50);
}

}  // namespace
}  // namespace gridforge
