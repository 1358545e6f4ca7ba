// The fonts the program chooses itself.
#pragma once

#include <QFont>

namespace qt {

// digitFont: "Arial Black" 16 pt where it is installed, else the heaviest
// comparable face there is.  Point sizes follow the display's resolution.
QFont makeDigitFont();

// The About dialog's title font: "Segoe UI" 12 pt bold (the platform matches
// another face where it is missing).
QFont makeAboutTitleFont();

}  // namespace qt
