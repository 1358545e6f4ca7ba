// The places where two digits of a solution grid can trade places and leave
// another valid grid: a puzzle of that solution must keep a given in each one.
#pragma once

#include <array>
#include <cstdint>

#include "solver.h"

namespace gridforge {

// Tracks, while a puzzle is dug from its solution, how many givens each
// smallest two-digit swap still holds.  Once one holds none, the swapped grid
// also solves the puzzle, so the puzzle is not unique: most removals that
// fail, decided without a search.
class DigitSwaps {
  public:
    // Every cell given.
    explicit DigitSwaps(const Grid& solution);

    void clear(int cell) { change(cell, -1); }
    void restore(int cell) { change(cell, +1); }

    // Whether a swap through cell has no given left.
    bool leftOpen(int cell) const;

  private:
    // A cell's digit pairs with each of the eight others.
    static constexpr int kSwapsPerCell = 8;
    // Each of the 36 digit pairs splits into swaps of at least four cells.
    static constexpr int kMostSwaps = 36 * 18 / 4;

    void change(int cell, int delta);

    std::array<std::array<std::uint8_t, kSwapsPerCell>, kCells> swapsOfCell_{};
    std::array<std::uint8_t, kMostSwaps> givensLeft_{};
};

}  // namespace gridforge
