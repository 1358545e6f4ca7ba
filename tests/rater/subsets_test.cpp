// Naked and hidden pairs and triples: which subset is taken first, which cells
// may form one, and what it removes.
#include <gtest/gtest.h>

#include "grid_fixtures.h"
#include "rater/techniques.h"

namespace {

using namespace rater_test;
using Cells = std::vector<int>;

TEST(NakedSubset, PairClearsTheRestOfItsUnit) {
    CandidateGrid grid = openGrid();
    setCandidates(grid, 0, {2, 8});
    setCandidates(grid, 1, {2, 8});
    const CandidateGrid before = grid;
    EXPECT_EQ(rater::applyNakedSubset(grid, 2), 1);
    EXPECT_EQ(cellsThatLost(before, grid, 2), (Cells{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(cellsThatLost(before, grid, 8), (Cells{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(digitsThatChanged(before, grid), maskOf({2, 8}));
}

TEST(NakedSubset, PositionSetsAscendingNotCellByCell) {
    // Positions {5, 6} (mask 96) come before {0, 7} (mask 129).
    CandidateGrid grid = openGrid();
    setCandidates(grid, 0, {3, 4});
    setCandidates(grid, 7, {3, 4});
    setCandidates(grid, 5, {1, 2});
    setCandidates(grid, 6, {1, 2});
    const CandidateGrid before = grid;
    EXPECT_EQ(rater::applyNakedSubset(grid, 2), 1);
    EXPECT_EQ(digitsThatChanged(before, grid), maskOf({1, 2}));
    EXPECT_EQ(cellsThatLost(before, grid, 1), (Cells{1, 2, 3, 4, 8}));
}

TEST(NakedSubset, PairThatRemovesNothingIsPassedOver) {
    // The pair in cells 0 and 1 is spent in row 0 but not in box 0; the pair in
    // column 8 (unit 17) comes before box 0 (unit 18).
    CandidateGrid grid = openGrid();
    setCandidates(grid, 0, {2, 8});
    setCandidates(grid, 1, {2, 8});
    removeDigit(grid, 2, {2, 3, 4, 5, 6, 7, 8});
    removeDigit(grid, 8, {2, 3, 4, 5, 6, 7, 8});
    setCandidates(grid, 35, {4, 6});
    setCandidates(grid, 44, {4, 6});
    CandidateGrid before = grid;
    EXPECT_EQ(rater::applyNakedSubset(grid, 2), 1);
    EXPECT_EQ(digitsThatChanged(before, grid), maskOf({4, 6}));
    EXPECT_EQ(cellsThatLost(before, grid, 4), (Cells{8, 17, 26, 53, 62, 71, 80}));
    before = grid;
    EXPECT_EQ(rater::applyNakedSubset(grid, 2), 1);  // box 0 (unit 18) next
    EXPECT_EQ(cellsThatLost(before, grid, 8), (Cells{9, 10, 11, 18, 19, 20}));
}

TEST(NakedSubset, PlacedCellNeverJoinsASubset) {
    // Cell 0 is placed (no candidates) and cell 1 holds {2, 8}: together two
    // digits, yet not a pair.
    CandidateGrid grid = openGrid();
    rater::placeDigit(grid, 0, 5);
    setCandidates(grid, 1, {2, 8});
    const CandidateGrid before = grid;
    EXPECT_EQ(rater::applyNakedSubset(grid, 2), 0);
    EXPECT_EQ(rater::applyNakedSubset(grid, 3), 0);
    EXPECT_TRUE(sameGrid(grid, before));
}

TEST(NakedSubset, EmptyCellWithOneCandidateMayJoin) {
    CandidateGrid grid = openGrid();
    setCandidates(grid, 40, {2});
    setCandidates(grid, 44, {2, 8});
    const CandidateGrid before = grid;
    EXPECT_EQ(rater::applyNakedSubset(grid, 2), 1);
    EXPECT_EQ(cellsThatLost(before, grid, 8), (Cells{36, 37, 38, 39, 41, 42, 43}));
}

TEST(NakedSubset, TripleWithoutAnyPair) {
    CandidateGrid grid = openGrid();
    setCandidates(grid, 0, {1, 2});
    setCandidates(grid, 1, {2, 3});
    setCandidates(grid, 2, {1, 3});
    const CandidateGrid unchanged = grid;
    EXPECT_EQ(rater::applyNakedSubset(grid, 2), 0);
    EXPECT_TRUE(sameGrid(grid, unchanged));
    EXPECT_EQ(rater::applyNakedSubset(grid, 3), 1);
    for (const int d : {1, 2, 3}) {
        EXPECT_EQ(cellsThatLost(unchanged, grid, d), (Cells{3, 4, 5, 6, 7, 8})) << d;
    }
}

TEST(HiddenSubset, PairStripsItsTwoCells) {
    CandidateGrid grid = openGrid();
    confineDigit(grid, 0, 3, {4, 5});
    confineDigit(grid, 0, 6, {4, 5});
    EXPECT_EQ(rater::applyHiddenSubset(grid, 2), 1);
    EXPECT_EQ(grid.candidates[4], maskOf({3, 6}));
    EXPECT_EQ(grid.candidates[5], maskOf({3, 6}));
    EXPECT_EQ(grid.candidates[3], maskOf({1, 2, 4, 5, 7, 8, 9}));
}

TEST(HiddenSubset, DigitSetsAscending) {
    // {4, 5} (mask 24) comes before {1, 9} (mask 257), although its cells come later.
    CandidateGrid grid = openGrid();
    confineDigit(grid, 0, 1, {0, 1});
    confineDigit(grid, 0, 9, {0, 1});
    confineDigit(grid, 0, 4, {7, 8});
    confineDigit(grid, 0, 5, {7, 8});
    EXPECT_EQ(rater::applyHiddenSubset(grid, 2), 1);
    EXPECT_EQ(grid.candidates[7], maskOf({4, 5}));
    EXPECT_EQ(grid.candidates[8], maskOf({4, 5}));
    EXPECT_EQ(grid.candidates[0], maskOf({1, 2, 3, 6, 7, 8, 9}));
    EXPECT_EQ(rater::applyHiddenSubset(grid, 2), 1);
    EXPECT_EQ(grid.candidates[0], maskOf({1, 9}));
}

TEST(HiddenSubset, PlacedDigitNeverJoins) {
    // 9 is placed in row 0 and 5 has candidates in cells 2 and 3 only: {5, 9}
    // would cover exactly those two cells, but is no hidden pair.
    CandidateGrid grid = openGrid();
    rater::placeDigit(grid, 8, 9);
    confineDigit(grid, 0, 5, {2, 3});
    const CandidateGrid before = grid;
    EXPECT_EQ(rater::applyHiddenSubset(grid, 2), 0);
    EXPECT_TRUE(sameGrid(grid, before));
}

TEST(HiddenSubset, TripleInAColumn) {
    CandidateGrid grid = openGrid();
    for (const int d : {2, 5, 7}) confineDigit(grid, 12, d, {3, 39, 75});  // column 3
    const CandidateGrid before = grid;
    EXPECT_EQ(rater::applyHiddenSubset(grid, 2), 0);
    EXPECT_EQ(rater::applyHiddenSubset(grid, 3), 1);
    for (const int cell : {3, 39, 75}) EXPECT_EQ(grid.candidates[cell], maskOf({2, 5, 7}));
    EXPECT_EQ(digitsThatChanged(before, grid), maskOf({1, 3, 4, 6, 8, 9}));
}

}  // namespace
