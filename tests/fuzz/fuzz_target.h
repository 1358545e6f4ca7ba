// The contract between a fuzz target and its two drivers: libFuzzer in the
// clang fuzz build, and the corpus replay test in the ordinary test suite.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace fuzz {

// Runs one input through the code under test.  Each target file defines it;
// a broken expectation aborts, which both drivers report as a finding.
void runOneInput(std::span<const std::uint8_t> input);

// The target's name: its corpus and regression folders carry it.
extern const char* const kTargetName;

[[noreturn]] inline void reportBroken(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: expectation broken: %s\n", file, line, what);
    std::abort();
}

}  // namespace fuzz

// An expectation that must hold for every input; aborts with its text otherwise.
#define FUZZ_EXPECT(condition) \
    ((condition) ? static_cast<void>(0) : ::fuzz::reportBroken(#condition, __FILE__, __LINE__))
