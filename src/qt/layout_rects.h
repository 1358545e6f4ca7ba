// The layout's logical rectangles as Qt geometry.  Qt's logical coordinates are
// the layout's logical units: Qt itself scales them to the display.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "layout/logical_units.h"

namespace qt {

inline QRect toQRect(const layout::LogicalRect& at) {
    return {static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.width),
            static_cast<int>(at.height)};
}

inline QSize sizeOf(const layout::LogicalRect& at) {
    return toQRect(at).size();
}

inline QSize sizeOf(const layout::LogicalSize& size) {
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

inline QPoint topLeftOf(const layout::LogicalRect& at) {
    return toQRect(at).topLeft();
}

}  // namespace qt
