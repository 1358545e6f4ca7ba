// The logo and the program icon, compiled into the program as PNG bytes.
#pragma once

#include <QIcon>
#include <cstdint>
#include <span>

namespace app {

// The 256 x 256 logo (8-bit RGB) that the About dialog shows.
std::span<const std::uint8_t> logoPng();

// The program icon in every size it is drawn at (16 to 256 pixels).
QIcon programIcon();

}  // namespace app
