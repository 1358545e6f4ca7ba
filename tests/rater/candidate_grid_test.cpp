// Loading givens, placing digits and removing candidates on the candidate grid.
#include "rater/candidate_grid.h"

#include <gtest/gtest.h>

#include "grid_fixtures.h"

namespace {

using namespace rater_test;
using rater::gridTables;
using rater::kAllDigits;
using rater::kCellCount;

using Givens = std::array<std::uint8_t, kCellCount>;

// Checks how loading, placing and eliminating change a grid's digits and candidate masks. Tests
// start from a zeroed grid that loadGrid fills, or from openGrid, where every cell holds all nine
// candidates. Expected effects on other cells come from the shared peer tables, so a wrong table
// would mislead these tests too. A failed load keeps what it placed before the offending cell,
// while the other two calls leave the grid alone when the position is out of range.
TEST(LoadGrid, EmptyGivensLeaveEveryCellOpen) {
    CandidateGrid grid{};
    grid.digits[5] = 3;  // leftovers of an earlier grid must go
    EXPECT_EQ(rater::loadGrid(grid, Givens{}), 1);
    for (int pos = 0; pos < kCellCount; ++pos) {
        EXPECT_EQ(grid.digits[pos], 0);
        EXPECT_EQ(grid.candidates[pos], kAllDigits);
    }
}

TEST(LoadGrid, PlacesGivensAndClearsThemFromPeers) {
    CandidateGrid grid{};
    Givens givens{};
    givens[40] = 7;
    givens[0] = 2;
    ASSERT_EQ(rater::loadGrid(grid, givens), 1);
    EXPECT_EQ(grid.digits[40], 7);
    EXPECT_EQ(grid.candidates[40], 0);
    for (int pos = 0; pos < kCellCount; ++pos) {
        // Placing a digit empties that cell's own mask, so both digits are gone here although a
        // cell is not its own peer; the equality below would fail.
        if (pos == 0 || pos == 40) continue;
        // Peers must lose the digit and other cells must keep it. Cell 4 shares row 0 with cell 0
        // and column 4 with cell 40, so it loses both 2 and 7.
        EXPECT_EQ((grid.candidates[pos] & maskOf({7})) == 0, gridTables().peerMatrix[40][pos] == 1)
            << pos;
        EXPECT_EQ((grid.candidates[pos] & maskOf({2})) == 0, gridTables().peerMatrix[0][pos] == 1)
            << pos;
    }
}

TEST(LoadGrid, RepeatedGivenStopsAtTheSecondOne) {
    CandidateGrid grid{};
    Givens givens{};
    givens[0] = 5;
    givens[4] = 5;
    givens[60] = 1;  // after the offending cell, so never placed
    EXPECT_EQ(rater::loadGrid(grid, givens), 0);
    EXPECT_EQ(grid.digits[0], 5);
    EXPECT_EQ(grid.digits[4], 0);
    EXPECT_EQ(grid.digits[60], 0);
    EXPECT_EQ(grid.candidates[60], kAllDigits);
    // The failed load is not rolled back: the 5 in cell 0 has already left its peers, cell 4 among
    // them.
    for (const std::uint8_t peer : gridTables().peerList[0]) {
        EXPECT_EQ(grid.candidates[peer] & maskOf({5}), 0) << int{peer};
    }
}

TEST(LoadGrid, ValuesOutsideOneToNineAreNeverCandidates) {
    for (const int value : {10, 15, 16, 200, 255}) {
        CandidateGrid grid{};
        Givens givens{};
        // Cell 3 comes before cell 40 and is not its peer, so its 4 is placed and cell 40 keeps
        // all nine candidates.
        givens[3] = 4;
        givens[40] = static_cast<std::uint8_t>(value);
        EXPECT_EQ(rater::loadGrid(grid, givens), 0) << value;
        EXPECT_EQ(grid.digits[3], 4);
        EXPECT_EQ(grid.digits[40], 0) << value;
        EXPECT_EQ(grid.candidates[40], kAllDigits) << value;
    }
}

TEST(LoadGrid, CompleteSolutionLoads) {
    CandidateGrid grid{};
    const Givens solution = parseGrid(kSolvedGrid);
    ASSERT_EQ(rater::loadGrid(grid, solution), 1);
    EXPECT_EQ(grid.digits, solution);
    for (const DigitMask candidates : grid.candidates) EXPECT_EQ(candidates, 0);
}

TEST(PlaceDigit, TouchesOnlyTheCellAndItsPeers) {
    CandidateGrid grid = openGrid();
    rater::placeDigit(grid, 80, 9);
    EXPECT_EQ(grid.digits[80], 9);
    EXPECT_EQ(grid.candidates[80], 0);
    for (int pos = 0; pos < 80; ++pos) {
        const DigitMask expected =
            gridTables().peerMatrix[80][pos] == 1 ? maskOf({1, 2, 3, 4, 5, 6, 7, 8}) : kAllDigits;
        EXPECT_EQ(grid.candidates[pos], expected) << pos;
    }
}

TEST(PlaceDigit, ArgumentsOutOfRangeChangeNothing) {
    struct Case {
        int pos, digit;
    };
    // Each case breaks one argument and keeps the other valid.
    for (const Case c : {Case{0, 0}, Case{0, 10}, Case{0, -1}, Case{-1, 5}, Case{81, 5}}) {
        CandidateGrid grid = openGrid();
        const CandidateGrid before = grid;
        rater::placeDigit(grid, c.pos, c.digit);
        EXPECT_TRUE(sameGrid(grid, before)) << c.pos << " " << c.digit;
    }
}

TEST(EliminateCandidates, ReportsWhetherTheCellChanged) {
    struct Case {
        int mask;
        int result;
        DigitMask left;
    };
    // Cell 12 starts as {3, 7}.
    const Case cases[] = {
        {maskOf({7, 9}), 1, maskOf({3})},
        {maskOf({1, 9}), 0, maskOf({3, 7})},
        {maskOf({3, 7}), 1, 0},
        {1 | 1 << 10 | 1 << 15, 0, maskOf({3, 7})},  // no digit bits at all
        {-1, 1, 0},                                  // every bit, cut to the nine digits
        {0x7FFF'0080, 1, maskOf({3})},               // digit 7 among high bits
    };
    for (const Case& c : cases) {
        CandidateGrid grid = openGrid();
        setCandidates(grid, 12, {3, 7});
        // A 1 means that a candidate really went: {7, 9} takes 7 from {3, 7}, while {1, 9} finds
        // nothing to take.
        EXPECT_EQ(rater::eliminateCandidates(grid, 12, c.mask), c.result) << c.mask;
        EXPECT_EQ(grid.candidates[12], c.left) << c.mask;
    }
}

TEST(EliminateCandidates, PlacedCellAndCellsOutOfRangeGiveZero) {
    CandidateGrid grid = openGrid();
    rater::placeDigit(grid, 30, 4);
    const CandidateGrid before = grid;
    // Placement already emptied this cell's mask, so nothing is left to remove.
    EXPECT_EQ(rater::eliminateCandidates(grid, 30, kAllDigits), 0);
    EXPECT_EQ(rater::eliminateCandidates(grid, -1, kAllDigits), 0);
    EXPECT_EQ(rater::eliminateCandidates(grid, kCellCount, kAllDigits), 0);
    EXPECT_TRUE(sameGrid(grid, before));
}

}  // namespace
