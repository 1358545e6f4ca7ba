// The rater's working grid: placed digits and the candidates still open in
// every cell, with the three primitive operations every technique builds on.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rater/grid_tables.h"

namespace rater {

// digits[pos]: placed digit 1..9, 0 = empty.  candidates[pos]: DigitMask of the
// digits still possible there (bit d = digit d), 0 once a digit is placed.
// After loadGrid and any placeDigit / eliminateCandidates: a placed digit is
// absent from the candidates of its 20 peers, and candidates only ever shrink.
// Each thread owns its own grid; value-initialise it ({}) before use.
struct CandidateGrid {
    std::array<std::uint8_t, kCellCount> digits;
    std::array<DigitMask, kCellCount> candidates;
};

// What a technique or an elimination reports: whether it changed the grid.
inline constexpr int kChanged = 1;
inline constexpr int kUnchanged = 0;

// Resets the grid (every cell empty, candidates 1022) and places the givens
// (81 digits in GridPos order, 0 = empty) in ascending order.  Returns 1 when
// all were placed, 0 at the first given that is not a candidate of its cell -
// a repeat in a row, column or box, or a value outside 0..9 - leaving the
// placements made before it.
int loadGrid(CandidateGrid& grid, std::span<const std::uint8_t, kCellCount> givens);

// Places d at pos and removes d from the candidates of the 20 peers.  Does not
// check that d is a candidate of pos.  A pos outside 0..80 or a d outside 1..9
// changes nothing.
void placeDigit(CandidateGrid& grid, GridPos pos, int d);

// Removes the digits of mask from the candidates of pos.  Returns 1 when at
// least one was a candidate (the grid changed), else 0 with nothing changed.
// Bits outside the nine digit bits are ignored; a pos outside 0..80 gives 0.
int eliminateCandidates(CandidateGrid& grid, GridPos pos, int mask);

// Whether every cell holds a digit.
bool isFinished(const CandidateGrid& grid);

}  // namespace rater
