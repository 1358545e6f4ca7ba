// The random source: reproducible under a seed, uniform, always in range.
#include <gtest/gtest.h>

#include <array>

#include "core/random_source.h"

namespace {

TEST(RandomSource, SameSeedGivesSameDraws) {
    core::RandomSource a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const auto x = a.below(1000);
        EXPECT_EQ(x, b.below(1000));
        differs = differs || x != c.below(1000);
    }
    EXPECT_TRUE(differs);
}

TEST(RandomSource, DrawsCoverTheWholeRangeAndNothingElse) {
    core::RandomSource random(7);
    std::array<int, 5> seen{};
    for (int i = 0; i < 5000; ++i) {
        const auto x = random.below(5);
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 5);
        ++seen[static_cast<std::size_t>(x)];
    }
    for (int count : seen) EXPECT_NEAR(count, 1000, 150);
    EXPECT_EQ(random.below(1), 0);
}

}  // namespace
