// `gridforge generate`: rated puzzle library files, one level or all four.
#include <array>
#include <filesystem>
#include <ostream>
#include <random>
#include <thread>
#include <vector>

#include "cli/command_start.h"
#include "cli/options.h"
#include "cli/progress_line.h"
#include "cli/puzzle_text.h"
#include "commands/commands.h"
#include "commands/generation_run.h"
#include "core/level.h"
#include "engine/generator.h"
#include "library/library_encoder.h"
#include "output/directory_lock.h"
#include "output/file_set_writer.h"
#include "output/interrupt_cleanup.h"
#include "output/leftovers.h"
#include "output/output_check.h"
#include "output/temporary_file.h"

namespace gridforge {
namespace {

namespace fs = std::filesystem;

// The line breaks inside this raw string are part of the text, and it starts right after the
// opening parenthesis so that the help does not begin with a blank line.
constexpr std::string_view kGenerateAbout =
    R"(Usage: gridforge generate --level L --count N --out FILE [options]
       gridforge generate --all --count N --dir DIR [options]

Makes N puzzles of one level, or of each level, and writes them as a puzzle
library file; --all writes makkelijk.sdb, gemiddeld.sdb, moeilijk.sdb and
expert.sdb into DIR.  Every puzzle has exactly one solution, the technique
ladder solves it, and the hardest technique it needs gives its level.  Every
given is needed: without any one of them the puzzle would be ambiguous or
harder than its level.  No puzzle appears twice in a file.
)";

// These promises rest on the order of steps in runGenerate (lock, clear leftovers, generate, write
// together, drop the kept files), so a change there has to be matched here.
constexpr std::string_view kGenerateClosing =
    R"(A file is written whole to a temporary file beside it and then renamed into
place, so an interrupted run leaves the old file or none, never a partial one.
With --all a failed rename, or a signal that ends the run (SIGINT, SIGTERM,
SIGHUP, SIGQUIT, SIGPIPE and the like), puts back the files already replaced;
only SIGKILL, a crash or a power loss can leave files of two sets.  The next
run names the files such a run left, removes its temporary files, and keeps
an old file it kept aside until its own files are in place.  A run locks the
output directory until its files are in place: a second run there refuses at
once.  A symbolic link is replaced, never written through, so only a link to
a file in the same directory is taken.  On Windows, Ctrl+C, Ctrl+Break and
closing the console act as SIGINT does.

Exit status: 0 written; 1 a file or standard output could not be written; 2 the
command line was wrong.
)";

// The size is written out: a tenth option without a new size does not compile, but a removed one
// would leave a null pointer at the end.
constexpr std::array<const OptionDefinition*, 9> kGenerateOptions{
    &kLevelOption, &kOutOption,  &kAllOption,       &kDirOption,  &kCountOption,
    &kSeedOption,  &kJobsOption, &kSymmetricOption, &kQuietOption};

// Filled by position, in the order of CommandDefinition's fields. The two zeros are minWords and
// maxWords: every path comes from an option, so the message for too few words can stay empty.
constexpr CommandDefinition kGenerate{
    "generate", kGenerateAbout,       kGenerateOptions, kGenerateClosing, 0, 0,
    "",         "unexpected argument"};
// One file to write. In runGenerate the index of a target is also the index of its bytes in
// contents and of its number of puzzles in counts.
struct Target {
    core::Level level = core::kUnrated;
    fs::path path;
};

// The files to write; an error message when the options do not name them right.
std::string readTargets(const ParsedArguments& parsed, std::vector<Target>& targets) {
    const bool all = parsed.has(kAllOption.name);
    // Equal means both or neither were given: "--all --level 2" gives true == true and no option
    // at all gives false == false, and both are refused.
    if (all == parsed.has(kLevelOption.name)) {
        return "choose one of --level L (with --out) and --all (with --dir)";
    }
    if (all) {
        const std::string* dir = parsed.value(kDirOption.name);
        if (dir == nullptr || parsed.has(kOutOption.name)) {
            return "--all writes into --dir DIR, not --out";
        }
        // Runs from the lowest level to the highest, both included, so the levels have to stay
        // consecutive numbers. All four paths share the one directory.
        for (core::Level level = core::kEasy; level <= core::kExpert; ++level) {
            targets.push_back({level, fs::path(*dir) / library::puzzleFileName(level)});
        }
        return {};
    }
    std::string problem;
    const auto level = levelOption(parsed, kLevelOption, problem);
    // The option is known to be present here, since the test above refused neither, so no level
    // means that its value was unusable and problem is set. An empty message would pass for
    // success with no target added.
    if (!level) return problem;
    const std::string* out = parsed.value(kOutOption.name);
    if (out == nullptr || parsed.has(kDirOption.name)) return "--level writes one file, --out FILE";
    targets.push_back({*level, fs::path(*out)});
    return {};
}

