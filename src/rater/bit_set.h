// Named operations on the rater's small bit sets - digit masks (bit d = digit d)
// and position masks (bit k = position k) - built on <bit>.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace rater {

// The sets the rater counts have at most ten bits (0..9).
inline constexpr int kSmallSetLimit = 1 << 10;

// Element counts of every small set, worked out by std::popcount at compile
// time.  At run time std::popcount becomes a library call on x86-64 targets
// without the POPCNT instruction (the default), which made the ladder 1.6 times
// slower and the wing scans three times slower than one load from this table.
inline constexpr auto kSmallSetCounts = [] {
    std::array<std::uint8_t, kSmallSetLimit> counts{};
    for (unsigned set = 0; set < kSmallSetLimit; ++set) {
        counts[set] = static_cast<std::uint8_t>(std::popcount(set));
    }
    return counts;
}();

// The number of elements of a set of bits 0..9; higher bits are not counted.
constexpr int countBits(int set) {
    return kSmallSetCounts[static_cast<unsigned>(set) & (kSmallSetLimit - 1)];
}

// The lowest element (the index of the lowest set bit) of a non-empty set.
constexpr int lowestElement(int set) {
    return std::countr_zero(static_cast<unsigned>(set));
}

// The elements of a set, lowest first:  for (const int digit : elementsOf(mask))
class ElementsOf {
  public:
    constexpr explicit ElementsOf(int set) : set_(static_cast<unsigned>(set)) {}

    class Iterator {
      public:
        constexpr explicit Iterator(unsigned rest) : rest_(rest) {}
        constexpr int operator*() const { return std::countr_zero(rest_); }
        constexpr Iterator& operator++() {
            rest_ &= rest_ - 1;  // drops the lowest element
            return *this;
        }
        constexpr bool operator!=(const Iterator& other) const { return rest_ != other.rest_; }

      private:
        unsigned rest_;
    };

    constexpr Iterator begin() const { return Iterator(set_); }
    constexpr Iterator end() const { return Iterator(0); }

  private:
    unsigned set_;
};

constexpr ElementsOf elementsOf(int set) {
    return ElementsOf(set);
}

}  // namespace rater
