// `gridforge show`: printing records of a library file.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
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

constexpr std::string_view kShowAbout = R"(Usage: gridforge show FILE [INDEX...] [--solution]

Prints records of a puzzle library file, all of them or those with the given
indexes (counted from 0), one line each: the index, the givens as 81
characters ('.' for empty), the given count and the hardest technique's name.
A record with a byte that is not a digit is reported on standard error
instead, with its index and what is wrong.
)";

constexpr std::string_view kShowClosing =
    R"(Exit status: 0 success; 1 the file could not be read, an index is out of range,
a record holds a byte that is not a digit or standard output could not be
written; 2 the command line was wrong.
)";

constexpr std::array<const OptionDefinition*, 1> kShowOptions{&kSolutionOption};

constexpr CommandDefinition kShow{"show", kShowAbout,        kShowOptions,  kShowClosing,
                                  1,      kAnyNumberOfWords, "name a FILE", ""};

// How many whole records the file holds: no more than its header claims,
// and no more than its size has room for.
std::int64_t recordsHeld(const std::string& path, std::int64_t claimed) {
    std::error_code error;
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
    const std::int64_t room = error ? 0 : (size - library::kHeaderSize) / library::kRecordSize;
    return std::clamp<std::int64_t>(room, 0, std::max<std::int64_t>(claimed, 0));
}

// Prints one record, or reports on standard error the bytes that are not
// digits, which no character of the line could stand for; false then.
bool showRecord(const std::string& path, std::int64_t index, const library::PuzzleRecord& record,
                bool withSolution, Console& console) {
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
        if (!library::readPuzzleRecord(file, index, record)) {
            console.err << "gridforge show: " << path << ": the header claims " << count
                        << " records, but the file holds only " << index << "\n";
            return false;
        }
        sound = showRecord(path, index, record, withSolution, console) && sound;
    }
    return sound;
}

}  // namespace

int runShow(std::span<const std::string> args, Console& console) {
    const CommandStart start = startCommand(kShow, args, console);
    if (start.exitStatus) return *start.exitStatus;
    const ParsedArguments& parsed = start.arguments;
    std::vector<std::int64_t> indexes;
    for (auto word = parsed.positional.begin() + 1; word != parsed.positional.end(); ++word) {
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
    if (parsed.positional.size() == 1) {
        return showAll(path, file.get(), count, withSolution, console) ? kExitOk : kExitProblem;
    }
    int status = kExitOk;
    for (const std::int64_t index : indexes) {
        library::PuzzleRecord record;
        if (library::readPuzzleRecord(file.get(), index, record)) {
            if (!showRecord(path, index, record, withSolution, console)) status = kExitProblem;
        } else {
            console.err << "gridforge show: " << path << ": no record " << index
                        << " (the file holds " << recordsHeld(path, count) << ")\n";
            status = kExitProblem;
        }
    }
    return status;
}

}  // namespace gridforge
