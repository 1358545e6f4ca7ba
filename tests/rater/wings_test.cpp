// XY-Wing and XYZ-Wing on hand-built candidate grids: pivot and pincer order,
// which cells lose z, passing over instances that change nothing, and that a 0
// leaves the grid untouched.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "grid_fixtures.h"
#include "rater/techniques.h"

namespace {

using namespace rater_test;

using Technique = int (*)(CandidateGrid&);

constexpr int kStrayBits = 0x8001;  // bit 0 and the sign bit: never digits

struct WingCase {
    std::string name;
    Technique technique;
    std::vector<std::pair<GridPos, int>> cells;  // candidates; every other cell has all nine
    std::vector<GridPos> placed;                 // cells holding a digit and no candidates
    std::vector<Step> steps;  // calls that return 1, in order; the next one returns 0
};

// Three pair cells of box 0 that all see each other: each is a pivot in turn
// (ascending), and the swapped pincer pair of a used pivot changes nothing.
const std::vector<Step> kTriangleSteps = {
    {3, {1, 9, 10, 11, 19, 20}},
    {2, {1, 9, 10, 11, 19, 20, 27, 36, 45, 54, 63, 72}},
    {1, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19, 20}},
};

const std::vector<WingCase>& wingCases() {
    static const std::vector<WingCase> cases = {
        {"XYWingPivotsAscending",
         rater::applyXYWing,
         {{0, maskOf({1, 2})}, {2, maskOf({1, 3})}, {18, maskOf({2, 3})}},
         {},
         kTriangleSteps},
        {"XYWingStrayBitsIgnored",
         rater::applyXYWing,
         {{0, maskOf({1, 2}) | kStrayBits},
          {2, maskOf({1, 3}) | kStrayBits},
          {18, maskOf({2, 3}) | kStrayBits}},
         {},
         kTriangleSteps},
        // Pivot 0 with pincers 4 / 36 (z = 4) and 8 / 72 (z = 3): the first
        // pincer in the pivot's peer list wins.
        {"XYWingFirstPincerInPeerOrder",
         rater::applyXYWing,
         {{0, maskOf({1, 2})},
          {4, maskOf({1, 4})},
          {8, maskOf({1, 3})},
          {36, maskOf({2, 4})},
          {72, maskOf({2, 3})}},
         {},
         {{4, {40}}, {3, {80}}}},
        {"XYWingPlacedCellIsNoPincer",
         rater::applyXYWing,
         {{0, maskOf({1, 2})}, {2, maskOf({1, 3})}},
         {18},
         {}},
        {"XYWingPincerEqualToPivotIsNoPincer",
         rater::applyXYWing,
         {{0, maskOf({1, 2})}, {2, maskOf({1, 2})}, {18, maskOf({1, 2})}},
         {},
         {}},
        // The pivot holds z and sees every cell involved, yet keeps it.
        {"XYZWingOnlyCellsSeeingAllThree",
         rater::applyXYZWing,
         {{0, maskOf({1, 2, 3})}, {1, maskOf({1, 3})}, {27, maskOf({2, 3})}},
         {},
         {{3, {9, 18}}}},
        // Pincers 1, 9, 27 of pivot 0: pairs (1, 9), (1, 27), (9, 27) in turn.
        {"XYZWingPincerPairsInPeerOrder",
         rater::applyXYZWing,
         {{0, maskOf({1, 2, 3})}, {1, maskOf({1, 3})}, {9, maskOf({1, 2})}, {27, maskOf({2, 3})}},
         {},
         {{1, {2, 10, 11, 18, 19, 20}}, {3, {18}}, {2, {18, 36, 45, 54, 63, 72}}}},
        {"XYZWingPincersMustCoverPivot",
         rater::applyXYZWing,
         {{0, maskOf({1, 2, 3})}, {1, maskOf({1, 3})}, {27, maskOf({1, 3})}},
         {},
         {}},
        {"XYZWingPincersMustLieInPivot",
         rater::applyXYZWing,
         {{0, maskOf({1, 2, 3})}, {1, maskOf({1, 3})}, {27, maskOf({2, 4})}},
         {},
         {}},
        {"XYZWingPlacedCellIsNoPincer",
         rater::applyXYZWing,
         {{0, maskOf({1, 2, 3})}, {1, maskOf({1, 3})}},
         {27},
         {}},
    };
    return cases;
}

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const WingCase& c, std::ostream* os) {
    *os << c.name;
}

std::string caseName(const testing::TestParamInfo<WingCase>& param) {
    return param.param.name;
}

class WingSteps : public testing::TestWithParam<WingCase> {};

TEST_P(WingSteps, AppliesInstancesInScanOrderThenStops) {
    const WingCase& c = GetParam();
    CandidateGrid grid = openGrid();
    for (const auto& [pos, mask] : c.cells) grid.candidates[pos] = static_cast<DigitMask>(mask);
    for (const GridPos pos : c.placed) {
        grid.digits[pos] = 2;
        grid.candidates[pos] = 0;
    }
    expectSteps(grid, c.steps, c.technique);
}

INSTANTIATE_TEST_SUITE_P(Wings, WingSteps, testing::ValuesIn(wingCases()), caseName);

TEST(Wings, NothingFoundLeavesGridUnchanged) {
    const std::vector<std::pair<std::string, CandidateGrid>> grids = {
        {"finished", solvedGrid()}, {"open", openGrid()}, {"stray bits", strayBitsGrid()}};
    const std::vector<std::pair<std::string, Technique>> techniques = {
        {"XY-Wing", rater::applyXYWing}, {"XYZ-Wing", rater::applyXYZWing}};
    for (const auto& [gridName, start] : grids) {
        for (const auto& [techniqueName, technique] : techniques) {
            CandidateGrid grid = start;
            EXPECT_EQ(technique(grid), 0) << techniqueName << " on " << gridName;
            EXPECT_TRUE(sameGrid(grid, start)) << techniqueName << " on " << gridName;
        }
    }
}

}  // namespace
