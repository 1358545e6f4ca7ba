// `gridforge check`: validating library files record by record.
#include <algorithm>
#include <array>
#include <ostream>

#include "check/library_check.h"
#include "cli/command_start.h"
#include "cli/options.h"
#include "cli/puzzle_text.h"
#include "commands/commands.h"
#include "library/library_reader.h"
#include "text/text_catalogue.h"

namespace gridforge {
namespace {

// Checks each library file named on the command line and prints what was found. The checking
// itself is done by checkLibrary; the code here turns its result into a summary, a list of
// problems and warnings, and folds the results of all files into one exit status. Files are
// handled one after another in the order given, and a bad one does not stop the rest.
constexpr std::string_view kCheckAbout = R"(Usage: gridforge check FILE...

Validates puzzle library files: the header, the file size against the record
count, and every record: digits in range, a solution that is a valid grid,
givens that agree with it, exactly one solution, givenCount, hardestTechnique
against a fresh rating with the technique ladder, the technique's level
against the file's level, and no two records with the same givens.  Prints a
summary per file and the first problems found.  Records are read in batches,
and repeats are found by sorting a fingerprint of each record: in memory up to
half a million records, beyond that in runs on a temporary file (16 bytes a
record, at most twice that) merged back, so memory stays within about 25 MB
for a file of any size.
)";

constexpr std::string_view kCheckClosing =
    R"(Exit status: 0 every file is sound; 1 a problem was found, a file could not be
read or standard output could not be written; 2 the command line was wrong.
)";

// The options list is empty and the number of words has no upper limit, so the message for too
// many words can stay empty.
constexpr CommandDefinition kCheck{
    "check", kCheckAbout, {}, kCheckClosing, 1, kAnyNumberOfWords, "name at least one FILE", ""};
void printCheck(const std::string& path, const LibraryCheck& check, std::ostream& out) {
    if (check.problemCount == 0) {
        out << path << ": " << check.recordCount << " " << levelName(check.level)
            << " puzzles, all sound\n";
    } else {
        out << path << ": " << check.problemCount << " problem"
            << (check.problemCount == 1 ? "" : "s");
        // The record count is printed only for a file that could be read; otherwise the line ends
        // after the number of problems.
        if (check.readable) out << " in " << check.recordCount << " records";
        out << "\n";
        for (const std::string& problem : check.problems) out << "  " << problem << "\n";
        // The list may hold fewer entries than problemCount. With 25 problems and 20 of them
        // listed, the last line says "... and 5 more".
        const auto shown = static_cast<std::int64_t>(check.problems.size());
        if (shown < check.problemCount) {
            out << "  ... and " << check.problemCount - shown << " more\n";
        }
    }
    // Warnings are printed for a sound file too and leave the exit status alone, since runCheck
    // looks only at problemCount.
    for (const std::string& warning : check.warnings) out << "  warning: " << warning << "\n";
}

}  // namespace

int runCheck(std::span<const std::string> args, Console& console) {
    const CommandStart start = startCommand(kCheck, args, console);
    if (start.exitStatus) return *start.exitStatus;
    int status = kExitOk;
    for (const std::string& path : start.arguments.positional) {
        const LibraryCheck check = checkLibrary(path);
        printCheck(path, check, console.out);
        // The status only moves from kExitOk to kExitProblem, so a sound file cannot hide an
        // earlier bad one.
        if (check.problemCount > 0) status = kExitProblem;
    }
    return status;
}

}  // namespace gridforge
