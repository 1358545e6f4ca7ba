// Where the technique ladder bounded by a level ends up on a puzzle, found
// fast: the same eleven techniques applied in bulk until none changes anything.
// The generator steers with it; every record is still rated by the ladder.
#pragma once

#include <array>
#include <cstdint>

#include "solver.h"

namespace gridforge {

// Candidates use the rater's digit bits (bit d = digit d).  Meant for puzzles
// that have a solution: contradictions are not looked for.
class LadderClosure {
  public:
    // The end state of the ladder bounded by level (1..4) from the givens.
    LadderClosure(const Grid& givens, int level);

    // Adds a digit, as if it had been given, and carries on to the new end state.
    void add(int cell, int digit);
    // Carries on at a higher level from the present state.
    void raiseLevel(int level);

    bool finished() const;
    bool isFilled(int cell) const { return digits_[cell] != 0; }

    const Grid& digits() const { return digits_; }
    const std::array<std::uint16_t, kCells>& candidates() const { return candidates_; }

  private:
    void place(int cell, int digit);
    bool eliminate(int cell, int mask);
    void settle();
    bool placeSingles();
    bool applyPointingAndBoxLine();
    bool applyNakedSubsets(int size);
    bool applyHiddenSubsets(int size);
    bool applyFish(int size);
    bool applyXYWings();
    bool applyXYZWings();

    int level_;
    Grid digits_{};
    std::array<std::uint16_t, kCells> candidates_{};
};

}  // namespace gridforge
