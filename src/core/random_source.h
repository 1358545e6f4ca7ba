// The pseudo-random source behind every random choice: dealing a record,
// picking a hint cell, filling a random solution grid.
#pragma once

#include <cstdint>
#include <random>

namespace core {

// A seedable generator with uniform draws over 0..n-1.  The game makes one per
// run from the system's entropy; tests and the generator seed their own so that
// a run can be repeated.
class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

    // Seeded once from the operating system's entropy source.
    static RandomSource fromEntropy();

    // A draw uniformly distributed over 0..n-1; n must be at least 1.  The
    // mapping from the engine's words is the project's own, so a seed draws the
    // same numbers on every platform.
    std::int64_t below(std::int64_t n);

  private:
    std::mt19937_64 engine_;
};

}  // namespace core