std::vector<fs::path> pathsOf(const std::vector<Target>& targets) {
    std::vector<fs::path> paths;
    for (const Target& target : targets) paths.push_back(target.path);
    return paths;
}

// Every output path checked before generating; an error message or empty.
std::string checkOutputs(const ParsedArguments& parsed, const std::vector<Target>& targets) {
    // "--dir ''" would otherwise write into the current directory.
    if (const std::string* dir = parsed.value(kDirOption.name); dir != nullptr && dir->empty()) {
        return "the output directory name is empty";
    }
    // Stops at the first path that is refused, so one message is reported even when several are
    // unusable.
    for (const Target& target : targets) {
        if (std::string error = checkOutputPath(target.path); !error.empty()) return error;
    }
    return {};
}

}  // namespace

// Everything that can be refused is settled before the long work: first the words, with the usage
// status, then the output paths and the directory lock, with the problem status. Only then are old
// leftovers cleared, puzzles generated and files replaced.
int runGenerate(std::span<const std::string> args, Console& console) {
    const CommandStart start = startCommand(kGenerate, args, console);
    if (start.exitStatus) return *start.exitStatus;
    const ParsedArguments& parsed = start.arguments;
    RunSettings run;
    std::vector<Target> targets;
    std::string problem = readTargets(parsed, targets);
    // Read only when the targets are in order, so the first problem found is the one reported.
    if (problem.empty()) problem = readRunSettings(parsed, console, run);
    if (!problem.empty()) return usageError(console, kGenerate.name, problem);

    if (const std::string error = checkOutputs(parsed, targets); !error.empty()) {
        console.err << "gridforge generate: " << error << "\n";
        return kExitProblem;
    }
    // Held until every file is written, so that two runs never mix their files.
    const DirectoryLock lock(directoryOf(targets.front().path));
    // One lock is enough because all targets lie in one directory. front() has an element, as
    // readTargets either returned a message or added a target.
    if (const std::string refused = lock.problem(); !refused.empty()) {
        console.err << "gridforge generate: " << refused << "\n";
        return kExitProblem;
    }
    // Done only under the lock, since otherwise the temporary files found here could belong to a
    // run still at work. The old files kept aside are remembered until the new ones are in place.
    const std::vector<KeptAside> keptAside = clearLeftovers(pathsOf(targets), console.err);
    // Flushed before the generation starts, so that a chosen seed is already visible during a long
    // run or after an interrupted one.
    if (run.randomSeed) console.out << "seed " << run.seed << "\n" << std::flush;
    // Every level is generated before any file is written, and the files are
    // written together, so a failure leaves the old set rather than a mixed one.
    std::vector<std::vector<std::uint8_t>> contents;
    std::vector<std::size_t> counts;
    for (const Target& target : targets) {
        // The records live for one pass only; what stays in memory for each level is its encoded
        // bytes and its count.
        const auto records = generateWithProgress(run, target.level, console);
        counts.push_back(records.size());
        contents.push_back(encodeGenerated(run.forLevel(target.level), records));
    }
    std::vector<FileToWrite> files;
    for (std::size_t i = 0; i < targets.size(); ++i)
        files.push_back({targets[i].path, contents[i]});
    // An interrupt during the renames ends the program only once the
    // message says where each file stands.
    std::string notWritten;
    whileInterruptsHeld([&] {
        notWritten = writeFilesTogether(files);
        if (!notWritten.empty())
            console.err << "gridforge generate: " << notWritten << "\n" << std::flush;
    });
    // Leaving here skips removeKeptAside, so old files that an earlier run kept aside survive a
    // failed write.
    if (!notWritten.empty()) return kExitProblem;
    removeKeptAside(keptAside, console.err);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        console.out << "wrote " << targets[i].path.string() << ": " << counts[i] << " "
                    << levelName(targets[i].level) << " puzzles\n";
    }
    return kExitOk;
}

}  // namespace gridforge
