// Pointing and box-line reduction: both phases, their order and what each removes.
#include <gtest/gtest.h>

#include "grid_fixtures.h"
#include "rater/techniques.h"

namespace {

using namespace rater_test;
using Cells = std::vector<int>;

TEST(PointingBoxLine, DigitInOneCellOfABoxClearsItsRowAndColumn) {
    CandidateGrid grid = openGrid();
    confineDigit(grid, 18, 4, {10});
    const CandidateGrid before = grid;
    EXPECT_EQ(rater::applyPointingBoxLine(grid), 1);
    EXPECT_EQ(cellsThatLost(before, grid, 4),
              (Cells{12, 13, 14, 15, 16, 17, 28, 37, 46, 55, 64, 73}));
    EXPECT_EQ(digitsThatChanged(before, grid), maskOf({4}));
}

TEST(PointingBoxLine, PointingAlongAColumn) {
    CandidateGrid grid = openGrid();
    confineDigit(grid, 26, 6, {62, 71});  // box 8, column 8
    const CandidateGrid before = grid;
    EXPECT_EQ(rater::applyPointingBoxLine(grid), 1);
    EXPECT_EQ(cellsThatLost(before, grid, 6), (Cells{8, 17, 26, 35, 44, 53}));
}

TEST(PointingBoxLine, BoxLineAlongARow) {
    CandidateGrid grid = openGrid();
    removeDigit(grid, 7, {3, 4, 5, 6, 7, 8});
    const CandidateGrid before = grid;
    EXPECT_EQ(rater::applyPointingBoxLine(grid), 1);
    EXPECT_EQ(cellsThatLost(before, grid, 7), (Cells{9, 10, 11, 18, 19, 20}));
    EXPECT_EQ(digitsThatChanged(before, grid), maskOf({7}));
}

TEST(PointingBoxLine, BoxLineAlongAColumn) {
    CandidateGrid grid = openGrid();
    removeDigit(grid, 3, {31, 40, 49, 58, 67, 76});  // column 4 keeps 3 only in box 1
    const CandidateGrid before = grid;
    EXPECT_EQ(rater::applyPointingBoxLine(grid), 1);
    EXPECT_EQ(cellsThatLost(before, grid, 3), (Cells{3, 5, 12, 14, 21, 23}));
}

TEST(PointingBoxLine, ScanOrder) {
    struct Case {
        const char* what;
        void (*build)(CandidateGrid&);
        int digit;   // the one digit the first call removes
        Cells lost;  // from these cells
    };
    const Case cases[] = {
        {"every box is tried for pointing before any line for box-line",
         [](CandidateGrid& g) {
             removeDigit(g, 7, {3, 4, 5, 6, 7, 8});  // box-line in row 0
             confineDigit(g, 26, 2, {60, 61});       // pointing in the last box
         },
         2, Cells{54, 55, 56, 57, 58, 59}},
        {"boxes before digits in pointing",
         [](CandidateGrid& g) {
             confineDigit(g, 19, 1, {3, 4});    // box 1, digit 1
             confineDigit(g, 18, 9, {18, 19});  // box 0, digit 9
         },
         9, Cells{21, 22, 23, 24, 25, 26}},
        {"digits upwards within a box",
         [](CandidateGrid& g) {
             confineDigit(g, 18, 7, {9, 10});  // row 1
             confineDigit(g, 18, 2, {2, 20});  // column 2
         },
         2, Cells{29, 38, 47, 56, 65, 74}},
        {"digits upwards within a line",
         [](CandidateGrid& g) {
             removeDigit(g, 8, {39, 40, 41, 42, 43, 44});  // row 4 keeps 8 in box 3
             removeDigit(g, 2, {36, 37, 38, 39, 40, 41});  // and 2 in box 5
         },
         2, Cells{33, 34, 35, 51, 52, 53}},
        {"rows before columns in box-line",
         [](CandidateGrid& g) {
             removeDigit(g, 1, {0, 9, 18, 27, 36, 45});    // column 0 keeps 1 in box 6
             removeDigit(g, 8, {72, 73, 74, 75, 76, 77});  // row 8 keeps 8 in box 8
         },
         8, Cells{60, 61, 62, 69, 70, 71}},
        {"a pointing instance that removes nothing is passed over",
         [](CandidateGrid& g) {
             confineDigit(g, 18, 4, {9, 10});              // box 0: 4 only in row 1...
             removeDigit(g, 4, {12, 13, 14, 15, 16, 17});  // ...which holds it nowhere else
             confineDigit(g, 22, 5, {40});                 // box 4 points at row 4, column 4
         },
         5, Cells{4, 13, 22, 36, 37, 38, 42, 43, 44, 58, 67, 76}},
    };
    for (const Case& c : cases) {
        CandidateGrid grid = openGrid();
        c.build(grid);
        const CandidateGrid before = grid;
        EXPECT_EQ(rater::applyPointingBoxLine(grid), 1) << c.what;
        EXPECT_EQ(digitsThatChanged(before, grid), maskOf({c.digit})) << c.what;
        EXPECT_EQ(cellsThatLost(before, grid, c.digit), c.lost) << c.what;
    }
}

}  // namespace
