// Two-digit swaps of a solution grid: one opens only when all its cells are
// empty, and an open one always means a second solution.
#include "digit_swaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/random_source.h"
#include "test_grids.h"

namespace gridforge {
namespace {

// kClassicSolution holds 8 6 / 6 8 in rows 0 and 1, columns 1 and 6.
constexpr int kRectangle[] = {1, 6, 10, 15};

TEST(DigitSwaps, ARectangleOpensOnlyWhenAllFourCellsAreEmpty) {
    DigitSwaps swaps(testing::gridOf(testing::kClassicSolution));
    for (const int cell : {1, 6, 10}) swaps.clear(cell);
    for (const int cell : kRectangle) EXPECT_FALSE(swaps.leftOpen(cell)) << cell;
    swaps.clear(15);
    for (const int cell : kRectangle) EXPECT_TRUE(swaps.leftOpen(cell)) << cell;
    EXPECT_FALSE(swaps.leftOpen(0));
    swaps.restore(6);
    for (const int cell : kRectangle) EXPECT_FALSE(swaps.leftOpen(cell)) << cell;
}

// Digs puzzles in random orders, as the generator does, keeping a removal only
// while the solver finds one solution; every open swap must be a removal the
// solver turns down.
TEST(DigitSwaps, AnOpenSwapAlwaysMeansASecondSolution) {
    const Grid solution = testing::gridOf(testing::kClassicSolution);
    int opened = 0;
    int kept = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        core::RandomSource random(seed);
        std::vector<int> order(kCells);
        std::iota(order.begin(), order.end(), 0);
        for (std::size_t i = order.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(random.below(static_cast<std::int64_t>(i)));
            std::swap(order[i - 1], order[j]);
        }
        DigitSwaps swaps(solution);
        Grid puzzle = solution;
        for (const int cell : order) {
            swaps.clear(cell);
            puzzle[cell] = 0;
            const bool unique = countSolutions(puzzle, 2).solutions == 1;
            if (swaps.leftOpen(cell)) {
                ++opened;
                EXPECT_FALSE(unique) << "seed " << seed << ", cell " << cell;
            }
            if (unique) {
                ++kept;
                continue;
            }
            swaps.restore(cell);
            puzzle[cell] = solution[cell];
        }
    }
    // Both answers came up often enough to mean something.
    EXPECT_GT(opened, 50);
    EXPECT_GT(kept, 400);
}

}  // namespace
}  // namespace gridforge
