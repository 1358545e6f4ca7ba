// Uniform draws from a 64-bit Mersenne Twister, mapped to a range by an explicit
// method so that a seed gives the same numbers with every compiler and library.
#include "core/random_source.h"

#include <cassert>

namespace core {
namespace {

using detail::multiplyByHalves;
using detail::multiplyWide;
using detail::WideProduct;

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
static_assert(multiplyByHalves(kAllOnes, kAllOnes).high == kAllOnes - 1);
static_assert(multiplyByHalves(kAllOnes, kAllOnes).low == 1);
static_assert(multiplyByHalves(std::uint64_t{1} << 32, std::uint64_t{1} << 32).high == 1);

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

std::int64_t RandomSource::belowFrom(WideProduct product, std::uint64_t range) {
    assert(range >= 1);
    const std::uint64_t biased = (0 - range) % range;  // 2^64 mod n
    while (product.low < biased) product = multiplyWide(engine_(), range);
    return static_cast<std::int64_t>(product.high);
}

}  // namespace core
