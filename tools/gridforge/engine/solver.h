// Exact sudoku solver of the generator and the library checker: counts the
// solutions of a puzzle up to a limit, fast enough to test uniqueness per removal.
#pragma once

#include <array>
#include <cstdint>

#include "engine/band_words.h"
#include "engine/grid.h"

namespace gridforge {

struct SolveResult {
    // Solutions found, 0..limit; the search stops as soon as it reaches the limit.
    int solutions = 0;
    // The first solution found; all zero when there is none.
    Grid first{};
    // False when the node budget ran out first: solutions is then only a lower bound.
    bool decided = true;
    // Search nodes used: placements tried, each followed by propagation.
    std::int64_t nodes = 0;
};

// A node budget that never runs out.
inline constexpr std::int64_t kUnlimitedNodes = INT64_MAX;
// The budget for puzzles from outside (solve, check): far beyond the few
// thousand nodes the hardest known puzzles and contradictory grids take, and
// still about a second of work.
inline constexpr std::int64_t kOutsideNodeBudget = 1'000'000;

// Counts the solutions of puzzle up to limit (a limit below 1 counts as 1).
// Givens that repeat a digit in a row, column or box, or lie outside 0..9,
// give 0 solutions.  limit 2 decides uniqueness.  The search gives up, with
// decided false, after nodeBudget nodes: a bound for puzzles from outside.
SolveResult countSolutions(const Grid& puzzle, int limit,
                           std::int64_t nodeBudget = kUnlimitedNodes);

// The start of a search on a puzzle dug from a known solution, kept up to date
// one given at a time, so that a search builds its start from what changed
// since the last one rather than from all 81 cells: in Hard generation building
// it so took 6 % of the instructions, kept this way under 2 %.  Its givens are
// the solution's own digits, so they never clash.  A search brings its cache
// up to date, so one thread owns it.
class KeptStart {
  public:
    // Every cell given.
    explicit KeptStart(const Grid& solution);

    const Grid& solution() const { return solution_; }
    // Gives the cell its solution digit, or empties it.
    void setGiven(int cell, bool given);
    // The puzzle as it stands.  Built from the givens: only the rare search
    // that has to start over on the mirrored grid needs it.
    Grid puzzle() const;

  private:
    using BandWords = std::array<bands::BandCells, kDigits>;  // [digit][band]

    friend SolveResult solveAvoiding(const KeptStart& start, int cell);

    // The cells each digit's givens see, brought up to date for the digits
    // whose givens changed.
    const BandWords& seen() const;

    const Grid& solution_;
    BandWords givens_{};
    bands::BandCells unsolved_{};
    mutable BandWords seen_{};
    mutable unsigned staleDigits_ = 0;  // bit = digit index
};

// A solution of the kept puzzle whose digit in cell (0..80) differs from its
// solution's, if there is one (solutions 0 or 1).  The search tries the
// solution's digits first, so it finds solutions close to it quickly.  When the
// solution is the only one of the puzzle plus that cell, finding none proves
// that the puzzle alone has only that one too: the cheap uniqueness test after
// removing one given.
SolveResult solveAvoiding(const KeptStart& start, int cell);

}  // namespace gridforge
