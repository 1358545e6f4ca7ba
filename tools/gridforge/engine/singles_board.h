// The givens of a puzzle dug from a known solution, kept both ways round for
// the singles: which digits each row, column and box holds, and where each
// digit stands.
#pragma once

#include <array>
#include <cstdint>

#include "engine/band_words.h"
#include "engine/grid.h"
#include "rater/grid_tables.h"

namespace gridforge {

// Answers, in a few bit operations, whether an empty cell's solution digit
// follows from the givens by a single, and whether singles alone fill the
// grid.  Its givens are always the solution's digits.
class SinglesBoard {
  public:
    // Every cell given.
    explicit SinglesBoard(const Grid& solution);

    // Whether the solution digit of the empty cell follows from the givens by a
    // naked single (no other digit fits) or a hidden single (no other empty
    // cell of one of its units can take it).  The units are looked at as bit
    // sets, without a branch per cell: which cells can take a digit is
    // unforeseeable, and a loop over them mispredicted often.
    bool isForced(int cell) const {
        const int digit = solution_[cell];
        if (candidates(cell) == 1u << digit) return true;
        const int row = tables_.rowOf[cell];
        const int column = tables_.columnOf[cell];
        const int band = row / kBoxSide;
        const int stack = column / kBoxSide;
        const int rows = rowsWith_[digit];
        const int columns = columnsWith_[digit];
        const int boxes = boxesWith_[digit];
        // The other empty cells of each unit that no given of the digit sees.
        const int inRow =
            emptyAt_[row] & ~columns & ~spreadThree(boxes >> (kBoxSide * band)) & ~(1 << column);
        const int boxesOfStack = (boxes >> stack & 1) | (boxes >> (stack + kBoxSide) & 1) << 1 |
                                 (boxes >> (stack + 2 * kBoxSide) & 1) << 2;
        const int inColumn = emptyAt_[rater::kFirstColumnUnit + column] & ~rows &
                             ~spreadThree(boxesOfStack) & ~(1 << row);
        const int inBox = emptyAt_[rater::kFirstBoxUnit + tables_.boxOf[cell]] &
                          ~spreadThree(rows >> (kBoxSide * band)) &
                          ~everyThird(columns >> (kBoxSide * stack)) &
                          ~(1 << positionInBox(row, column));
        return inRow == 0 || inColumn == 0 || inBox == 0;
    }

    // Whether naked and hidden singles, one after another, fill every empty
    // cell.  Placing a single never undoes another (candidates only shrink),
    // so the order of placing does not matter.
    bool fillsBySingles() const;

    // Gives the cell its solution digit, or empties it.
    void setGiven(int cell, bool given) {
        const int digit = solution_[cell];
        const int row = tables_.rowOf[cell];
        const int column = tables_.columnOf[cell];
        const int box = tables_.boxOf[cell];
        const auto put = [given](std::uint16_t& mask, int bit) {
            mask = static_cast<std::uint16_t>(given ? mask | 1u << bit : mask & ~(1u << bit));
        };
        put(rowUsed_[row], digit);
        put(columnUsed_[column], digit);
        put(boxUsed_[box], digit);
        put(rowsWith_[digit], row);
        put(columnsWith_[digit], column);
        put(boxesWith_[digit], box);
        // An empty cell is the opposite of a given one.
        const auto take = [given](std::uint16_t& mask, int bit) {
            mask = static_cast<std::uint16_t>(given ? mask & ~(1u << bit) : mask | 1u << bit);
        };
        take(emptyAt_[row], column);
        take(emptyAt_[rater::kFirstColumnUnit + column], row);
        take(emptyAt_[rater::kFirstBoxUnit + box], positionInBox(row, column));
        const std::uint32_t bit = 1u << (cell % bands::kBandCells);
        std::uint32_t& emptyBand = emptyCells_[cell / bands::kBandCells];
        emptyBand = given ? emptyBand & ~bit : emptyBand | bit;
    }

  private:
    static constexpr int kBoxSide = rater::kBoxSide;
    using BandCells = bands::BandCells;

    // Where a cell stands in its box, in unit order (read row by row).
    static int positionInBox(int row, int column) {
        return row % kBoxSide * kBoxSide + column % kBoxSide;
    }

    // Three groups of three positions: bit i of the low three bits of groups
    // stands for positions 3i..3i+2 (the columns of a box along a row, the
    // rows of a box down a column, the cells of a row inside a box).
    static int spreadThree(int groups) {
        return (groups & 1) * 07 | (groups >> 1 & 1) * 070 | (groups >> 2 & 1) * 0700;
    }
    // Bit j of the low three bits stands for positions j, j + 3 and j + 6: the
    // cells of a column inside a box.
    static int everyThird(int columns) { return (columns & 7) * 0111; }

    std::uint16_t candidates(int cell) const {
        const int used = rowUsed_[tables_.rowOf[cell]] | columnUsed_[tables_.columnOf[cell]] |
                         boxUsed_[tables_.boxOf[cell]];
        return static_cast<std::uint16_t>(~used & rater::kAllDigits);
    }

    const rater::GridTables& tables_;
    const Grid& solution_;
    // The givens both ways round: the digits of each unit (for the naked
    // single) and the units of each digit (for the hidden single), each read
    // in one load where its test needs it.
    std::array<std::uint16_t, 9> rowUsed_{};
    std::array<std::uint16_t, 9> columnUsed_{};
    std::array<std::uint16_t, 9> boxUsed_{};
    // For each digit, the rows, columns and boxes where it is given.
    std::array<std::uint16_t, 10> rowsWith_{};
    std::array<std::uint16_t, 10> columnsWith_{};
    std::array<std::uint16_t, 10> boxesWith_{};
    // For each unit, the positions of its empty cells, in unit order.
    std::array<std::uint16_t, rater::kUnitCount> emptyAt_{};
    // The same empty cells as band words (a whole grid in a few word
    // operations per digit), and each digit's cells in the solution (index
    // digit - 1).
    BandCells emptyCells_{};
    std::array<BandCells, kDigits> solutionCells_{};
};

}  // namespace gridforge
