// The puzzle being dug from a full solution, one given at a time: what the
// digger asks of it after each change is kept up to date as it changes.
#pragma once

#include <array>
#include <cstdint>

#include "engine/grid.h"
#include "engine/singles_board.h"
#include "engine/solver.h"
#include "engine/unavoidable_sets.h"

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
    // single.
    bool isForced(int cell) const { return singles_.isForced(cell); }
    // Whether singles alone fill the puzzle, which proves it unique.
    bool fillsBySingles() const { return singles_.fillsBySingles(); }

  private:
    void setGiven(int cell, bool given) {
        singles_.setGiven(cell, given);
        puzzle_[cell] = given ? solution_[cell] : std::uint8_t{0};
        start_.setGiven(cell, given);
    }

    const Grid& solution_;
    Grid puzzle_;
    SinglesBoard singles_;
    UnavoidableSets unavoidable_;
    KeptStart start_;
};

}  // namespace gridforge
