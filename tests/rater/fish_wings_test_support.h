// Hand-built candidate grids and change records shared by the fish and wing tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "rater/candidate_grid.h"

namespace fish_wings_test {

using rater::CandidateGrid;
using rater::DigitMask;
using rater::GridPos;

inline constexpr DigitMask kAllDigits = 1022;

inline int bit(int digit) {
    return 1 << digit;
}

inline int digitsMask(std::initializer_list<int> digits) {
    int mask = 0;
    for (const int d : digits) mask |= bit(d);
    return mask;
}

// Every cell empty with all nine candidates.
inline CandidateGrid openGrid() {
    CandidateGrid grid{};
    grid.candidates.fill(kAllDigits);
    return grid;
}

inline bool sameGrid(const CandidateGrid& a, const CandidateGrid& b) {
    return a.digits == b.digits && a.candidates == b.candidates;
}

// (cell, digits removed) for every cell whose candidates shrank, ascending.
using Removals = std::vector<std::pair<GridPos, int>>;

// Also fails the test when a candidate was added or a digit placed.
inline Removals removalsBetween(const CandidateGrid& before, const CandidateGrid& after) {
    Removals removals;
    for (GridPos pos = 0; pos < 81; ++pos) {
        EXPECT_EQ(after.candidates[pos] & ~before.candidates[pos], 0) << "gained at " << pos;
        const int removed = before.candidates[pos] & ~after.candidates[pos];
        if (removed != 0) removals.emplace_back(pos, removed);
    }
    EXPECT_EQ(after.digits, before.digits);
    return removals;
}

// One call's expected effect: digit removed from exactly these cells (ascending).
struct Step {
    int digit;
    std::vector<GridPos> cells;
};

inline Removals removalsOf(const Step& step) {
    Removals removals;
    for (const GridPos pos : step.cells) removals.emplace_back(pos, bit(step.digit));
    return removals;
}

// Runs technique once per step, expecting 1 and exactly that step's removals,
// then once more, expecting 0 and no change at all.
template <typename Technique>
void expectSteps(CandidateGrid grid, const std::vector<Step>& steps, Technique technique) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const CandidateGrid before = grid;
        ASSERT_EQ(technique(grid), 1) << "step " << i;
        EXPECT_EQ(removalsBetween(before, grid), removalsOf(steps[i])) << "step " << i;
    }
    const CandidateGrid before = grid;
    EXPECT_EQ(technique(grid), 0) << "after " << steps.size() << " steps";
    EXPECT_TRUE(sameGrid(grid, before));
}

// A valid finished grid, loaded: row r holds 1..9 shifted by 3r + r/3.
inline CandidateGrid finishedGrid() {
    std::array<std::uint8_t, 81> givens{};
    for (int pos = 0; pos < 81; ++pos) {
        const int row = pos / 9;
        givens[pos] = static_cast<std::uint8_t>((row * 3 + row / 3 + pos % 9) % 9 + 1);
    }
    CandidateGrid grid{};
    EXPECT_EQ(rater::loadGrid(grid, givens), 1);
    return grid;
}

// Every bit of every mask set, the non-digit bits included.
inline CandidateGrid strayBitsGrid() {
    CandidateGrid grid{};
    grid.candidates.fill(static_cast<DigitMask>(-1));
    return grid;
}

}  // namespace fish_wings_test
