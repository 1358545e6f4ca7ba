// Unavoidable sets of a solution grid: one opens only when all its cells are
// empty, and an open one always means a second solution.
#include "engine/unavoidable_sets.h"

#include <gtest/gtest.h>

#include <numeric>
#include <utility>
#include <vector>

#include "core/random_source.h"
#include "test_grids.h"

namespace gridforge {
namespace {

struct SmallSet {
    const char* kind;
    std::vector<int> cells;
};

// Sets of kClassicSolution, each the smallest of its kind there.
const SmallSet kSmallSets[] = {
    // Rows 0 and 1 hold 8 6 / 6 8 in columns 1 and 6.
    {"two digits", {1, 6, 10, 15}},
    // Rows 0 and 2 hold 8 9 5 / 5 8 9 in columns 1, 3 and 7.
    {"two lines", {1, 3, 7, 19, 21, 25}},
};

TEST(UnavoidableSets, ASetOpensOnlyWhenAllItsCellsAreEmpty) {
    for (const auto& [kind, cells] : kSmallSets) {
        SCOPED_TRACE(kind);
        UnavoidableSets sets(testing::gridOf(testing::kClassicSolution));
        for (const int cell : cells) sets.clear(cell);
        for (const int cell : cells) EXPECT_TRUE(sets.leftOpen(cell)) << cell;
        EXPECT_FALSE(sets.leftOpen(0));
        sets.restore(cells.back());
        for (const int cell : cells) EXPECT_FALSE(sets.leftOpen(cell)) << cell;
    }
}

// Digs puzzles in random orders, as the generator does, keeping a removal only
// while the solver finds one solution; every open set must be a removal the
// solver turns down.
TEST(UnavoidableSets, AnOpenSetAlwaysMeansASecondSolution) {
    const Grid solution = testing::gridOf(testing::kClassicSolution);
    int opened = 0;
    int kept = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        core::RandomSource random(seed);
        std::vector<int> order(kCellCount);
        std::iota(order.begin(), order.end(), 0);
        for (std::size_t i = order.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(random.below(static_cast<std::int64_t>(i)));
            std::swap(order[i - 1], order[j]);
        }
        UnavoidableSets sets(solution);
        Grid puzzle = solution;
        for (const int cell : order) {
            sets.clear(cell);
            puzzle[cell] = 0;
            const bool unique = countSolutions(puzzle, 2).solutions == 1;
            if (sets.leftOpen(cell)) {
                ++opened;
                EXPECT_FALSE(unique) << "seed " << seed << ", cell " << cell;
            }
            if (unique) {
                ++kept;
                continue;
            }
            sets.restore(cell);
            puzzle[cell] = solution[cell];
        }
    }
    // Both answers came up often enough to mean something.
    EXPECT_GT(opened, 50);
    EXPECT_GT(kept, 400);
}

}  // namespace
}  // namespace gridforge
