// The puzzle being dug from a full solution, one given at a time: what the
// digger asks of it after each change is kept up to date as it changes.
#pragma once

#include <array>
#include <cstdint>

#include "engine/grid.h"
#include "engine/solver.h"
#include "engine/unavoidable_sets.h"
#include "rater/grid_tables.h"

namespace gridforge {

// The puzzle with the digits each row, column and box still holds (for the
// singles that prove a removal harmless), the givens each small unavoidable
// set of the solution still holds (for removals that are plainly not unique),
// and the solver's start (for the search that decides the rest).  Its givens
// are always the solution's digits.  The small tests are inline: the digger
// asks them for every removal it tries.
class DugPuzzle {
  public:
    // Every cell given.
    explicit DugPuzzle(const Grid& solution);

    const Grid& puzzle() const { return puzzle_; }

    void clear(int cell) {
        setGiven(cell, false);
        unavoidable_.clear(cell);
    }
    void restore(int cell) {
        setGiven(cell, true);
        unavoidable_.restore(cell);
    }

    // Whether the empty cell leaves an unavoidable set without givens: the
    // puzzle then has a second solution.
    bool emptiesASet(int cell) const { return unavoidable_.leftOpen(cell); }

    // Whether some solution has another digit than the solution's in the empty
    // cell: the exact search, for what the cheaper tests leave open.
    bool hasAnotherDigitAt(int cell) const { return solveAvoiding(start_, cell).solutions != 0; }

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

  private:
    static constexpr int kBoxSide = rater::kBoxSide;
    static constexpr auto kAllDigits = static_cast<std::uint16_t>(rater::kAllDigits);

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
        return static_cast<std::uint16_t>(~used & kAllDigits);
    }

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
        puzzle_[cell] = given ? static_cast<std::uint8_t>(digit) : std::uint8_t{0};
        start_.setGiven(cell, given);
    }

    const rater::GridTables& tables_;
    const Grid& solution_;
    Grid puzzle_;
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
    UnavoidableSets unavoidable_;
    KeptStart start_;
};

}  // namespace gridforge
