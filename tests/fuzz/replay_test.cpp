// Replays every committed corpus and regression input of one fuzz target, so
// the ordinary and sanitizer builds keep checking what fuzzing once found.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "fuzz_target.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Named after the target, so that every replay test has its own name in CTest.
TEST(FuzzReplay, SUDOKU_FUZZ_TARGET) {
    const fs::path data = SUDOKU_FUZZ_DATA_DIR;
    const auto seeds = inputsIn(data / "corpus" / fuzz::kTargetName);
    ASSERT_FALSE(seeds.empty()) << "no seed corpus for " << fuzz::kTargetName;

    auto inputs = seeds;
    const auto regressions = inputsIn(data / "regressions" / fuzz::kTargetName);
    inputs.insert(inputs.end(), regressions.begin(), regressions.end());
    for (const fs::path& file : inputs) {
        // A broken expectation aborts the test, so name the input first.
        std::cout << "replaying " << file.filename().string() << std::endl;
        fuzz::runOneInput(contentsOf(file));
    }
}

}  // namespace
