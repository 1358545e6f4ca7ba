// Uniform draws from a 64-bit Mersenne Twister, mapped to a range by an explicit
// method so that a seed gives the same numbers with every compiler and library.
#include "core/random_source.h"

#include <cassert>

namespace core {
namespace {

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

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
static_assert(multiplyByHalves(kAllOnes, kAllOnes).high == kAllOnes - 1);
static_assert(multiplyByHalves(kAllOnes, kAllOnes).low == 1);
static_assert(multiplyByHalves(std::uint64_t{1} << 32, std::uint64_t{1} << 32).high == 1);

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

constexpr bool sameProduct(std::uint64_t a, std::uint64_t b) {
    const WideProduct wide = multiplyWide(a, b);
    const WideProduct halves = multiplyByHalves(a, b);
    return wide.high == halves.high && wide.low == halves.low;
}
static_assert(sameProduct(kAllOnes, kAllOnes));
static_assert(sameProduct(0x9E37'79B9'7F4A'7C15u, 9));
static_assert(sameProduct(0xFFFF'FFFF'0000'0001u, 0x1'0000'0001u));

}  // namespace

RandomSource RandomSource::fromEntropy() {
    std::random_device entropy;
    const std::uint64_t high = entropy();
    const std::uint64_t low = entropy();
    return RandomSource((high << 32) ^ low);
}

// Multiply-shift with rejection: the high word of word * n is a draw over 0..n-1;
// words whose low product word falls below 2^64 mod n would make some values
// likelier than others, so they are drawn again.
std::int64_t RandomSource::below(std::int64_t n) {
    assert(n >= 1);
    const auto range = static_cast<std::uint64_t>(n);
    WideProduct product = multiplyWide(engine_(), range);
    if (product.low < range) {
        const std::uint64_t biased = (0 - range) % range;  // 2^64 mod n
        while (product.low < biased) product = multiplyWide(engine_(), range);
    }
    return static_cast<std::int64_t>(product.high);
}

}  // namespace core
