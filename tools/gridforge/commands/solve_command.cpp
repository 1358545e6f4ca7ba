// `gridforge solve`: the exact solver over puzzle lines.
#include <ostream>

#include "cli/command_start.h"
#include "cli/puzzle_input.h"
#include "cli/puzzle_text.h"
#include "commands/commands.h"
#include "engine/solver.h"

namespace gridforge {
namespace {

// Runs the exact solver on each puzzle line of one input and prints the puzzle with a verdict
// worked out from how many solutions were found and whether the search was decided.
constexpr std::string_view kSolveAbout = R"(Usage: gridforge solve [FILE|-]

Solves puzzles with the exact solver.  Input as for 'gridforge rate'.  For
each puzzle one line: the puzzle, then 'unique' and its solution, 'multiple'
and one of its solutions, 'none' and '-', or 'undecided' and '-' when the
search gave up after a million nodes without an answer.
)";

constexpr std::string_view kSolveClosing =
    R"(Exit status: 0 success; 1 a malformed line, unreadable input or standard output
that could not be written; 2 the command line was wrong.
)";

// One input at most: a file, or standard input.
constexpr CommandDefinition kSolve{"solve", kSolveAbout, {}, kSolveClosing,
                                   0,       1,           "", "one input at a time, not"};

}  // namespace

int runSolve(std::span<const std::string> args, Console& console) {
    const CommandStart start = startCommand(kSolve, args, console);
    if (start.exitStatus) return *start.exitStatus;
    return forEachPuzzleLine(
        kSolve.name, inputOf(start.arguments), console, [&](const Grid& puzzle) {
            // A limit of two is enough: a second solution already rules out uniqueness, however
            // many more there are.
            const SolveResult result = countSolutions(puzzle, 2, kOutsideNodeBudget);
            console.out << formatGrid(puzzle) << ' ';
            // A search cut short after 0 or 1 solutions proves neither 'none' nor 'unique', so
            // this test must come first. With 2 found the answer is 'multiple' even if undecided.
            if (!result.decided && result.solutions < 2) {
                console.out << "undecided -\n";
            } else if (result.solutions == 0) {
                console.out << "none -\n";
            } else {
                // Here at least one solution exists, so result.first holds a grid to print.
                console.out << (result.solutions == 1 ? "unique " : "multiple ")
                            << formatGrid(result.first) << '\n';
            }
        });
}

}  // namespace gridforge
