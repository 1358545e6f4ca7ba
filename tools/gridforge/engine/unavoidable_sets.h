// Sets of cells whose digits can be rearranged into another valid grid: a
// puzzle of that solution must keep a given in every one of them.
#pragma once

#include <array>
#include <cstdint>

#include "engine/grid.h"

namespace gridforge {

// Tracks, while a puzzle is dug from its solution, how many givens each of two
// kinds of small unavoidable set still holds:
//  - two digits trading places: for each pair of digits, the smallest groups
//    of their cells that can swap them;
//  - two parallel lines of one band or stack trading their digits in some
//    positions that hold the same digits in both.
// Once a set holds no given, the rearranged grid also solves the puzzle, so it
// is not unique: many removals that fail, decided without a search.
class UnavoidableSets {
  public:
    // Every cell given.
    explicit UnavoidableSets(const Grid& solution);

    void clear(int cell) { change(cell, -1); }
    void restore(int cell) { change(cell, +1); }

    // Whether a set through cell has no given left.
    bool leftOpen(int cell) const;

  private:
    // Eight digit pairs and four line pairs meet at every cell.
    static constexpr int kSetsPerCell = 12;
    // Digit pairs and line pairs split into sets of at least four cells.
    static constexpr int kMostSets = (36 + 18) * 18 / 4;

    void change(int cell, int delta);
    void addDigitSwaps(const Grid& solution);
    void addLineExchanges(const Grid& solution);
    void join(int cell, int set);

    std::array<std::array<std::uint8_t, kSetsPerCell>, kCellCount> setsOfCell_{};
    std::array<std::uint8_t, kCellCount> setCount_{};
    std::array<std::uint8_t, kMostSets> givensLeft_{};
    int sets_ = 0;
};

}  // namespace gridforge
