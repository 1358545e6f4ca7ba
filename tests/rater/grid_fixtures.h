// Small grids built by hand for the rater tests, helpers that describe what a
// technique changed, and the step-by-step check of the fish and wing tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "rater/bits.h"
#include "rater/candidate_grid.h"

namespace rater_test {

using rater::CandidateGrid;
using rater::DigitMask;
using rater::GridPos;

// Every cell empty with all nine candidates.
inline CandidateGrid openGrid() {
    CandidateGrid grid{};
    grid.candidates.fill(rater::kAllDigits);
    return grid;
}

inline DigitMask maskOf(std::initializer_list<int> digits) {
    int mask = 0;
    for (int d : digits) mask |= rater::digitBit(d);
    return static_cast<DigitMask>(mask);
}

inline void setCandidates(CandidateGrid& grid, int pos, std::initializer_list<int> digits) {
    grid.candidates[pos] = maskOf(digits);
    rater::forgetSearches(grid);  // a direct write: what the grid remembers no longer holds
}

// Removes d from every cell of unit except the cells listed in keep.
inline void confineDigit(CandidateGrid& grid, int unit, int d, std::initializer_list<int> keep) {
    for (const std::uint8_t cell : rater::gridTables().unitCells[unit]) {
        bool kept = false;
        for (int k : keep) kept = kept || k == cell;
        if (!kept) rater::eliminateCandidates(grid, cell, rater::digitBit(d));
    }
}

inline void removeDigit(CandidateGrid& grid, int d, std::initializer_list<int> cells) {
    for (int cell : cells) rater::eliminateCandidates(grid, cell, rater::digitBit(d));
}

// The cells that lost candidate d between before and after, ascending.
inline std::vector<int> cellsThatLost(const CandidateGrid& before, const CandidateGrid& after,
                                      int d) {
    std::vector<int> cells;
    const DigitMask bit = rater::digitBit(d);
    for (int pos = 0; pos < rater::kCellCount; ++pos) {
        if ((before.candidates[pos] & bit) != 0 && (after.candidates[pos] & bit) == 0) {
            cells.push_back(pos);
        }
    }
    return cells;
}

// The digits that lost candidates anywhere between before and after.
inline DigitMask digitsThatChanged(const CandidateGrid& before, const CandidateGrid& after) {
    int lost = 0;
    for (int pos = 0; pos < rater::kCellCount; ++pos) {
        lost |= before.candidates[pos] & ~after.candidates[pos];
    }
    return static_cast<DigitMask>(lost);
}

inline bool sameGrid(const CandidateGrid& a, const CandidateGrid& b) {
    return a.digits == b.digits && a.candidates == b.candidates;
}

// An 81-character row-major line, '1'..'9' for a digit and '.' or '0' for empty.
inline std::array<std::uint8_t, rater::kCellCount> parseGrid(std::string_view text) {
    std::array<std::uint8_t, rater::kCellCount> cells{};
    for (std::size_t i = 0; i < cells.size() && i < text.size(); ++i) {
        const char c = text[i];
        cells[i] = c >= '1' && c <= '9' ? static_cast<std::uint8_t>(c - '0') : std::uint8_t{0};
    }
    return cells;
}

// A complete valid solution grid.
inline constexpr std::string_view kSolvedGrid =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

inline CandidateGrid solvedGrid() {
    CandidateGrid grid{};
    EXPECT_EQ(rater::loadGrid(grid, parseGrid(kSolvedGrid)), 1) << "the solved grid breaks a rule";
    return grid;
}

// Every bit of every mask set, the non-digit bits included.
inline CandidateGrid strayBitsGrid() {
    CandidateGrid grid{};
    grid.candidates.fill(static_cast<DigitMask>(-1));
    return grid;
}

// (cell, digits removed) for every cell whose candidates shrank, ascending.
using Removals = std::vector<std::pair<GridPos, int>>;

// Also fails the test when a candidate was added or a digit placed.
inline Removals removalsBetween(const CandidateGrid& before, const CandidateGrid& after) {
    Removals removals;
    for (GridPos pos = 0; pos < rater::kCellCount; ++pos) {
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
    for (const GridPos pos : step.cells) removals.emplace_back(pos, rater::digitBit(step.digit));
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

}  // namespace rater_test
