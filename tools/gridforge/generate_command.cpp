// `gridforge generate` (rated library files) and `gridforge minimal` (unrated
// unique minimal puzzles as text).
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <random>
#include <thread>
#include <vector>

#include "arguments.h"
#include "commands.h"
#include "generator.h"
#include "library/library_writer.h"
#include "progress_line.h"
#include "puzzle_text.h"
#include "text/text_catalogue.h"

namespace gridforge {
namespace {

namespace fs = std::filesystem;

// Turns the command lines of two commands into calls of the puzzle generator and delivers what it
// returns. Each command parses its arguments, gathers the checked values in a RunSettings and, for
// library files, a list of Targets, and only then starts to generate. The small readers return an
// error message, or an empty string when all is well, and the command turns a message into a usage
// error. Both commands generate through generateWithProgress; one encodes and writes a file per
// target, the other prints a line per puzzle.
constexpr std::int64_t kMaxCount = 1'000'000;
// The limits are also spelled out in the help texts and error messages, so a change here must be
// repeated there.
constexpr std::int64_t kMaxJobs = 256;
// Levels are numbered from 1, so --all makes targets for 1 to 4.
constexpr int kLevels = 4;

constexpr std::string_view kGenerateHelp =
    R"(Usage: gridforge generate --level L --count N --out FILE [options]
       gridforge generate --all --count N --dir DIR [options]

Makes N puzzles of one level, or of each level, and writes them as a puzzle
library file; --all writes makkelijk.sdb, gemiddeld.sdb, moeilijk.sdb and
expert.sdb into DIR.  Every puzzle has exactly one solution, the technique
ladder solves it, and the hardest technique it needs gives its level.  Every
given is needed: without any one of them the puzzle would be ambiguous or
harder than its level.  No puzzle appears twice in a file.

Options:
  --level L     1..4, or easy, medium, hard, expert
  --out FILE    the library file to write (with --level)
  --all         all four levels (with --dir)
  --dir DIR     an existing directory for the four files (with --all)
  --count N     puzzles per level, 1..1000000
  --seed S      0..18446744073709551615.  The same seed and count give the same
                bytes for any --jobs.  Without it a random seed is used and printed.
  --jobs J      worker threads, 1..256 (default: the number of processors)
  --symmetric   givens symmetric about the centre cell
  --quiet       no progress line (it is shown only when standard error is a terminal)
  --help        this text

A file is written whole to a temporary file beside it and then renamed into
place, so an interrupted run leaves the old file or none, never a partial one.

Exit status: 0 written; 1 a file could not be written; 2 the command line was wrong.
)";

constexpr std::string_view kMinimalHelp = R"(Usage: gridforge minimal --count N [options]

Prints N unrated puzzles, one 81-character line each ('.' for an empty cell):
each has exactly one solution and no given can be taken away without losing
that.  Meant for measuring generation speed.

Options:
  --count N     puzzles, 1..1000000
  --seed S      0..18446744073709551615 (default: random, printed to standard error)
  --jobs J      worker threads, 1..256 (default: the number of processors)
  --symmetric   givens symmetric about the centre cell
  --quiet       no progress line
  --help        this text

Exit status: 0 success; 2 the command line was wrong.
)";

// True marks the options whose value is read with value(); the others are only tested with has().
// The help option is not listed because the parser reports it separately. The array size is
// written out, so it must grow with the list.
constexpr std::array<OptionDefinition, 9> kGenerateOptions{{{"--level", true},
                                                            {"--out", true},
                                                            {"--all", false},
                                                            {"--dir", true},
                                                            {"--count", true},
                                                            {"--seed", true},
                                                            {"--jobs", true},
                                                            {"--symmetric", false},
                                                            {"--quiet", false}}};

// Every option that readRunSettings asks for has to be in this table as well as in the one above.
constexpr std::array<OptionDefinition, 5> kMinimalOptions{{{"--count", true},
                                                           {"--seed", true},
                                                           {"--jobs", true},
                                                           {"--symmetric", false},
                                                           {"--quiet", false}}};

// What both generating commands read from their options.
struct RunSettings {
    // Between 1 and kMaxCount once read; 0 only means not read yet.
    int count = 0;
    std::uint64_t seed = 0;
    // Set when no seed was given; the commands then print the drawn seed so that the run can be
    // repeated.
    bool randomSeed = false;
    int jobs = 1;
    bool symmetric = false;
    bool showProgress = false;
};

// One library file to make: the level of its puzzles, 1 to 4, and where it goes.
struct Target {
    int level = 0;
    fs::path path;
};

