// `gridforge check` and `gridforge show`: reading library files back.
#include <algorithm>
#include <array>
#include <ostream>

#include "command_start.h"
#include "commands.h"
#include "library/library_reader.h"
#include "library_check.h"
#include "options.h"
#include "puzzle_text.h"
#include "text/text_catalogue.h"

namespace gridforge {
namespace {

// Reads puzzle library files back for two commands, one that validates them and one that prints
// their records. Both begin with startCommand, which parses the words and may already settle the
// exit status. Checking then hands each file to checkLibrary and prints the result, while showing
// opens one file and prints either the whole of it or the records asked for. A bad file or record
// turns the exit status to kExitProblem, but the files or indexes after it are still handled.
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
    R"(Exit status: 0 every file is sound; 1 a problem was found or a file could not
be read; 2 the command line was wrong.
)";

constexpr std::string_view kShowAbout = R"(Usage: gridforge show FILE [INDEX...] [--solution]

Prints records of a puzzle library file, all of them or those with the given
indexes (counted from 0), one line each: the index, the givens as 81
characters ('.' for empty), the given count and the hardest technique's name.
A record with a byte that is not a digit is reported on standard error
instead, with its index and what is wrong.
)";

constexpr std::string_view kShowClosing =
    R"(Exit status: 0 success; 1 the file could not be read, an index is out of range
or a record holds a byte that is not a digit; 2 the command line was wrong.
)";

constexpr std::array<const OptionDefinition*, 1> kShowOptions{&kSolutionOption};
// As maxWords this makes startCommand's test for too many words impossible to meet, so both
// commands below can leave the text for that case empty.
constexpr std::size_t kAnyNumber = SIZE_MAX;

// With no options of its own, the command has parseArguments report anything but --help and -h as
// an unknown option, and commandHelp leaves out the options section.
constexpr CommandDefinition kCheck{
    "check", kCheckAbout, {}, kCheckClosing, 1, kAnyNumber, "name at least one FILE", ""};
constexpr CommandDefinition kShow{"show", kShowAbout, kShowOptions,  kShowClosing,
                                  1,      kAnyNumber, "name a FILE", ""};

// Goes by problemCount, never by whether problems is empty, since the list holds only the first
// few texts. Warnings are printed after either outcome and do not make a file unsound.
void printCheck(const std::string& path, const LibraryCheck& check, std::ostream& out) {
    if (check.problemCount == 0) {
        out << path << ": " << check.recordCount << " " << levelName(check.level)
            << " puzzles, all sound\n";
    } else {
        out << path << ": " << check.problemCount << " problem"
            << (check.problemCount == 1 ? "" : "s");
        // An unreadable file has no header count to quote, so its summary gives the problems
        // alone.
        if (check.readable) out << " in " << check.recordCount << " records";
        out << "\n";
        for (const std::string& problem : check.problems) out << "  " << problem << "\n";
        // The kept texts stop at kProblemsKept while the count goes on: 25 problems with 20 kept
        // print 20 lines and then "... and 5 more". The cast avoids comparing a signed count with
        // an unsigned size.
        const auto shown = static_cast<std::int64_t>(check.problems.size());
        if (shown < check.problemCount) {
            out << "  ... and " << check.problemCount - shown << " more\n";
        }
    }
    for (const std::string& warning : check.warnings) out << "  warning: " << warning << "\n";
}

// Prints one record, or reports on standard error the bytes that are not
// digits, which no character of the line could stand for; false then.
bool showRecord(const std::string& path, std::int64_t index, const library::PuzzleRecord& record,
                bool withSolution, Console& console) {
    // The solution's digits are examined only when they are to be printed, so a record with a bad
    // solution byte is still shown when --solution is absent.
    if (const auto problems = digitProblems(record, withSolution); !problems.empty()) {
        for (const std::string& problem : problems) {
            console.err << "gridforge show: " << path << ": record " << index << ": " << problem
                        << "\n";
        }
        return false;
    }
    std::ostream& out = console.out;
    out << index << ' ' << formatGrid(record.givens) << ' ';
    if (withSolution) out << formatGrid(record.solution) << ' ';
    // The cast makes the stream write a number even where the field is a character-sized type,
    // which would otherwise come out as a character.
    out << static_cast<int>(record.givenCount) << ' '
        << text::techniqueName(record.hardestTechnique) << '\n';
    return true;
}

