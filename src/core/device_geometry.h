// Points, sizes and rectangles in device pixels, as both front ends hand them
// to their platform.
#pragma once

#include <cstdint>

namespace core {

struct DevicePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend bool operator==(const DevicePoint&, const DevicePoint&) = default;
};

struct DeviceSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
    friend bool operator==(const DeviceSize&, const DeviceSize&) = default;
};

// Left and top edge, width and height.
struct DeviceRect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
};

}  // namespace core
