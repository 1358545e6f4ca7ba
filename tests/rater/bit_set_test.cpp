// The bit-set helpers: counts, lowest elements and the elements in order.
#include "rater/bit_set.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BitSet, CountsAndListsElementsLowestFirst) {
    struct Case {
        int set;
        std::vector<int> elements;
    };
    // Element n is bit n, counted from 0. The last set is 512 + 32 + 4, so it lists 2, 5 and 9.
    const Case cases[] = {
        {0, {}},
        {1, {0}},
        {0b10, {1}},
        {1022, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {1023, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {0b10'0010'0100, {2, 5, 9}},
    };
    for (const Case& c : cases) {
        // Checked first and fatally, so that no helper is called with a set at or above the limit.
        ASSERT_LT(c.set, rater::kSmallSetLimit);
        std::vector<int> listed;
        for (const int element : rater::elementsOf(c.set)) listed.push_back(element);
        EXPECT_EQ(listed, c.elements) << c.set;
        EXPECT_EQ(rater::countBits(c.set), static_cast<int>(c.elements.size())) << c.set;
        // An empty set has no lowest element, so it is not asked for one.
        if (!c.elements.empty()) {
            EXPECT_EQ(rater::lowestElement(c.set), c.elements.front()) << c.set;
        }
    }
}

}  // namespace
