// Puzzles as text: one 81-character line per puzzle, digits with 0 or '.' for
// an empty cell, as read by `gridforge rate` and printed by `show` and `rate`.
#pragma once

#include <string>
#include <string_view>

#include "core/level.h"
#include "engine/grid.h"

namespace gridforge {

struct ParsedLine {
    enum class Kind { Blank, Puzzle, Malformed };
    Kind kind = Kind::Blank;
    Grid grid{};          // the cells when kind is Puzzle
    std::string problem;  // what is wrong when kind is Malformed
};

// Reads one input line.  Surrounding spaces, tabs and a carriage return are
// ignored; a line with nothing else is Blank.
ParsedLine parsePuzzleLine(std::string_view line);

// The 81 cells as one line, '.' for an empty cell.
std::string formatGrid(const Grid& grid);

// A level's English name, as gridforge prints it.
std::string levelName(core::Level level);

}  // namespace gridforge
