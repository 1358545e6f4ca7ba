// `gridforge minimal`: unrated unique minimal puzzles as text.
#include <array>
#include <ostream>

#include "cli/command_start.h"
#include "cli/options.h"
#include "cli/puzzle_text.h"
#include "commands/commands.h"
#include "commands/generation_run.h"
#include "engine/digger.h"

namespace gridforge {
namespace {

// Turns the command line into run settings, generates puzzles at the unrated level and writes the
// givens of each record to standard output, one puzzle a line.
constexpr std::string_view kMinimalAbout = R"(Usage: gridforge minimal --count N [options]

Prints N unrated puzzles, one 81-character line each ('.' for an empty cell):
each has exactly one solution and no given can be taken away without losing
that.  Meant for measuring generation speed.
)";

constexpr std::string_view kMinimalClosing =
    R"(Exit status: 0 success; 1 standard output could not be written; 2 the command
line was wrong.
)";

constexpr std::array<const OptionDefinition*, 5> kMinimalOptions{
    &kCountOption, &kSeedOption, &kJobsOption, &kSymmetricOption, &kQuietOption};

constexpr CommandDefinition kMinimal{
    "minimal", kMinimalAbout, kMinimalOptions, kMinimalClosing, 0, 0, "", "unexpected argument"};

}  // namespace

int runMinimal(std::span<const std::string> args, Console& console) {
    const CommandStart start = startCommand(kMinimal, args, console);
    if (start.exitStatus) return *start.exitStatus;
    RunSettings run;
    // An empty string means the settings were read; any other text ends the command here, before
    // run is used.
    if (const std::string problem = readRunSettings(start.arguments, console, run);
        !problem.empty()) {
        return usageError(console, kMinimal.name, problem);
    }
    // Goes to standard error, so standard output holds nothing but puzzle lines, and comes before
    // generation starts.
    if (run.randomSeed) console.err << "seed " << run.seed << "\n";
    // At kUnrated, makeCandidate digs its grid once and runs no ladder, leaving the hardest
    // technique at 0, so only the givens are printed.
    for (const auto& record : generateWithProgress(run, core::kUnrated, console)) {
        console.out << formatGrid(record.givens) << '\n';
    }
    return kExitOk;
}

}  // namespace gridforge
