// Small grids shared by the gridforge tests: fixed puzzles and checks of
// solution grids, independent of the code under test.
#pragma once

#include <string_view>

#include "engine/solver.h"

namespace gridforge::testing {

// A well-known puzzle with one solution, and that solution.
inline constexpr std::string_view kClassicPuzzle =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
inline constexpr std::string_view kClassicSolution =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";
// A puzzle with 17 givens and one solution.
inline constexpr std::string_view kSeventeenClues =
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000";
// kClassicSolution without cells 1, 6, 10 and 15: rows 0 and 1 hold 8 6 / 6 8
// in columns 1 and 6, so the two ways round are both solutions.
inline constexpr std::string_view kTwoSolutions =
    "4.3921.579.7345.21251876493548132976729564138136798245372689514814253769695417382";
// Row 0 holds 1..8 and cell r2c9 holds 9, so nothing fits r1c9; no givens clash.
inline constexpr std::string_view kNoSolution =
    "12345678.........9...............................................................";
// No solution, though no cell and no unit is short of room at the start: the
// 1s, 5s and 6s of the givens leave those digits no placement together (their
// ten givens alone have none), and the other givens keep the board open.
inline constexpr std::string_view kDeepContradiction =
    ".....5.8....6.1.............1.5........1.6...3.......553.....61........4.........";
// No solution either; branching on cells finds that in four nodes, while
// looking at units first wanders through 280,000 (found by fuzzing).
inline constexpr std::string_view kCellsFirstContradiction =
    ".....4......7.....5.........7.62......9......62457.......4.....95............6...";
// Seventeen givens with many solutions, most of the board left open.
inline constexpr std::string_view kManySolutions =
    ".....6....59.....82....8....45........3........6..3.54...325..6..................";
// Two 5s in row 0.
inline constexpr std::string_view kClashingGivens =
    "5...5............................................................................";

inline Grid gridOf(std::string_view text) {
    Grid grid{};
    for (int i = 0; i < kCellCount && i < static_cast<int>(text.size()); ++i) {
        const char c = text[static_cast<std::size_t>(i)];
        grid[i] = static_cast<std::uint8_t>(c >= '1' && c <= '9' ? c - '0' : 0);
    }
    return grid;
}

// Every row, column and box holds each digit 1..9 once.
inline bool isValidSolution(const Grid& grid) {
    for (int unit = 0; unit < 9; ++unit) {
        int rows = 0;
        int columns = 0;
        int boxes = 0;
        for (int k = 0; k < 9; ++k) {
            rows |= 1 << grid[unit * 9 + k];
            columns |= 1 << grid[k * 9 + unit];
            boxes |= 1 << grid[(unit / 3 * 3 + k / 3) * 9 + unit % 3 * 3 + k % 3];
        }
        if (rows != 1022 || columns != 1022 || boxes != 1022) return false;
    }
    return true;
}

// Every given of puzzle is the solution's digit in that cell.
inline bool agrees(const Grid& puzzle, const Grid& solution) {
    for (int i = 0; i < kCellCount; ++i) {
        if (puzzle[i] != 0 && puzzle[i] != solution[i]) return false;
    }
    return true;
}

}  // namespace gridforge::testing
