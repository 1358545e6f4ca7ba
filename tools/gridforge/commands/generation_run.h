// What generate and minimal share: the options of a run and generating one
// level with a progress line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/console.h"
#include "core/level.h"
#include "engine/generator.h"
#include "library/puzzle_record.h"

namespace gridforge {

// What both generating commands read from their options.
struct RunSettings {
    int count = 0;
    std::uint64_t seed = 0;
    bool randomSeed = false;
    int jobs = 1;
    bool symmetric = false;
    bool showProgress = false;

    // What the generator is asked for one level (or core::kUnrated).
    GenerateSettings forLevel(core::Level level) const {
        return {level, count, seed, jobs, symmetric};
    }
};

// The shared options; an error message when one of them is unusable.
std::string readRunSettings(const ParsedArguments& parsed, const Console& console,
                            RunSettings& settings);

// The puzzles of one level (or unrated ones), with a progress line on a
// terminal unless asked not to.
std::vector<library::PuzzleRecord> generateWithProgress(const RunSettings& run, core::Level level,
                                                        Console& console);

}  // namespace gridforge
