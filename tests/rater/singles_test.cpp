// Naked singles and hidden single: sweep order, unit order, digit order.
#include <gtest/gtest.h>

#include "grid_fixtures.h"
#include "rater/techniques.h"

namespace {

using namespace rater_test;

TEST(NakedSingles, CascadeForwardWithinOneSweep) {
    CandidateGrid grid = openGrid();
    setCandidates(grid, 3, {5});
    setCandidates(grid, 7, {5, 6});
    EXPECT_EQ(rater::applyNakedSingles(grid), 1);
    EXPECT_EQ(grid.digits[3], 5);
    EXPECT_EQ(grid.digits[7], 6);
}

TEST(NakedSingles, ASingleBehindTheSweepWaitsForTheNextCall) {
    CandidateGrid grid = openGrid();
    setCandidates(grid, 3, {5, 6});
    setCandidates(grid, 7, {5});
    EXPECT_EQ(rater::applyNakedSingles(grid), 1);
    EXPECT_EQ(grid.digits[7], 5);
    EXPECT_EQ(grid.digits[3], 0);
    EXPECT_EQ(grid.candidates[3], maskOf({6}));
    EXPECT_EQ(rater::applyNakedSingles(grid), 1);
    EXPECT_EQ(grid.digits[3], 6);
    EXPECT_EQ(rater::applyNakedSingles(grid), 0);
}

TEST(NakedSingles, EmptyCellWithoutCandidatesIsSkipped) {
    CandidateGrid grid = openGrid();
    grid.candidates[20] = 0;
    const CandidateGrid before = grid;
    EXPECT_EQ(rater::applyNakedSingles(grid), 0);
    EXPECT_TRUE(sameGrid(grid, before));
}

TEST(HiddenSingle, RowsComeBeforeColumnsAndOnePlacementPerCall) {
    CandidateGrid grid = openGrid();
    confineDigit(grid, 2, 4, {20});  // row 2
    confineDigit(grid, 9, 1, {45});  // column 0
    EXPECT_EQ(rater::applyHiddenSingle(grid), 1);
    EXPECT_EQ(grid.digits[20], 4);
    EXPECT_EQ(grid.digits[45], 0);
    EXPECT_EQ(rater::applyHiddenSingle(grid), 1);
    EXPECT_EQ(grid.digits[45], 1);
}

TEST(HiddenSingle, ScanOrder) {
    struct Instance {
        int unit, digit, cell;
    };
    struct Case {
        const char* what;
        Instance first, second;  // the first is placed, the second left alone
    };
    const Case cases[] = {
        // Unit before cell: row 8 comes before column 0 although its cell is the last one.
        {"row 8 before column 0", {8, 6, 80}, {9, 2, 0}},
        {"column 8 before box 0", {17, 3, 44}, {18, 7, 10}},
        // Digit before position inside a unit: the lower digit wins, wherever its cell lies.
        {"digits upwards in a row", {0, 3, 8}, {0, 7, 1}},
        {"digits upwards in a box", {22, 2, 50}, {22, 8, 30}},
    };
    for (const Case& c : cases) {
        CandidateGrid grid = openGrid();
        confineDigit(grid, c.first.unit, c.first.digit, {c.first.cell});
        confineDigit(grid, c.second.unit, c.second.digit, {c.second.cell});
        EXPECT_EQ(rater::applyHiddenSingle(grid), 1) << c.what;
        EXPECT_EQ(grid.digits[c.first.cell], c.first.digit) << c.what;
        EXPECT_EQ(grid.digits[c.second.cell], 0) << c.what;
    }
}

TEST(HiddenSingle, DigitAlreadyPlacedIsNotASingle) {
    // After the placement the digit has no candidate in the cell's units: count 0, not 1.
    CandidateGrid grid = openGrid();
    rater::placeDigit(grid, 40, 5);
    const CandidateGrid before = grid;
    EXPECT_EQ(rater::applyHiddenSingle(grid), 0);
    EXPECT_TRUE(sameGrid(grid, before));
}

}  // namespace
