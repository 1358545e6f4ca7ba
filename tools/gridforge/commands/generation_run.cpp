// Reading the options both generating commands take, and generating one
// level with a progress line.
#include "commands/generation_run.h"

#include <algorithm>
#include <random>
#include <thread>

#include "cli/command_start.h"
#include "cli/options.h"
#include "cli/progress_line.h"
#include "cli/puzzle_text.h"
#include "engine/generator.h"

namespace gridforge {
namespace {

// Turns parsed options into the settings of a run and generates the puzzles of one level from
// them. readRunSettings calls the three small readers in turn; each fills its own part of the
// settings and returns an error message, empty when all went well. generateWithProgress then
// passes the settings to the generator and, if wanted, redraws a progress line as it reports back.
std::string readCount(const ParsedArguments& parsed, RunSettings& settings) {
    if (!parsed.has(kCountOption.name)) return "--count N is required";
    std::string problem;
    settings.count = static_cast<int>(numberOption(parsed, kCountOption, problem).value_or(0));
    return problem;
}

std::string readSeed(const ParsedArguments& parsed, RunSettings& settings) {
    std::string problem;
    // No seed has two causes: an unusable value, which sets problem, or an absent option, which
    // leads to a random seed.
    if (const auto seed = seedOption(parsed, kSeedOption, problem)) {
        settings.seed = *seed;
    } else if (problem.empty()) {
        std::random_device entropy;
        // Two 32-bit draws fill the high and low halves. The first must be widened before the
        // shift, as shifting a 32-bit value by 32 is undefined.
        settings.seed = std::uint64_t{entropy()} << 32 | entropy();
        settings.randomSeed = true;
    }
    return problem;
}

std::string readJobs(const ParsedArguments& parsed, RunSettings& settings) {
    // hardware_concurrency returns 0 when the number is unknown; at least one worker is needed.
    const auto processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string problem;
    settings.jobs =
        static_cast<int>(numberOption(parsed, kJobsOption, problem).value_or(processors));
    return problem;
}

}  // namespace

std::string readRunSettings(const ParsedArguments& parsed, const Console& console,
                            RunSettings& settings) {
    // The readers share one signature so that they can be looped over; the first problem ends the
    // loop and leaves the later settings untouched.
    for (auto* read : {readCount, readSeed, readJobs}) {
        if (std::string problem = read(parsed, settings); !problem.empty()) return problem;
    }
    settings.symmetric = parsed.has(kSymmetricOption.name);
    settings.showProgress = console.errIsTerminal && !parsed.has(kQuietOption.name);
    return {};
}

std::vector<library::PuzzleRecord> generateWithProgress(const RunSettings& run, core::Level level,
                                                        Console& console) {
    const std::string label = level == core::kUnrated ? "Minimal" : levelName(level);
    ProgressCallback onProgress;
    if (run.showProgress) {
        // Holds references to label and console, so it must not be called after this function has
        // returned.
        onProgress = [&](const Progress& progress) {
            // The carriage return goes back to the start of the line, and the four spaces wipe
            // what a slightly longer report left behind, as when 10:00 becomes 9:59.
            console.err << '\r' << progressLine(label, progress) << "    " << std::flush;
        };
    }
    auto records = generatePuzzles(run.forLevel(level), onProgress);
    // Ends the line that was redrawn in place, so later output starts on a fresh one.
    if (run.showProgress) console.err << '\n';
    return records;
}

}  // namespace gridforge
