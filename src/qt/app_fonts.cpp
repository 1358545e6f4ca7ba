// Font choices for the board's digits and the About dialog's title.
#include "qt/app_fonts.h"

#include <QFontDatabase>

namespace qt {
namespace {

constexpr int kDigitPoints = 16;
constexpr int kAboutTitlePoints = 12;

}  // namespace

QFont makeDigitFont() {
    if (QFontDatabase::hasFamily(QStringLiteral("Arial Black"))) {
        return QFont(QStringLiteral("Arial Black"), kDigitPoints, QFont::Normal);
    }
    // Arial Black is a black weight sans serif.  A plain Linux install has no
    // black sans; DejaVu Sans Bold (fonts-dejavu-core) is the heaviest sans face
    // it does have and comes closest in weight and width.
    return QFont(QStringLiteral("DejaVu Sans"), kDigitPoints, QFont::Bold);
}

QFont makeAboutTitleFont() {
    return QFont(QStringLiteral("Segoe UI"), kAboutTitlePoints, QFont::Bold);
}

}  // namespace qt
