// The About dialog: logo, title, company, credits and the build tool.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <span>
#include <string>

class QWidget;

namespace app {

// Shows the modal About dialog centred over owner and returns once it is
// closed (Escape, Return, the close box or the Close button).  The owner is
// disabled while it is open, then enabled and made active again.  An empty or
// undecodable logo leaves the dialog without an image; edition 0 gives the
// English labels, any other value the Dutch ones.
void showAboutDialog(QWidget* owner, const std::string& title, std::span<const std::uint8_t> logo,
                     int edition);

// The top left corner of a window centred over its owner, from the outer
// rectangles of both; a negative coordinate becomes 0.
QPoint centredOver(const QRect& ownerFrame, const QSize& dialogFrame);

}  // namespace app