// Prints every record the file holds, one at a time, up to the count its
// header claims; false when the records end before the count does or a record
// holds a byte that is not a digit.  Stops early when the output cannot be
// written (the caller reports that).
bool showAll(const std::string& path, std::FILE* file, std::int64_t count, bool withSolution,
             Console& console) {
    bool sound = true;
    for (std::int64_t index = 0; index < count && console.out.good(); ++index) {
        library::PuzzleRecord record;
        // Records 0 to index - 1 have been read by now, so a failure at index 60 means 60 whole
        // records, and that is the number the message gives.
        if (!library::readPuzzleRecord(file, index, record)) {
            console.err << "gridforge show: " << path << ": the header claims " << count
                        << " records, but the file holds only " << index << "\n";
            return false;
        }
        // The call stands before "&& sound" on purpose: the other way round, the first bad record
        // would short-circuit the expression and no later record would be printed.
        sound = showRecord(path, index, record, withSolution, console) && sound;
    }
    return sound;
}

}  // namespace

int runCheck(std::span<const std::string> args, Console& console) {
    const CommandStart start = startCommand(kCheck, args, console);
    if (start.exitStatus) return *start.exitStatus;
    int status = kExitOk;
    for (const std::string& path : start.arguments.positional) {
        const LibraryCheck check = checkLibrary(path);
        printCheck(path, check, console.out);
        // Set only on a problem and never set back, so a sound file after a bad one cannot hide
        // it.
        if (check.problemCount > 0) status = kExitProblem;
    }
    return status;
}

int runShow(std::span<const std::string> args, Console& console) {
    const CommandStart start = startCommand(kShow, args, console);
    if (start.exitStatus) return *start.exitStatus;
    const ParsedArguments& parsed = start.arguments;
    std::vector<std::int64_t> indexes;
    // Skipping the first word is valid because kShow asks for at least one, the file. All the
    // index words are parsed before the file is opened, so a mistyped one ends in a usage error
    // with no records printed.
    for (auto word = parsed.positional.begin() + 1; word != parsed.positional.end(); ++word) {
        // The lower bound of 0 matters for words after "--": there "-1" arrives as a positional
        // word and is refused here, while before it the dash makes it an unknown option.
        const auto index = parseInteger(*word, 0, INT64_MAX);
        if (!index) return usageError(console, kShow.name, "'" + *word + "' is not a record index");
        indexes.push_back(*index);
    }
    const std::string& path = parsed.positional.front();
    const library::LibraryFile file = library::openPuzzleLibrary(path);
    if (!file) {
        console.err << "gridforge show: " << path << ": cannot open it as a puzzle library\n";
        return kExitProblem;
    }
    const std::int64_t count = library::puzzleCount(file.get());
    const bool withSolution = parsed.has(kSolutionOption.name);
    // The file name alone means no indexes were given, so every record is wanted.
    if (parsed.positional.size() == 1) {
        return showAll(path, file.get(), count, withSolution, console) ? kExitOk : kExitProblem;
    }
    int status = kExitOk;
    // Records come out in the order the indexes were typed, and an index given twice is printed
    // twice. One that cannot be read is reported and the loop goes on.
    for (const std::int64_t index : indexes) {
        library::PuzzleRecord record;
        if (library::readPuzzleRecord(file.get(), index, record)) {
            if (!showRecord(path, index, record, withSolution, console)) status = kExitProblem;
        } else {
            console.err << "gridforge show: " << path << ": no record " << index
                        << " (the file holds " << std::max<std::int64_t>(count, 0) << ")\n";
            status = kExitProblem;
        }
    }
    return status;
}

}  // namespace gridforge
