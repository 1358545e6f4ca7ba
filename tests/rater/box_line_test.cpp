// Pointing and box-line reduction: both phases, their order and what each removes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "grid_fixtures.h"
#include "rater/techniques.h"

namespace {

using namespace rater_test;

struct BoxLineCase {
    std::string name;
    void (*build)(CandidateGrid&);
    Step firstCall;  // the one digit the first call removes, and the cells it leaves
};

const std::vector<BoxLineCase>& boxLineCases() {
    static const std::vector<BoxLineCase> cases = {
        {"DigitInOneCellOfABoxClearsItsRowAndColumn",
         [](CandidateGrid& g) { confineDigit(g, 18, 4, {10}); },
         {4, {12, 13, 14, 15, 16, 17, 28, 37, 46, 55, 64, 73}}},
        {"PointingAlongAColumn",
         [](CandidateGrid& g) {
             confineDigit(g, 26, 6, {62, 71});
         },  // box 8, column 8
         {6, {8, 17, 26, 35, 44, 53}}},
        {"BoxLineAlongARow",
         [](CandidateGrid& g) {
             removeDigit(g, 7, {3, 4, 5, 6, 7, 8});
         },
         {7, {9, 10, 11, 18, 19, 20}}},
        {"BoxLineAlongAColumn",
         [](CandidateGrid& g) {
             removeDigit(g, 3, {31, 40, 49, 58, 67, 76});  // column 4 keeps 3 only in box 1
         },
         {3, {3, 5, 12, 14, 21, 23}}},
        // Every box is tried for pointing before any line for box-line.
        {"PointingBeforeBoxLine",
         [](CandidateGrid& g) {
             removeDigit(g, 7, {3, 4, 5, 6, 7, 8});  // box-line in row 0
             confineDigit(g, 26, 2, {60, 61});       // pointing in the last box
         },
         {2, {54, 55, 56, 57, 58, 59}}},
        {"BoxesBeforeDigitsInPointing",
         [](CandidateGrid& g) {
             confineDigit(g, 19, 1, {3, 4});    // box 1, digit 1
             confineDigit(g, 18, 9, {18, 19});  // box 0, digit 9
         },
         {9, {21, 22, 23, 24, 25, 26}}},
        {"DigitsUpwardsWithinABox",
         [](CandidateGrid& g) {
             confineDigit(g, 18, 7, {9, 10});  // row 1
             confineDigit(g, 18, 2, {2, 20});  // column 2
         },
         {2, {29, 38, 47, 56, 65, 74}}},
        {"DigitsUpwardsWithinALine",
         [](CandidateGrid& g) {
             removeDigit(g, 8, {39, 40, 41, 42, 43, 44});  // row 4 keeps 8 in box 3
             removeDigit(g, 2, {36, 37, 38, 39, 40, 41});  // and 2 in box 5
         },
         {2, {33, 34, 35, 51, 52, 53}}},
        {"RowsBeforeColumnsInBoxLine",
         [](CandidateGrid& g) {
             removeDigit(g, 1, {0, 9, 18, 27, 36, 45});    // column 0 keeps 1 in box 6
             removeDigit(g, 8, {72, 73, 74, 75, 76, 77});  // row 8 keeps 8 in box 8
         },
         {8, {60, 61, 62, 69, 70, 71}}},
        {"PointingThatRemovesNothingIsPassedOver",
         [](CandidateGrid& g) {
             confineDigit(g, 18, 4, {9, 10});              // box 0: 4 only in row 1...
             removeDigit(g, 4, {12, 13, 14, 15, 16, 17});  // ...which holds it nowhere else
             confineDigit(g, 22, 5, {40});                 // box 4 points at row 4, column 4
         },
         {5, {4, 13, 22, 36, 37, 38, 42, 43, 44, 58, 67, 76}}},
    };
    return cases;
}

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const BoxLineCase& c, std::ostream* os) {
    *os << c.name;
}

class PointingBoxLine : public testing::TestWithParam<BoxLineCase> {};

TEST_P(PointingBoxLine, FirstCallRemovesOneDigitFromTheseCells) {
    CandidateGrid grid = openGrid();
    GetParam().build(grid);
    const CandidateGrid before = grid;
    EXPECT_EQ(rater::applyPointingBoxLine(grid), 1);
    EXPECT_EQ(removalsBetween(before, grid), removalsOf(GetParam().firstCall));
}

INSTANTIATE_TEST_SUITE_P(Scan, PointingBoxLine, testing::ValuesIn(boxLineCases()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
