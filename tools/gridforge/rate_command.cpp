// `gridforge rate` (the technique ladder over puzzle lines) and `gridforge
// solve` (the exact solver over puzzle lines).
#include <array>
#include <ostream>
#include <string>

#include "arguments.h"
#include "commands.h"
#include "puzzle_input.h"
#include "puzzle_text.h"
#include "rating.h"

namespace gridforge {
namespace {

// Runs the rate and solve commands, which share one path: parse the arguments, answer a usage
// error or a help request, then let forEachPuzzleLine read the input and call back for each
// puzzle. The callbacks print one line per puzzle to console.out, while complaints about malformed
// lines go to console.err, so the results stay fit for piping. The exit status after reading is
// the one forEachPuzzleLine returns.
constexpr int kExpert = 4;

constexpr std::string_view kRateHelp = R"(Usage: gridforge rate [FILE|-] [--max-level L]

Rates puzzles with the game's technique ladder.  Input: one puzzle per line,
81 characters, digits 1-9 with 0 or . for an empty cell; blank lines are
skipped.  Reads standard input when FILE is - or missing.

For each puzzle one line, fields separated by single spaces:
  the puzzle ('.' for empty), the status, the hardest technique code, and the
  comma-separated codes of every ladder step in order ('-' when there is none).
Status: solved (the ladder filled the grid), stuck (no permitted technique
makes progress), invalid (a given repeats a digit in a row, column or box).
Codes: 1 naked single, 2 hidden single, 3 pointing / box-line, 4 naked pair,
5 hidden pair, 6 naked triple, 7 hidden triple, 8 X-Wing, 9 Swordfish,
10 XY-Wing, 11 XYZ-Wing.

Options:
  --max-level L  the hardest level whose techniques may be used, 1..4 or
                 easy, medium, hard, expert (default 4)
  --help         this text

A malformed line is reported on standard error with its line number; the
other lines are still rated.
Exit status: 0 success; 1 a malformed line or unreadable input; 2 the command
line was wrong.
)";

constexpr std::string_view kSolveHelp = R"(Usage: gridforge solve [FILE|-]

Solves puzzles with the exact solver.  Input as for 'gridforge rate'.  For
each puzzle one line: the puzzle, then 'unique' and its solution, 'multiple'
and one of its solutions, or 'none' and '-'.

Exit status: 0 success; 1 a malformed line or unreadable input; 2 the command
line was wrong.
)";

// The name has to stay the same as the one runRate passes to parsed.value.
constexpr std::array<OptionDefinition, 1> kRateOptions{{{"--max-level", true}}};

// The steps keep their order and repeats: 1, 1, 2 gives "1,1,2". An empty list gives "-", so that
// the output line keeps its last field and can be split at spaces.
std::string joinedSteps(const std::vector<int>& steps) {
    if (steps.empty()) return "-";
    std::string text;
    for (const int code : steps) {
        if (!text.empty()) text += ',';
        text += std::to_string(code);
    }
    return text;
}

}  // namespace

int runRate(std::span<const std::string> args, Console& console) {
    constexpr std::string_view kCommand = "rate";
    const ParsedArguments parsed = parseArguments(args, kRateOptions);
    // The error is tested before help, so when both are set the usage error wins.
    if (!parsed.error.empty()) return usageError(console, kCommand, parsed.error);
    if (parsed.help) {
        console.out << kRateHelp;
        return kExitOk;
    }
    // Stays in force when --max-level is missing, so the whole ladder may be used.
    int maxLevel = kExpert;
    if (const std::string* level = parsed.value("--max-level")) {
        const auto value = parseLevel(*level);
        // A level that parseLevel does not take ends the command here, before any input is read.
        if (!value) {
            return usageError(
                console, kCommand,
                "--max-level needs 1..4 or easy, medium, hard, expert, not '" + *level + "'");
        }
        maxLevel = *value;
    }
    // An empty positional makes forEachPuzzleLine read standard input, as "-" does. The callback
    // captures by reference, which holds because it is called only before this call returns.
    return forEachPuzzleLine(kCommand, parsed.positional, console, [&](const Grid& puzzle) {
        const Rating rating = ratePuzzle(puzzle, maxLevel);
        console.out << formatGrid(puzzle) << ' ' << statusName(rating.status) << ' '
                    << rating.hardest << ' ' << joinedSteps(rating.steps) << '\n';
    });
}

int runSolve(std::span<const std::string> args, Console& console) {
    constexpr std::string_view kCommand = "solve";
    const ParsedArguments parsed = parseArguments(args, {});
    if (!parsed.error.empty()) return usageError(console, kCommand, parsed.error);
    if (parsed.help) {
        console.out << kSolveHelp;
        return kExitOk;
    }
    return forEachPuzzleLine(kCommand, parsed.positional, console, [&](const Grid& puzzle) {
        // A limit of two is enough: one solution means unique, and a second already proves
        // multiple, however many more there are.
        const SolveResult result = countSolutions(puzzle, 2);
        console.out << formatGrid(puzzle) << ' ';
        if (result.solutions == 0) {
            console.out << "none -\n";
        } else {
            // Both words are followed by result.first, so for a puzzle with several solutions the
            // grid printed is just one of them.
            console.out << (result.solutions == 1 ? "unique " : "multiple ")
                        << formatGrid(result.first) << '\n';
        }
    });
}

}  // namespace gridforge
