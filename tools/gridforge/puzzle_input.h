// Reading puzzle lines for `rate` and `solve` from a file or standard input,
// reporting malformed lines by line number and going on with the rest.
#pragma once

#include <functional>
#include <string_view>

#include "cli.h"
#include "solver.h"

namespace gridforge {

// Calls onPuzzle for every puzzle line of the file named source (empty or "-":
// standard input).  The exit status: kExitOk, or kExitProblem after any
// malformed line or an unreadable input.
int forEachPuzzleLine(std::string_view command, std::string_view source, Console& console,
                      const std::function<void(const Grid&)>& onPuzzle);

}  // namespace gridforge