// The three readers share one signature so that readRunSettings can loop over them. Each stores
// its value in settings and returns an empty string, or returns a message for the user.
std::string readCount(const ParsedArguments& parsed, RunSettings& settings) {
    const std::string* count = parsed.value("--count");
    if (count == nullptr) return "--count N is required";
    const auto value = parseInteger(*count, 1, kMaxCount);
    if (!value) return "--count needs a whole number from 1 to 1000000, not '" + *count + "'";
    // The upper limit of one million fits an int, so the narrowing loses nothing.
    settings.count = static_cast<int>(*value);
    return {};
}

std::string readSeed(const ParsedArguments& parsed, RunSettings& settings) {
    const std::string* seed = parsed.value("--seed");
    if (seed == nullptr) {
        std::random_device entropy;
        // Two 32-bit draws form one 64-bit seed. The first is widened before the shift, as
        // shifting a 32-bit value by 32 is undefined. A high part of 1 and a low part of 2 give
        // 4294967298.
        settings.seed = std::uint64_t{entropy()} << 32 | entropy();
        settings.randomSeed = true;
        return {};
    }
    // Seeds reach 2^64 - 1, beyond the signed 64-bit limits used for the count and the jobs, so
    // they have a parser of their own.
    const auto value = parseSeed(*seed);
    if (!value) {
        return "--seed needs a whole number from 0 to 18446744073709551615, not '" + *seed + "'";
    }
    settings.seed = *value;
    return {};
}

std::string readJobs(const ParsedArguments& parsed, RunSettings& settings) {
    // hardware_concurrency may return 0 when the number is unknown, and at least one worker is
    // needed. The 1u matches its unsigned type, which std::max requires.
    settings.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const std::string* jobs = parsed.value("--jobs");
    if (jobs == nullptr) return {};
    const auto value = parseInteger(*jobs, 1, kMaxJobs);
    if (!value) return "--jobs needs a whole number from 1 to 256, not '" + *jobs + "'";
    settings.jobs = static_cast<int>(*value);
    return {};
}

// The shared options; an error message when one of them is unusable.
std::string readRunSettings(const ParsedArguments& parsed, const Console& console,
                            RunSettings& settings) {
    // The order decides which mistake is reported when there are several: count, then seed, then
    // jobs. The first message ends the loop.
    for (auto* read : {readCount, readSeed, readJobs}) {
        if (std::string problem = read(parsed, settings); !problem.empty()) return problem;
    }
    settings.symmetric = parsed.has("--symmetric");
    // The progress line rewrites itself with carriage returns, which would only clutter a file or
    // a pipe.
    settings.showProgress = console.errIsTerminal && !parsed.has("--quiet");
    return {};
}

// The files to write; an error message when the options do not name them right.
std::string readTargets(const ParsedArguments& parsed, std::vector<Target>& targets) {
    const bool all = parsed.has("--all");
    const std::string* level = parsed.value("--level");
    // Equal truth values mean both or neither was given: with --all and --level it compares true
    // with true, with neither false with false. Past this test exactly one is present, so level is
    // not null once the --all branch has returned.
    if (all == (level != nullptr)) {
        return "choose one of --level L (with --out) and --all (with --dir)";
    }
    if (all) {
        const std::string* dir = parsed.value("--dir");
        if (dir == nullptr || parsed.has("--out")) return "--all writes into --dir DIR, not --out";
        // The order of the targets is also the order in which the files are generated and written.
        for (int l = 1; l <= kLevels; ++l) {
            targets.push_back({l, fs::path(*dir) / library::puzzleFileName(l)});
        }
        return {};
    }
    const auto levelValue = parseLevel(*level);
    if (!levelValue) {
        return "--level needs 1..4 or easy, medium, hard, expert, not '" + *level + "'";
    }
    const std::string* out = parsed.value("--out");
    // A stray --dir is refused rather than ignored, just as --out is with --all.
    if (out == nullptr || parsed.has("--dir")) return "--level writes one file, --out FILE";
    targets.push_back({*levelValue, fs::path(*out)});
    return {};
}

