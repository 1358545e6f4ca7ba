// The random solution filler: valid complete grids, reproducible per seed,
// dead ends undone.
#include "rater/solution_filler.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "grid_fixtures.h"

namespace {

using rater::kAllDigits;
using rater::kCellCount;
using rater::SolutionMasks;

using Grid = std::array<std::uint8_t, kCellCount>;

std::string asText(const Grid& grid) {
    std::string text;
    for (const std::uint8_t d : grid) text += static_cast<char>('0' + d);
    return text;
}

// Every row, column and box holds each digit 1..9 once.
bool isCompleteSolution(const Grid& grid) {
    for (const auto& cells : rater::gridTables().unitCells) {
        int seen = 0;
        for (const std::uint8_t cell : cells) seen |= rater::digitBit(grid[cell]);
        if (seen != kAllDigits) return false;
    }
    return true;
}

Grid fill(std::uint64_t seed, SolutionMasks& masks) {
    Grid grid{};
    core::RandomSource random(seed);
    EXPECT_EQ(rater::fillNewSolution(grid, masks, random), 1);
    return grid;
}

TEST(FillRandomSolution, FillsAValidGridAndEveryMask) {
    for (const std::uint64_t seed : {1u, 2u, 99u, 12345u}) {
        SolutionMasks masks{};
        const Grid grid = fill(seed, masks);
        EXPECT_TRUE(isCompleteSolution(grid)) << asText(grid);
        for (int i = 0; i < rater::kUnitSize; ++i) {
            EXPECT_EQ(masks.rowUsed[i], kAllDigits);
            EXPECT_EQ(masks.columnUsed[i], kAllDigits);
            EXPECT_EQ(masks.boxUsed[i], kAllDigits);
        }
    }
}

TEST(FillRandomSolution, SameSeedSameGridOtherSeedsOtherGrids) {
    SolutionMasks masks{};
    std::set<std::string> grids;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) grids.insert(asText(fill(seed, masks)));
    EXPECT_EQ(grids.size(), 20u);
    EXPECT_EQ(asText(fill(7, masks)), asText(fill(7, masks)));
}

TEST(FillRandomSolution, ClearsWhateverTheGridHeldBefore) {
    Grid grid;
    grid.fill(9);
    SolutionMasks masks{};
    masks.rowUsed[0] = kAllDigits;  // stale masks are reset too
    core::RandomSource random(3);
    ASSERT_EQ(rater::fillNewSolution(grid, masks, random), 1);
    EXPECT_TRUE(isCompleteSolution(grid));
}

// The draw order decides which grid a seed gives, and the generator's output
// depends on it staying put (the figures hold for libstdc++'s distributions).
TEST(FillRandomSolution, FixedSeedGivesAFixedGrid) {
    SolutionMasks masks{};
    EXPECT_EQ(asText(fill(2024, masks)),
              "682413975547982136913657248791364582236598417458721693375146829864239751129875364");
}

// Any first row can be completed, so the filler never backs into row 0: each of
// its cells draws one number below the count of digits the row has not used
// and takes the unused digit at that place, counting upwards.
TEST(FillRandomSolution, FirstRowTakesOneDrawPerCell) {
    for (const std::uint64_t seed : {4u, 77u, 2024u}) {
        SolutionMasks masks{};
        const Grid grid = fill(seed, masks);
        core::RandomSource draws(seed);
        std::vector<int> unused{1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (int cell = 0; cell < rater::kUnitSize; ++cell) {
            const auto at = draws.below(static_cast<std::int64_t>(unused.size()));
            const int expected = unused[static_cast<std::size_t>(at)];
            unused.erase(unused.begin() + at);
            EXPECT_EQ(grid[cell], expected) << "seed " << seed << " cell " << cell;
        }
    }
}

TEST(FillRandomSolution, CompletesAPartlyFilledGridFromTheGivenCell) {
    // Take a full solution, blank its last three rows and restore the masks to
    // describe cells 0..53 only.
    SolutionMasks masks{};
    Grid grid = fill(5, masks);
    const Grid original = grid;
    constexpr int kStart = 54;
    const auto& tables = rater::gridTables();
    for (int pos = kStart; pos < kCellCount; ++pos) {
        const auto bit = static_cast<rater::DigitMask>(~rater::digitBit(grid[pos]));
        masks.rowUsed[tables.rowOf[pos]] &= bit;
        masks.columnUsed[tables.columnOf[pos]] &= bit;
        masks.boxUsed[tables.boxOf[pos]] &= bit;
        grid[pos] = 0;
    }
    core::RandomSource random(11);
    ASSERT_EQ(rater::fillRandomSolution(grid, kStart, masks, random), 1);
    EXPECT_TRUE(isCompleteSolution(grid));
    for (int pos = 0; pos < kStart; ++pos) EXPECT_EQ(grid[pos], original[pos]);
}

TEST(FillRandomSolution, DeadEndRestoresMasksAndClearsTheCell) {
    // Cell 79 may take 4 or 5, but either leaves nothing for cell 80 because
    // column 8 already holds both.
    SolutionMasks masks{};
    masks.rowUsed[8] = static_cast<rater::DigitMask>(kAllDigits & ~rater_test::maskOf({4, 5}));
    masks.columnUsed[8] = rater_test::maskOf({4, 5});
    const SolutionMasks entry = masks;
    Grid grid;
    grid.fill(3);
    core::RandomSource random(1);
    EXPECT_EQ(rater::fillRandomSolution(grid, 79, masks, random), 0);
    EXPECT_EQ(grid[79], 0);
    EXPECT_EQ(masks.rowUsed, entry.rowUsed);
    EXPECT_EQ(masks.columnUsed, entry.columnUsed);
    EXPECT_EQ(masks.boxUsed, entry.boxUsed);
}

TEST(FillRandomSolution, StartBeyondTheGridOnlyAtItsEnd) {
    Grid grid{};
    SolutionMasks masks{};
    core::RandomSource random(1);
    EXPECT_EQ(rater::fillRandomSolution(grid, kCellCount, masks, random), 1);
    EXPECT_EQ(rater::fillRandomSolution(grid, kCellCount + 1, masks, random), 0);
    EXPECT_EQ(rater::fillRandomSolution(grid, -1, masks, random), 0);
    EXPECT_EQ(grid, Grid{});
}

}  // namespace
