// Reading puzzle lines for `rate` and `solve` from a file or standard input,
// reporting malformed lines by line number and going on with the rest.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "cli.h"
#include "solver.h"

namespace gridforge {

// Calls onPuzzle for every puzzle line of the input named by positional (none
// or "-": standard input).  The exit status: kExitOk, kExitProblem after any
// malformed line or an unreadable input, kExitUsage for more than one input.
int forEachPuzzleLine(std::string_view command, const std::vector<std::string>& positional,
                      Console& console, const std::function<void(const Grid&)>& onPuzzle);

}  // namespace gridforge
