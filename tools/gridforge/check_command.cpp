// `gridforge check` and `gridforge show`: reading library files back.
#include <algorithm>
#include <array>
#include <ostream>

#include "arguments.h"
#include "commands.h"
#include "library/library_reader.h"
#include "library_check.h"
#include "puzzle_text.h"
#include "text/text_catalogue.h"

namespace gridforge {
namespace {

constexpr std::size_t kProblemsShown = 20;

constexpr std::string_view kCheckHelp = R"(Usage: gridforge check FILE...

Validates puzzle library files: the header, the file size against the record
count, and every record: digits in range, a solution that is a valid grid,
givens that agree with it, exactly one solution, givenCount, hardestTechnique
against a fresh rating with the technique ladder, the technique's level
against the file's level, and no two records with the same givens.  Prints a
summary per file and the first problems found.

Exit status: 0 every file is sound; 1 a problem was found or a file could not
be read; 2 the command line was wrong.
)";

constexpr std::string_view kShowHelp = R"(Usage: gridforge show FILE [INDEX...] [--solution]

Prints records of a puzzle library file, all of them or those with the given
indexes (counted from 0), one line each: the index, the givens as 81
characters ('.' for empty), the given count and the hardest technique's name.

Options:
  --solution   print the solution after the givens
  --help       this text

Exit status: 0 success; 1 the file could not be read or an index is out of
range; 2 the command line was wrong.
)";

constexpr std::array<OptionDefinition, 1> kShowOptions{{{"--solution", false}}};

std::string levelName(int level) {
    return text::textCatalogue(text::LanguageEdition::English).levelName(level);
}

void printCheck(const std::string& path, const LibraryCheck& check, std::ostream& out) {
    if (check.problems.empty()) {
        out << path << ": " << check.recordCount << " " << levelName(check.level)
            << " puzzles, all sound\n";
        return;
    }
    out << path << ": " << check.problems.size() << " problem"
        << (check.problems.size() == 1 ? "" : "s");
    if (check.readable) out << " in " << check.recordCount << " records";
    out << "\n";
    const std::size_t shown = std::min(check.problems.size(), kProblemsShown);
    for (std::size_t i = 0; i < shown; ++i) out << "  " << check.problems[i] << "\n";
    if (shown < check.problems.size()) {
        out << "  ... and " << check.problems.size() - shown << " more\n";
    }
}

void printRecord(std::int64_t index, const library::PuzzleRecord& record, bool withSolution,
                 std::ostream& out) {
    out << index << ' ' << formatGrid(record.givens) << ' ';
    if (withSolution) out << formatGrid(record.solution) << ' ';
    out << static_cast<int>(record.givenCount) << ' '
        << text::techniqueName(record.hardestTechnique) << '\n';
}

}  // namespace

int runCheck(std::span<const std::string> args, Console& console) {
    constexpr std::string_view kCommand = "check";
    const ParsedArguments parsed = parseArguments(args, {});
    if (!parsed.error.empty()) return usageError(console, kCommand, parsed.error);
    if (parsed.help) {
        console.out << kCheckHelp;
        return kExitOk;
    }
    if (parsed.positional.empty()) return usageError(console, kCommand, "name at least one FILE");
    int status = kExitOk;
    for (const std::string& path : parsed.positional) {
        const LibraryCheck check = checkLibrary(path);
        printCheck(path, check, console.out);
        if (!check.problems.empty()) status = kExitProblem;
    }
    return status;
}

int runShow(std::span<const std::string> args, Console& console) {
    constexpr std::string_view kCommand = "show";
    const ParsedArguments parsed = parseArguments(args, kShowOptions);
    if (!parsed.error.empty()) return usageError(console, kCommand, parsed.error);
    if (parsed.help) {
        console.out << kShowHelp;
        return kExitOk;
    }
    if (parsed.positional.empty()) return usageError(console, kCommand, "name a FILE");
    std::vector<std::int64_t> indexes;
    for (auto word = parsed.positional.begin() + 1; word != parsed.positional.end(); ++word) {
        const auto index = parseInteger(*word, 0, INT64_MAX);
        if (!index) return usageError(console, kCommand, "'" + *word + "' is not a record index");
        indexes.push_back(*index);
    }
    const std::string& path = parsed.positional.front();
    const library::LibraryFile file = library::openPuzzleLibrary(path);
    if (!file) {
        console.err << "gridforge show: " << path << ": cannot open it as a puzzle library\n";
        return kExitProblem;
    }
    const std::int64_t count = library::puzzleCount(file.get());
    if (parsed.positional.size() == 1) {
        for (std::int64_t i = 0; i < count; ++i) indexes.push_back(i);
    }
    const bool withSolution = parsed.has("--solution");
    int status = kExitOk;
    for (const std::int64_t index : indexes) {
        library::PuzzleRecord record;
        if (library::readPuzzleRecord(file.get(), index, record)) {
            printRecord(index, record, withSolution, console.out);
        } else {
            console.err << "gridforge show: " << path << ": no record " << index
                        << " (the file holds " << std::max<std::int64_t>(count, 0) << ")\n";
            status = kExitProblem;
        }
    }
    return status;
}

}  // namespace gridforge
