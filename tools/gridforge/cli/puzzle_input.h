// Reading puzzle lines for `rate` and `solve` from a file or standard input,
// reporting malformed lines by line number and going on with the rest.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "cli/arguments.h"
#include "cli/console.h"
#include "engine/grid.h"

namespace gridforge {

// The longest input line read as a puzzle line, spaces around the 81 cells
// included; a longer one is malformed and is not kept in memory.
inline constexpr std::size_t kLongestPuzzleLine = 1024;

// The input a command reads: its one positional word, or none for standard input.
std::string_view inputOf(const ParsedArguments& parsed);

// Calls onPuzzle for every puzzle line of the file named source (empty or "-":
// standard input), until the input ends or standard output fails.  The exit
// status: kExitOk, or kExitProblem after any malformed line or an unreadable
// input.
int forEachPuzzleLine(std::string_view command, std::string_view source, Console& console,
                      const std::function<void(const Grid&)>& onPuzzle);

}  // namespace gridforge
