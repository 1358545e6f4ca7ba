// Fills a library: candidates are made in parallel, each from its own seeded
// stream, and accepted strictly in candidate-number order, so the result does
// not depend on the number of threads.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/digger.h"
#include "library/puzzle_record.h"

namespace gridforge {

struct GenerateSettings {
    core::Level level = core::kUnrated;  // 1..4, or kUnrated for unrated minimal puzzles
    int count = 0;                       // puzzles wanted
    std::uint64_t seed = 0;
    int jobs = 1;  // threads; below 1 counts as 1
    bool symmetric = false;
};

struct Progress {
    int done = 0;                  // puzzles accepted so far
    int total = 0;                 // puzzles wanted
    std::uint64_t candidates = 0;  // candidates decided so far
    double seconds = 0;            // since the start
};

using ProgressCallback = std::function<void(const Progress&)>;

// The first `count` distinct accepted candidates of the stream, in candidate
// order (two puzzles are the same when their givens are).  onProgress, when
// set, is called now and then from one thread at a time, and once at the end.
std::vector<library::PuzzleRecord> generatePuzzles(const GenerateSettings& settings,
                                                   const ProgressCallback& onProgress = {});

// The library file of a run's puzzles: the settings' level, and the low 32
// bits of their seed, in its header.
std::vector<std::uint8_t> encodeGenerated(const GenerateSettings& settings,
                                          std::span<const library::PuzzleRecord> records);

}  // namespace gridforge
