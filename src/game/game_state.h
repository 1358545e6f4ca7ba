// The puzzle on the board and the player's progress on it.
#pragma once

#include <array>
#include <cstdint>

#include "core/cell_index.h"
#include "core/level.h"
#include "library/puzzle_record.h"

namespace game {

using core::CellIndex;
using core::kFirstCell;
using core::kLastCell;

// A cell table is indexed by CellIndex 1..81 (slot 0 unused).
using CellTable = std::array<std::int64_t, kLastCell + 1>;

// What kind of digit a cell holds.
enum CellKind : std::int64_t { kOpen = 0, kGiven = 1, kRevealed = 2 };

struct GameState {
    CellTable values{};      // 0 empty, 1..9 the digit shown
    CellTable kinds{};       // CellKind; a revealed cell stays revealed until the next deal
    CellTable wrongMarks{};  // 1 when the last Check found the cell wrong and it is untouched since
    library::PuzzleRecord record{};  // the dealt puzzle; its solution is the reference
    CellIndex selectedCell = 1;      // the cell digit entry and Hint act on; kept across deals
    std::int64_t puzzleLoaded = 0;   // 1 from the first successful deal on
    std::int64_t congratulated = 0;  // 1 once the completion message was shown for this puzzle
    std::int64_t solutionShown = 0;  // 1 once Show solution was used on this puzzle
    core::Level currentLevel = 0;    // level of the puzzle on the board, 0 before the first deal

    friend bool operator==(const GameState&, const GameState&) = default;
};

// The solution digit of a cell, from the dealt record.
inline std::int64_t solutionDigit(const GameState& state, CellIndex cell) {
    return state.record.solution[static_cast<std::size_t>(cell - 1)];
}

// True when the cell's value differs from its solution digit (empty cells included).
inline bool isWrongOrEmpty(const GameState& state, CellIndex cell) {
    return state.values[static_cast<std::size_t>(cell)] != solutionDigit(state, cell);
}

}  // namespace game
