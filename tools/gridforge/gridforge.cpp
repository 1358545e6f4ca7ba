// Dispatch from the first word to a command, and the overall help.
#include "gridforge.h"

#include <array>
#include <ostream>

#include "commands/commands.h"

namespace gridforge {
namespace {

// Looks up the first argument in a table of commands and runs the match with the remaining
// arguments. A command's status passes through checkedOutput, which can turn success into failure
// when standard output broke. Help that was asked for goes the same way, while the usage errors
// found here write only to standard error.
constexpr std::string_view kHelp =
    R"(gridforge - makes, rates and checks sudoku puzzle library files

Usage:
  gridforge generate --level L --count N --out FILE [options]
  gridforge generate --all --count N --dir DIR [options]
  gridforge minimal --count N [options]     unrated unique minimal puzzles as text
  gridforge rate [FILE|-] [--max-level L]   rate puzzle lines with the technique ladder
  gridforge solve [FILE|-]                  solve puzzle lines with the exact solver
  gridforge check FILE...                   validate library files
  gridforge show FILE [INDEX...]            print records of a library file

Run 'gridforge COMMAND --help' for the options of a command.

Exit status: 0 success; 1 a check found problems, an input line was malformed,
or a file could not be read or written; 2 the command line was wrong.
)";

struct Command {
    std::string_view name;
    // Receives the arguments after the command's name and returns the exit status.
    int (*run)(std::span<const std::string>, Console&);
};

constexpr std::array<Command, 6> kCommands{{
    {"generate", runGenerate},
    {"minimal", runMinimal},
    {"rate", runRate},
    {"solve", runSolve},
    {"check", runCheck},
    {"show", runShow},
}};

// Output that never arrived is a failure even when the command itself went
// well: a full disk or a closed pipe must not look like success.
int checkedOutput(Console& console, int status) {
    // Buffered text may fail only when it is really written, so the flush must come before the
    // test.
    console.out.flush();
    if (console.out.good()) return status;
    console.err << "gridforge: cannot write to standard output; the output is incomplete\n";
    // A usage error keeps its own status; success and other failures become kExitProblem.
    return status == kExitUsage ? kExitUsage : kExitProblem;
}

}  // namespace

int runGridforge(std::span<const std::string> args, Console& console) {
    // Must come first, since front() on an empty span is undefined.
    if (args.empty()) {
        console.err << kHelp;
        return kExitUsage;
    }
    const std::string_view first = args.front();
    if (first == "--help" || first == "-h" || first == "help") {
        console.out << kHelp;
        return checkedOutput(console, kExitOk);
    }
    for (const Command& command : kCommands) {
        if (command.name == first) {
            return checkedOutput(console, command.run(args.subspan(1), console));
        }
    }
    console.err << "gridforge: unknown command '" << first << "'\n"
                << "Run 'gridforge --help' for the list of commands.\n";
    return kExitUsage;
}

}  // namespace gridforge
