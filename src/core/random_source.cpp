// Uniform draws from a 64-bit Mersenne Twister.
#include "core/random_source.h"

#include <cassert>

namespace core {

RandomSource RandomSource::fromEntropy() {
    std::random_device entropy;
    const std::uint64_t high = entropy();
    const std::uint64_t low = entropy();
    return RandomSource((high << 32) ^ low);
}

std::int64_t RandomSource::below(std::int64_t n) {
    assert(n >= 1);
    // uniform_int_distribution rejects the biased tail, so every value is equally likely.
    std::uniform_int_distribution<std::int64_t> draw(0, n - 1);
    return draw(engine_);
}

}  // namespace core
