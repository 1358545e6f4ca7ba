// The Qt front end's smaller parts: the key table, the program icon, the
// decoded logo as a Qt image, the digit font and the high-contrast colours
// taken from a palette.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QStyle>
#include <algorithm>

#include "artwork/artwork.h"
#include "qt/app_fonts.h"
#include "qt/artwork_images.h"
#include "qt/high_contrast_window.h"
#include "qt/qt_application.h"
#include "qt/qt_keys.h"

namespace {

// The arrows map to 37 to 40 in the order left, up, right, down. The result 0 means that a key has
// no code here, which holds even for digits and Space, although the board reacts to them.
TEST(QtKeys, OnlyTheBoardsKeysHaveVirtualKeyCodes) {
    const std::pair<int, int> cases[] = {
        {Qt::Key_Left, 37},   {Qt::Key_Up, 38},       {Qt::Key_Right, 39}, {Qt::Key_Down, 40},
        {Qt::Key_Delete, 46}, {Qt::Key_Backspace, 8}, {Qt::Key_5, 0},      {Qt::Key_Space, 0},
        {Qt::Key_Return, 0},  {Qt::Key_Home, 0},      {Qt::Key_Tab, 0},    {Qt::Key_Backtab, 0},
    };
    for (const auto& [qtKey, virtualKey] : cases) EXPECT_EQ(qt::virtualKeyOf(qtKey), virtualKey);
}

TEST(ArtworkImages, IconComesInEverySize) {
    const QIcon icon = qt::programIcon();
    QList<QSize> sizes = icon.availableSizes();
    // Sorted by width first, so that the comparison does not depend on the order in which the icon
    // lists its sizes.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    const QList<QSize> expected = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {256, 256}};
    EXPECT_EQ(sizes, expected);
}

TEST(ArtworkImages, DecodedPixelsBecomeTheSameQImagePixels) {
    // Two pixels in one row, four bytes each in the order red, green, blue, alpha: the first is
    // opaque, the second fully transparent.
    const artwork::RgbaImage decoded{2, 1, {10, 20, 30, 255, 200, 100, 50, 0}};
    const QImage image = qt::toQImage(decoded);
    ASSERT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(10, 20, 30, 255));
    // Only the alpha is compared, because an image format with premultiplied alpha cannot keep the
    // colour of a fully transparent pixel.
    EXPECT_EQ(image.pixelColor(1, 0).alpha(), 0);
    EXPECT_TRUE(qt::toQImage({}).isNull());
    EXPECT_EQ(qt::toQImage(artwork::decodePng(artwork::logoPng())).size(), QSize(256, 256));
}

TEST(DigitFont, SixteenPointsInAHeavyFace) {
    const QFont font = qt::makeDigitFont();
    EXPECT_EQ(font.pointSize(), 16);
    EXPECT_FALSE(font.italic());
    // QFont holds what was asked for, QFontInfo what the system really supplies. Where Arial Black
    // is not installed, the substitute must be at least bold.
    const QFontInfo matched(font);
    if (matched.family() != QStringLiteral("Arial Black")) {
        EXPECT_GE(matched.weight(), QFont::Bold) << matched.family().toStdString();
    }
}

// A theme's palette gives its four colours; the style's own everyday palette
// gives way to the fallback scheme.
TEST(HighContrastColours, ComeFromAThemesPaletteOnly) {
    const QPalette standard = QApplication::style()->standardPalette();
    // A palette equal to the style's standard one counts as no theme at all.
    EXPECT_EQ(qt::highContrastColours(standard, standard), qt::kFallbackHighContrast);

    // Begins as a copy of the standard palette, so the four roles set below are the only
    // differences.
    QPalette themed = standard;
    themed.setColor(QPalette::Window, QColor(0, 0, 0));
    themed.setColor(QPalette::WindowText, QColor(255, 255, 0));
    themed.setColor(QPalette::Highlight, QColor(0, 255, 255));
    themed.setColor(QPalette::HighlightedText, QColor(0, 0, 64));
    const board::SystemColours expected{{0, 0, 0}, {255, 255, 0}, {0, 255, 255}, {0, 0, 64}};
    EXPECT_EQ(qt::highContrastColours(themed, standard), expected);
}

}  // namespace