// Finds out before a long run whether files can be created where they go.
std::string checkWritableDirectory(const fs::path& file) {
    // A bare name such as easy.sdb has an empty parent path, which names no directory; the file
    // then goes into the current one.
    const fs::path directory = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code error;
    // The overloads with an error code do not throw; a path that cannot be examined counts as no
    // directory and ends in a message.
    if (!fs::is_directory(directory, error)) {
        return directory.string() + ": " +
               (fs::exists(directory, error) ? "not a directory" : "no such directory");
    }
    // mkstemp replaces the six X characters in place, so the name must be a modifiable string, and
    // the unlink below then sees the real name. The file is newly created, so no existing file is
    // touched.
    std::string probe = (directory / ".gridforge-probe-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return directory.string() + ": cannot create files there: " + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

// Called only for levels 1 to 4; the unrated case gets its label in generateWithProgress.
std::string levelName(int level) {
    return text::textCatalogue(text::LanguageEdition::English).levelName(level);
}

std::vector<library::PuzzleRecord> generateWithProgress(const RunSettings& run, int level,
                                                        Console& console) {
    // The values are matched to the members by position, so their order must follow the
    // declaration of GenerateSettings.
    const GenerateSettings settings{level, run.count, run.seed, run.jobs, run.symmetric};
    const std::string label = level == kUnrated ? "Minimal" : levelName(level);
    // Stays empty when no progress is wanted, and is passed on like that.
    ProgressCallback onProgress;
    if (run.showProgress) {
        // Captures label and console by reference, so it must not be called once this function has
        // returned.
        onProgress = [&](const Progress& progress) {
            // The carriage return goes back to the start of the line, and the four blanks cover
            // what a slightly longer earlier text left behind. Without a newline the flush is what
            // makes it visible.
            console.err << '\r' << progressLine(label, progress) << "    " << std::flush;
        };
    }
    auto records = generatePuzzles(settings, onProgress);
    // Ends the progress line, so that the next message starts on a line of its own.
    if (run.showProgress) console.err << '\n';
    return records;
}

}  // namespace

// Runs the checks from cheap to costly: syntax, help, stray arguments, option values, directories.
// Nothing is generated until all of them have passed.
int runGenerate(std::span<const std::string> args, Console& console) {
    constexpr std::string_view kCommand = "generate";
    const ParsedArguments parsed = parseArguments(args, kGenerateOptions);
    if (!parsed.error.empty()) return usageError(console, kCommand, parsed.error);
    // Comes before the required options are checked, so --help works without them.
    if (parsed.help) {
        console.out << kGenerateHelp;
        return kExitOk;
    }
    if (!parsed.positional.empty()) {
        return usageError(console, kCommand,
                          "unexpected argument '" + parsed.positional.front() + "'");
    }
    RunSettings run;
    std::vector<Target> targets;
    // The targets are read first, so a mistake in them is the one reported when the shared options
    // are wrong too.
    std::string problem = readTargets(parsed, targets);
    if (problem.empty()) problem = readRunSettings(parsed, console, run);
    if (!problem.empty()) return usageError(console, kCommand, problem);

    // All directories are tried before the first puzzle is made, so a bad one does not surface
    // after a long run.
    for (const Target& target : targets) {
        if (const std::string error = checkWritableDirectory(target.path); !error.empty()) {
            console.err << "gridforge generate: " << error << "\n";
            return kExitProblem;
        }
    }
    // Printed and flushed before the work starts, so the seed is known even if the run is
    // interrupted.
    if (run.randomSeed) console.out << "seed " << run.seed << "\n" << std::flush;
    for (const Target& target : targets) {
        // Each level starts from the same seed, so one number is enough to repeat an --all run.
        const auto records = generateWithProgress(run, target.level, console);
        const auto bytes = library::encodeLibrary(static_cast<std::uint8_t>(target.level), records,
                                                  static_cast<std::uint32_t>(run.seed));
        const auto written = library::writeFileAtomically(target.path, bytes);
        // The directory check cannot foresee everything, such as a disk filling up later. Files of
        // earlier targets stay: if the third write fails, levels 1 and 2 are already in place.
        if (!written.ok) {
            console.err << "gridforge generate: " << written.error << "\n";
            return kExitProblem;
        }
        console.out << "wrote " << target.path.string() << ": " << records.size() << " "
                    << levelName(target.level) << " puzzles\n"
                    << std::flush;
    }
    return kExitOk;
}

int runMinimal(std::span<const std::string> args, Console& console) {
    constexpr std::string_view kCommand = "minimal";
    const ParsedArguments parsed = parseArguments(args, kMinimalOptions);
    if (!parsed.error.empty()) return usageError(console, kCommand, parsed.error);
    if (parsed.help) {
        console.out << kMinimalHelp;
        return kExitOk;
    }
    if (!parsed.positional.empty()) {
        return usageError(console, kCommand,
                          "unexpected argument '" + parsed.positional.front() + "'");
    }
    RunSettings run;
    if (const std::string problem = readRunSettings(parsed, console, run); !problem.empty()) {
        return usageError(console, kCommand, problem);
    }
    // Goes to standard error, because standard output carries nothing but puzzle lines.
    if (run.randomSeed) console.err << "seed " << run.seed << "\n";
    // The whole vector is generated before the first line is printed; the loop keeps it alive
    // until the end.
    for (const auto& record : generateWithProgress(run, kUnrated, console)) {
        console.out << formatGrid(record.givens) << '\n';
    }
    return kExitOk;
}

}  // namespace gridforge
