// Small bit-set helpers of the rater: one-digit masks and the fixed lists of
// n-element subsets of nine positions that the subset and fish searches walk.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rater/bit_set.h"
#include "rater/grid_tables.h"

namespace rater {

inline constexpr int kMinDigit = 1;
inline constexpr int kMaxDigit = 9;

inline constexpr bool isDigit(int value) {
    return value >= kMinDigit && value <= kMaxDigit;
}

// The one-digit mask of d; 0 for anything outside 1..9, so that no caller can
// shift out of range.
inline constexpr DigitMask digitBit(int d) {
    return isDigit(d) ? static_cast<DigitMask>(1 << d) : DigitMask{0};
}

// digitBit of every byte value: the placed digit of a cell turned into its
// mask by one load.  The range test of digitBit, run for every cell of every
// unit, took a tenth of the ladder's time in the hidden subset scan.
inline constexpr auto kDigitBitOfByte = [] {
    std::array<DigitMask, 256> bits{};
    for (int value = 0; value < 256; ++value) bits[value] = digitBit(value);
    return bits;
}();

inline constexpr DigitMask digitBitOf(std::uint8_t placed) {
    return kDigitBitOfByte[placed];
}

// Any integer cut down to the nine digit bits.
inline constexpr DigitMask toDigitMask(int bits) {
    return static_cast<DigitMask>(bits & kAllDigits);
}

// Every 9-bit mask m in 1..511 with exactly n bits set, ascending - the order in
// which subsets of positions, digits or base lines are tried.
struct SubsetMasks {
    static constexpr int kMaxCount = 126;  // 9 choose 4, the largest row of the table
    std::array<std::array<std::uint16_t, kMaxCount>, kUnitSize + 1> masks;
    std::array<int, kUnitSize + 1> count;
};

constexpr SubsetMasks makeSubsetMasks() {
    constexpr int kNineBits = 512;
    SubsetMasks table{};
    for (int m = 1; m < kNineBits; ++m) {
        const int size = countBits(m);
        table.masks[size][table.count[size]++] = static_cast<std::uint16_t>(m);
    }
    return table;
}

inline constexpr SubsetMasks kSubsetMasks = makeSubsetMasks();

// The n-element masks in ascending order; empty for n outside 1..9.
inline std::span<const std::uint16_t> masksOfSize(int n) {
    if (n < 1 || n > kUnitSize) return {};
    return {kSubsetMasks.masks[n].data(), static_cast<std::size_t>(kSubsetMasks.count[n])};
}

}  // namespace rater
