// The grid as three band words, the layout of the exact solver and of the
// singles fill: band b (rows 3b..3b+2) is one 27-bit word, bit i = (row % 3) *
// 9 + column, so band b, bit i is cell 27 * b + i.  A set of cells is one word
// per band, and a row, column or box is a mask in a few operations.
#pragma once

#include <array>
#include <cstdint>

namespace gridforge::bands {

inline constexpr int kBands = 3;
inline constexpr int kBandCells = 27;
inline constexpr int kLineCells = 9;
inline constexpr std::uint32_t kNineBits = (1u << kLineCells) - 1;
inline constexpr std::uint32_t kColumnInBand = 1u | 1u << 9 | 1u << 18;  // column 0, three rows
inline constexpr std::uint32_t kBoxInBand = 7u | 7u << 9 | 7u << 18;     // box 0 of the band

// A set of cells: one word per band.
using BandCells = std::array<std::uint32_t, kBands>;

struct Tables {
    // Nine bits in three groups of three -> the groups holding any of them
    // (bit g for bits 3g..3g+2): the boxes a set of columns passes through,
    // the minirows of a row.
    std::array<std::uint8_t, 512> groupsOf{};
    // A set of the band's rows, or of its boxes (bit = row or box in band) -> their cells.
    std::array<std::uint32_t, 8> rowCells{};
    std::array<std::uint32_t, 8> boxCells{};
};

constexpr Tables makeTables() {
    Tables t;
    for (std::uint32_t bits = 0; bits < 512; ++bits) {
        for (int group = 0; group < 3; ++group) {
            if ((bits >> (3 * group) & 7) != 0)
                t.groupsOf[bits] |= static_cast<std::uint8_t>(1 << group);
        }
    }
    for (int set = 0; set < 8; ++set) {
        for (int k = 0; k < 3; ++k) {
            if ((set >> k & 1) == 0) continue;
            t.rowCells[set] |= kNineBits << (kLineCells * k);
            t.boxCells[set] |= kBoxInBand << (3 * k);
        }
    }
    return t;
}

inline constexpr Tables kTables = makeTables();

// The columns (bit = column) in which the word has any cell.
constexpr std::uint32_t columnsOf(std::uint32_t band) {
    return (band | band >> 9 | band >> 18) & kNineBits;
}

// The rows of a band (bit = row in band) in which the word has any cell.
constexpr std::uint32_t rowsOf(std::uint32_t band) {
    return static_cast<std::uint32_t>((band & kNineBits) != 0) |
           static_cast<std::uint32_t>((band >> 9 & kNineBits) != 0) << 1 |
           static_cast<std::uint32_t>((band >> 18) != 0) << 2;
}

// The boxes of a band (bit = box in band) in which the word has any cell.
constexpr std::uint32_t boxesOf(std::uint32_t band) {
    return kTables.groupsOf[columnsOf(band)];
}

constexpr std::uint32_t rowCells(std::uint32_t rows) {
    return kTables.rowCells[rows];
}
constexpr std::uint32_t boxCells(std::uint32_t boxes) {
    return kTables.boxCells[boxes];
}
// The cells of a set of columns (bit = column) in any one band.
constexpr std::uint32_t columnCells(std::uint32_t columns) {
    return columns * kColumnInBand;
}

}  // namespace gridforge::bands
