// `gridforge rate`: the technique ladder over puzzle lines.
#include <array>
#include <cctype>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_start.h"
#include "cli/options.h"
#include "cli/puzzle_input.h"
#include "cli/puzzle_text.h"
#include "commands/commands.h"
#include "core/level.h"
#include "rater/ladder_driver.h"
#include "rater/technique_table.h"

namespace gridforge {
namespace {

constexpr std::string_view kRateAbout = R"(Usage: gridforge rate [FILE|-] [--max-level L]

Rates puzzles with the game's technique ladder.  Input: one puzzle per line,
81 characters, digits 1-9 with 0 or . for an empty cell; blank lines are
skipped.  Reads standard input when FILE is - or missing.

For each puzzle one line, fields separated by single spaces:
  the puzzle ('.' for empty), the status, the hardest technique code, and the
  comma-separated codes of every ladder step in order ('-' when there is none).
Status: solved (the ladder filled the grid), stuck (no permitted technique
makes progress), invalid (a given repeats a digit in a row, column or box).
)";

constexpr std::string_view kRateClosing =
    R"(A malformed line is reported on standard error with its line number; the
other lines are still rated.  A line of more than 1024 characters, spaces
included, is malformed.
Exit status: 0 success; 1 a malformed line, unreadable input or standard output
that could not be written; 2 the command line was wrong.
)";

constexpr std::array<const OptionDefinition*, 1> kRateOptions{&kMaxLevelOption};

// A technique's name inside a sentence: a name of several words ("Naked
// single") is a plain description and goes lower-case; a one-word name
// ("X-Wing", "Swordfish") is the technique's proper name and keeps its capitals.
std::string nameInSentence(std::string_view name) {
    std::string text(name);
    if (text.find(' ') != std::string::npos) {
        text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
    }
    return text;
}

// "Codes: 1 naked single, ..., 11 XYZ-Wing." from the technique table, filled
// to the help's width without parting a code from its name.
std::string techniqueCodesParagraph() {
    std::string text = "Codes:";
    std::size_t column = text.size();
    for (const rater::Technique& technique : rater::kTechniques) {
        const bool last = technique.code == rater::kHardestTechnique;
        const std::string item = std::to_string(technique.code) + ' ' +
                                 nameInSentence(technique.name) + (last ? '.' : ',');
        if (column + 1 + item.size() > kHelpWidth) {
            text += '\n';
            column = 0;
        } else {
            text += ' ';
            ++column;
        }
        text += item;
        column += item.size();
    }
    return text + '\n';
}

// rate reads one input at most: a file, or standard input.  Its help is composed once, on first
// use.
const CommandDefinition& rateCommand() {
    static const std::string about = std::string(kRateAbout) + techniqueCodesParagraph();
    static const CommandDefinition command{"rate", about, kRateOptions, kRateClosing,
                                           0,      1,     "",           "one input at a time, not"};
    return command;
}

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
    const CommandDefinition& rate = rateCommand();
    const CommandStart start = startCommand(rate, args, console);
    if (start.exitStatus) return *start.exitStatus;
    std::string problem;
    const auto level = levelOption(start.arguments, kMaxLevelOption, problem);
    if (!problem.empty()) return usageError(console, rate.name, problem);
    const core::Level maxLevel = level.value_or(core::kExpert);
    return forEachPuzzleLine(rate.name, inputOf(start.arguments), console, [&](const Grid& puzzle) {
        std::vector<rater::TechniqueCode> steps;
        const rater::LadderResult rating = rater::rateGivens(puzzle, maxLevel, &steps);
        console.out << formatGrid(puzzle) << ' ' << rater::outcomeName(rating.outcome) << ' '
                    << rating.hardest << ' ' << joinedSteps(steps) << '\n';
    });
}

}  // namespace gridforge
