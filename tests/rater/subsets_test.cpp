// Naked and hidden pairs and triples: which subset is taken first, which cells
// may form one, and what it removes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "grid_fixtures.h"
#include "rater/techniques.h"

namespace {

using namespace rater_test;

// The same digits removed from each of these cells, ascending.
Removals lose(std::initializer_list<GridPos> cells, std::initializer_list<int> digits) {
    Removals removals;
    for (const GridPos cell : cells) removals.emplace_back(cell, maskOf(digits));
    return removals;
}

// One call of the technique with a subset size, and exactly what it removes;
// nothing removed means the call must return 0.
struct Call {
    int size;
    Removals removed;
};

struct SubsetCase {
    std::string name;
    int (*technique)(CandidateGrid&, int);
    void (*build)(CandidateGrid&);
    std::vector<Call> calls;
};

const std::vector<SubsetCase>& subsetCases() {
    static const std::vector<SubsetCase> cases = {
        {"NakedPairClearsTheRestOfItsUnit",
         rater::applyNakedSubset,
         [](CandidateGrid& g) {
             setCandidates(g, 0, {2, 8});
             setCandidates(g, 1, {2, 8});
         },
         {{2, lose({2, 3, 4, 5, 6, 7, 8}, {2, 8})}}},
        // Positions {5, 6} (mask 96) come before {0, 7} (mask 129).
        {"NakedPositionSetsAscendingNotCellByCell",
         rater::applyNakedSubset,
         [](CandidateGrid& g) {
             setCandidates(g, 0, {3, 4});
             setCandidates(g, 7, {3, 4});
             setCandidates(g, 5, {1, 2});
             setCandidates(g, 6, {1, 2});
         },
         {{2, lose({1, 2, 3, 4, 8}, {1, 2})}}},
        // The pair in cells 0 and 1 is spent in row 0 but not in box 0; the pair
        // in column 8 (unit 17) comes before box 0 (unit 18).
        {"NakedPairThatRemovesNothingIsPassedOver",
         rater::applyNakedSubset,
         [](CandidateGrid& g) {
             setCandidates(g, 0, {2, 8});
             setCandidates(g, 1, {2, 8});
             removeDigit(g, 2, {2, 3, 4, 5, 6, 7, 8});
             removeDigit(g, 8, {2, 3, 4, 5, 6, 7, 8});
             setCandidates(g, 35, {4, 6});
             setCandidates(g, 44, {4, 6});
         },
         {{2, lose({8, 17, 26, 53, 62, 71, 80}, {4, 6})},
          {2, lose({9, 10, 11, 18, 19, 20}, {2, 8})}}},
        // Cell 0 is placed (no candidates) and cell 1 holds {2, 8}: together two
        // digits, yet not a pair.
        {"NakedPlacedCellNeverJoinsASubset",
         rater::applyNakedSubset,
         [](CandidateGrid& g) {
             rater::placeDigit(g, 0, 5);
             setCandidates(g, 1, {2, 8});
         },
         {{2, {}}, {3, {}}}},
        {"NakedEmptyCellWithOneCandidateMayJoin",
         rater::applyNakedSubset,
         [](CandidateGrid& g) {
             setCandidates(g, 40, {2});
             setCandidates(g, 44, {2, 8});
         },
         {{2, lose({36, 37, 38, 39, 41, 42, 43}, {2, 8})}}},
        {"NakedTripleWithoutAnyPair",
         rater::applyNakedSubset,
         [](CandidateGrid& g) {
             setCandidates(g, 0, {1, 2});
             setCandidates(g, 1, {2, 3});
             setCandidates(g, 2, {1, 3});
         },
         {{2, {}}, {3, lose({3, 4, 5, 6, 7, 8}, {1, 2, 3})}}},
        {"HiddenPairStripsItsTwoCells",
         rater::applyHiddenSubset,
         [](CandidateGrid& g) {
             confineDigit(g, 0, 3, {4, 5});
             confineDigit(g, 0, 6, {4, 5});
         },
         {{2, lose({4, 5}, {1, 2, 4, 5, 7, 8, 9})}}},
        // {4, 5} (mask 24) comes before {1, 9} (mask 257), although its cells come later.
        {"HiddenDigitSetsAscending",
         rater::applyHiddenSubset,
         [](CandidateGrid& g) {
             confineDigit(g, 0, 1, {0, 1});
             confineDigit(g, 0, 9, {0, 1});
             confineDigit(g, 0, 4, {7, 8});
             confineDigit(g, 0, 5, {7, 8});
         },
         {{2, lose({7, 8}, {2, 3, 6, 7, 8})}, {2, lose({0, 1}, {2, 3, 6, 7, 8})}}},
        // 9 is placed in row 0 and 5 has candidates in cells 2 and 3 only: {5, 9}
        // would cover exactly those two cells, but is no hidden pair.
        {"HiddenPlacedDigitNeverJoins",
         rater::applyHiddenSubset,
         [](CandidateGrid& g) {
             rater::placeDigit(g, 8, 9);
             confineDigit(g, 0, 5, {2, 3});
         },
         {{2, {}}}},
        {"HiddenTripleInAColumn",
         rater::applyHiddenSubset,
         [](CandidateGrid& g) {
             for (const int d : {2, 5, 7}) confineDigit(g, 12, d, {3, 39, 75});  // column 3
         },
         {{2, {}}, {3, lose({3, 39, 75}, {1, 3, 4, 6, 8, 9})}}},
    };
    return cases;
}

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const SubsetCase& c, std::ostream* os) {
    *os << c.name;
}

class Subsets : public testing::TestWithParam<SubsetCase> {};

TEST_P(Subsets, EachCallRemovesExactlyThis) {
    const SubsetCase& c = GetParam();
    CandidateGrid grid = openGrid();
    c.build(grid);
    for (std::size_t i = 0; i < c.calls.size(); ++i) {
        const Call& call = c.calls[i];
        const CandidateGrid before = grid;
        EXPECT_EQ(c.technique(grid, call.size), call.removed.empty() ? 0 : 1) << "call " << i;
        EXPECT_EQ(removalsBetween(before, grid), call.removed) << "call " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(PairsAndTriples, Subsets, testing::ValuesIn(subsetCases()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
