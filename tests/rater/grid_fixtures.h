// Small grids built by hand for the rater tests, and helpers that describe
// what a technique changed.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "rater/bits.h"
#include "rater/candidate_grid.h"

namespace rater_test {

using rater::CandidateGrid;
using rater::DigitMask;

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
    rater::loadGrid(grid, parseGrid(kSolvedGrid));
    return grid;
}

}  // namespace rater_test
