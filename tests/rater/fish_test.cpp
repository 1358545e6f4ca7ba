// X-Wing and Swordfish on hand-built candidate grids: which instance a call
// applies (digits, then orientations, then base-line sets), that an instance
// which changes nothing is passed over, and that a 0 leaves the grid untouched.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "grid_fixtures.h"
#include "rater/techniques.h"

namespace {

using namespace rater_test;
using rater::UnitIndex;

constexpr UnitIndex kColumn = 9;  // unit of column c is kColumn + c

// A row or column (by unit) that keeps digit only at the listed positions.
struct LineRestriction {
    UnitIndex unit;
    int digit;
    std::vector<int> keptPositions;
};

GridPos cellOf(UnitIndex unit, int position) {
    return unit < kColumn ? unit * 9 + position : position * 9 + (unit - kColumn);
}

void restrict(CandidateGrid& grid, const LineRestriction& line) {
    for (int position = 0; position < 9; ++position) {
        bool kept = false;
        for (const int k : line.keptPositions) kept = kept || k == position;
        auto& cell = grid.candidates[cellOf(line.unit, position)];
        if (!kept) cell = static_cast<DigitMask>(cell & ~rater::digitBit(line.digit));
    }
}

struct FishCase {
    std::string name;
    std::vector<std::pair<GridPos, int>> placed;  // placeDigit(pos, digit), before the lines
    std::vector<LineRestriction> lines;
    int size;
    std::vector<Step> steps;  // calls that return 1, in order; the next one returns 0
};

const std::vector<GridPos> kColumns2And6OffRows1And5 = {2,  6,  20, 24, 29, 33, 38,
                                                        42, 56, 60, 65, 69, 74, 78};

const std::vector<FishCase>& fishCases() {
    static const std::vector<FishCase> cases = {
        {"XWingOnRows", {}, {{1, 7, {2, 6}}, {5, 7, {2, 6}}}, 2, {{7, kColumns2And6OffRows1And5}}},
        {"BaseLineWithOnePositionTakesPart",
         {},
         {{1, 7, {2}}, {5, 7, {2, 6}}},
         2,
         {{7, kColumns2And6OffRows1And5}}},
        // A column X-Wing on 3 comes before a row X-Wing on 7.
        {"DigitsComeBeforeOrientations",
         {},
         {{kColumn + 0, 3, {2, 6}}, {kColumn + 8, 3, {2, 6}}, {3, 7, {1, 5}}, {7, 7, {1, 5}}},
         2,
         {{3, {19, 20, 21, 22, 23, 24, 25, 55, 56, 57, 58, 59, 60, 61}},
          {7, {1, 5, 10, 14, 19, 23, 37, 41, 46, 50, 55, 59, 73, 77}}}},
        {"RowsBeforeColumnsForOneDigit",
         {},
         {{kColumn + 0, 4, {3, 7}}, {kColumn + 8, 4, {3, 7}}, {1, 4, {2, 6}}, {5, 4, {2, 6}}},
         2,
         {{4, kColumns2And6OffRows1And5}, {4, {28, 30, 31, 32, 34, 64, 66, 67, 68, 70}}}},
        // Rows {0, 4} form a fish with nothing left to remove; rows {2, 6}, a
        // later base-line set of the same digit and orientation, are applied.
        {"InstanceThatChangesNothingIsPassedOver",
         {},
         {{0, 2, {0, 4}},
          {4, 2, {0, 4}},
          {kColumn + 0, 2, {0, 4}},
          {kColumn + 4, 2, {0, 4}},
          {2, 2, {2, 6}},
          {6, 2, {2, 6}}},
         2,
         {{2, {11, 15, 29, 33, 47, 51, 65, 69, 74, 78}}}},
        {"Swordfish",
         {},
         {{0, 5, {1, 4}}, {4, 5, {4, 7}}, {8, 5, {1, 7}}},
         3,
         {{5, {10, 13, 16, 19, 22, 25, 28, 31, 34, 46, 49, 52, 55, 58, 61, 64, 67, 70}}}},
        {"SwordfishIsNoXWing", {}, {{0, 5, {1, 4}}, {4, 5, {4, 7}}, {8, 5, {1, 7}}}, 2, {}},
        // Row 0 has 7 placed, so its line is empty; with row 5 it must not
        // make a two-column fish.
        {"LineWithDigitPlacedNeverTakesPart", {{0, 7}}, {{5, 7, {2, 6}}}, 2, {}},
        {"LineWithDigitPlacedNeverTakesPartInSwordfish", {{0, 7}}, {{5, 7, {2, 6}}}, 3, {}},
    };
    return cases;
}

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const FishCase& c, std::ostream* os) {
    *os << c.name;
}

std::string caseName(const testing::TestParamInfo<FishCase>& param) {
    return param.param.name;
}

class FishSteps : public testing::TestWithParam<FishCase> {};

TEST_P(FishSteps, AppliesInstancesInScanOrderThenStops) {
    const FishCase& c = GetParam();
    CandidateGrid grid = openGrid();
    for (const auto& [pos, digit] : c.placed) rater::placeDigit(grid, pos, digit);
    for (const LineRestriction& line : c.lines) restrict(grid, line);
    expectSteps(grid, c.steps, [&c](CandidateGrid& g) { return rater::applyFish(g, c.size); });
}

INSTANTIATE_TEST_SUITE_P(Fish, FishSteps, testing::ValuesIn(fishCases()), caseName);

TEST(Fish, NothingFoundLeavesGridUnchanged) {
    const std::vector<std::pair<std::string, CandidateGrid>> grids = {
        {"finished", solvedGrid()}, {"open", openGrid()}, {"stray bits", strayBitsGrid()}};
    for (const auto& [name, start] : grids) {
        for (const int size : {-1, 0, 2, 3, 4, 10, 1000}) {
            CandidateGrid grid = start;
            EXPECT_EQ(rater::applyFish(grid, size), 0) << name << ", size " << size;
            EXPECT_TRUE(sameGrid(grid, start)) << name << ", size " << size;
        }
    }
}

}  // namespace
