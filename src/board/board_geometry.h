// Where everything on the board lies, in logical board units, and the one
// conversion of a logical coordinate into device pixels.
#pragma once

#include <cstdint>

#include "core/cell_index.h"
#include "core/device_geometry.h"

namespace board {

// The canvas is 364 x 364 logical units (1/96 inch).  The 81 cells of 40 units
// tile the square from 2 to 362 on both axes; cell (row r, column c) has its
// top left corner at (40c + 2, 40r + 2).  Thin lines cover the first unit after
// a cell border, thick lines one unit before a box border and two after it:
//
//   unit  0 1..3     42   82  121..123  162 ...  361..363
//         . ###  ...  |    |    ###      |   ...   ###
//         white thick thin thin thick   thin      thick (outer frame)
inline constexpr int kCanvasUnits = 364;
inline constexpr int kCellAreaOrigin = 2;
inline constexpr int kCellAreaUnits = 360;
inline constexpr int kCellUnits = 40;
inline constexpr int kBoxUnits = 120;
inline constexpr int kThinLineUnits = 1;
inline constexpr int kThickLineUnits = 3;
inline constexpr int kThickLineStart = 1;  // outer frame and box borders begin here
inline constexpr int kThickLineLength = 363;

// The top left corner of a cell, in logical units.
inline constexpr double cellLeft(core::CellIndex cell) {
    return static_cast<double>(kCellUnits * core::columnOf(cell) + kCellAreaOrigin);
}
inline constexpr double cellTop(core::CellIndex cell) {
    return static_cast<double>(kCellUnits * core::rowOf(cell) + kCellAreaOrigin);
}

// v logical units in device pixels at uiScale (device pixels per unit): the
// nearest whole pixel, an exact half rounded away from zero.
std::int64_t scaled(double v, double uiScale);

// A cell's 40-unit square in device pixels at uiScale: what a screen reader
// is told the cell covers.
inline core::DeviceRect cellDeviceRect(core::CellIndex cell, double uiScale) {
    const std::int64_t left = scaled(cellLeft(cell), uiScale);
    const std::int64_t top = scaled(cellTop(cell), uiScale);
    return {left, top, scaled(cellLeft(cell) + kCellUnits, uiScale) - left,
            scaled(cellTop(cell) + kCellUnits, uiScale) - top};
}

// uiScale for a canvas image of this width in device pixels: width / 364.
double uiScaleFor(std::int64_t imageWidth);

}  // namespace board
