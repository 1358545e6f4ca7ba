// Font choices for the board's digits and the About dialog's title.
#include "qt/app_fonts.h"

#include <QFontDatabase>

#include "board/board_picture.h"
#include "layout/about_layout.h"

namespace qt {

QFont makeDigitFont() {
    const auto points = static_cast<int>(board::kDigitFontPoints);
    const QString face = QString::fromLatin1(board::kDigitFontFace);
    if (QFontDatabase::hasFamily(face)) return QFont(face, points, QFont::Normal);
    // Arial Black is a black weight sans serif.  A plain Linux install has no
    // black sans; DejaVu Sans Bold (fonts-dejavu-core) is the heaviest sans face
    // it does have and comes closest in weight and width.
    return QFont(QStringLiteral("DejaVu Sans"), points, QFont::Bold);
}

QFont makeAboutTitleFont() {
    // QFont::Bold is weight 700.
    return QFont(QString::fromLatin1(layout::kAboutTitleFontFace),
                 static_cast<int>(layout::kAboutTitlePoints), QFont::Bold);
}

}  // namespace qt
