// The logical-to-device conversion shared by painting and hit-testing.
#include "board/board_geometry.h"

#include <cmath>

namespace board {

std::int64_t scaled(double v, double uiScale) {
    // std::round takes halves away from zero, which keeps neighbouring cells
    // edge to edge at every scale.
    return static_cast<std::int64_t>(std::round(v * uiScale));
}

double uiScaleFor(std::int64_t imageWidth) {
    return static_cast<double>(imageWidth) / static_cast<double>(kCanvasUnits);
}

}  // namespace board
