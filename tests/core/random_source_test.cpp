// The random source: reproducible under a seed, uniform, always in range.
#include "core/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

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

// The draws are pinned: a seed must give these numbers with every compiler and
// standard library, so that generated libraries are the same on every platform.
TEST(RandomSource, PinnedDrawsForAFixedSeed) {
    struct Case {
        std::int64_t n;
        std::vector<std::int64_t> draws;
    };
    const Case cases[] = {
        {6, {1, 3, 2, 4, 1, 4}},
        {81, {25, 53, 39, 61, 20, 56}},
        // About a quarter of the engine's words are rejected for this n; the
        // eighth draw comes from the ninth word.
        {(std::int64_t{1} << 62) + 1,
         {1464192490366950475, 3017690269062492930, 2234808493669460660, 3501183182887924027,
          1178791604703998868, 3190596254656245590, 1341160267253960871, 3520279779225127260}},
    };
    for (const Case& c : cases) {
        core::RandomSource random(2026);
        for (const std::int64_t expected : c.draws) EXPECT_EQ(random.below(c.n), expected) << c.n;
    }
}

}  // namespace
