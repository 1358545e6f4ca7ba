// The pseudo-random source behind every random choice: dealing a record,
// picking a hint cell, filling a random solution grid.
#pragma once

#include <cassert>
#include <cstdint>
#include <random>

namespace core {

namespace detail {

struct WideProduct {
    std::uint64_t high;
    std::uint64_t low;
};

// The full 128-bit product a * b, built from 32-bit halves so that no compiler
// extension is needed.
constexpr WideProduct multiplyByHalves(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kLow32 = 0xFFFF'FFFFu;
    const std::uint64_t lowLow = (a & kLow32) * (b & kLow32);
    const std::uint64_t lowHigh = (a & kLow32) * (b >> 32);
    const std::uint64_t highLow = (a >> 32) * (b & kLow32);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLow32) + (highLow & kLow32);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & kLow32)};
}

// The same product in one multiplication where the compiler has a 128-bit
// type (GCC and Clang, MinGW included): the solution filler draws eight
// numbers a cell, and the halves made Hard generation 2 % slower.
constexpr WideProduct multiplyWide(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
    __extension__ using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    return multiplyByHalves(a, b);
#endif
}

}  // namespace detail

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
    // same numbers on every platform: multiply-shift, the high word of
    // word * n.  Inline, as the generator draws thousands per puzzle; the rare
    // word that needs a look at the bias is handed to the out-of-line part.
    std::int64_t below(std::int64_t n) {
        assert(n >= 1);
        const auto range = static_cast<std::uint64_t>(n);
        const detail::WideProduct product = detail::multiplyWide(engine_(), range);
        if (product.low < range) return belowFrom(product, range);
        return static_cast<std::int64_t>(product.high);
    }

  private:
    // Finishes a draw whose low product word fell below range: words whose low
    // word falls below 2^64 mod n would make some values likelier than
    // others, so they are drawn again.
    std::int64_t belowFrom(detail::WideProduct product, std::uint64_t range);

    std::mt19937_64 engine_;
};

}  // namespace core
