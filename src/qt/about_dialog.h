// The About dialog: logo, title, company, credits and the build tool.
#pragma once

#include <QSize>
#include <cstdint>
#include <span>
#include <string>

#include "core/device_geometry.h"

class QWidget;

namespace qt {

// Shows the modal About dialog centred over owner and returns once it is
// closed (Escape, Return, the close box or the Close button).  The owner is
// disabled while it is open, then enabled and made active again.  An empty or
// undecodable logo leaves the dialog without an image; edition 0 gives the
// English labels, any other value the Dutch ones.
void showAboutDialog(QWidget* owner, const std::string& title, std::span<const std::uint8_t> logo,
                     int edition);

// Where a dialog of the given client size lands over owner, in device pixels:
// centredOver on the outer rectangles of both in device pixels.
core::DevicePoint aboutPositionOver(const QWidget& owner, QSize dialogClient);

}  // namespace qt
