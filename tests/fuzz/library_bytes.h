// The library file layout read straight from a fuzz input's bytes, written
// independently of the reader, so the targets can judge its answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/level.h"
#include "library/puzzle_record.h"

namespace fuzz {

using Bytes = std::span<const std::uint8_t>;

inline constexpr std::size_t kVersionOffset = 4;
inline constexpr std::size_t kLevelOffset = 5;
inline constexpr std::size_t kRecordSizeOffset = 6;
inline constexpr std::size_t kCountOffset = 8;

// Byte `offset` of the file, 0 beyond its end (as the reader's short reads are).
inline std::uint32_t byteAt(Bytes bytes, std::size_t offset) {
    return offset < bytes.size() ? bytes[offset] : 0U;
}

inline std::uint32_t littleEndian(Bytes bytes, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value |= byteAt(bytes, offset + i) << (8 * i);
    return value;
}

// The header rules: magic, format version, a level, the record size.
inline bool headerIsValid(Bytes bytes) {
    const auto level = static_cast<core::Level>(byteAt(bytes, kLevelOffset));
    return static_cast<std::int32_t>(littleEndian(bytes, 0, 4)) == library::kMagic &&
           byteAt(bytes, kVersionOffset) == library::kFormatVersion && core::isLevel(level) &&
           static_cast<std::int16_t>(littleEndian(bytes, kRecordSizeOffset, 2)) ==
               library::kRecordSize;
}

// The record count the header claims, negative ones included.
inline std::int64_t claimedRecordCount(Bytes bytes) {
    return static_cast<std::int32_t>(littleEndian(bytes, kCountOffset, 4));
}

inline std::int64_t recordOffset(std::int64_t index) {
    return library::kHeaderSize + index * library::kRecordSize;
}

// How many whole records follow the header.
inline std::int64_t wholeRecords(Bytes bytes) {
    const auto size = static_cast<std::int64_t>(bytes.size());
    return size < library::kHeaderSize ? 0 : (size - library::kHeaderSize) / library::kRecordSize;
}

}  // namespace fuzz
