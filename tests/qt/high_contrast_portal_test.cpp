// The game window on a private session bus beside a stand-in settings portal
// (fake_settings_portal.py): the board follows the desktop's high-contrast
// keys as the portal answers them and as they change, in the fallback scheme
// and in a high-contrast palette, and comes back pixel for pixel when they go
// off.  Run through ctest, which starts the portal around this program.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QLabel>
#include <QProcess>
#include <cmath>

#include "board/board_picture.h"
#include "qt/app_fonts.h"
#include "qt/board_canvas.h"
#include "qt/board_renderer.h"
#include "qt/high_contrast_window.h"
#include "ui_support.h"

namespace {

// Changes a key in the stand-in portal, which then signals the change.  The
// call goes through dbus-send, so that this process uses no D-Bus type the
// game would not have used itself by then.
void setPortal(const char* group, const char* key, const QString& typedValue) {
    QProcess send;
    send.start(
        QStringLiteral("dbus-send"),
        {QStringLiteral("--session"), QStringLiteral("--print-reply"),
         QStringLiteral("--dest=org.freedesktop.portal.Desktop"),
         QStringLiteral("/org/freedesktop/portal/desktop"),
         QStringLiteral("org.sudoku.test.PortalControl.Set"),
         QStringLiteral("string:") + QLatin1String(group),
         QStringLiteral("string:") + QLatin1String(key), QStringLiteral("variant:") + typedValue});
    ASSERT_TRUE(send.waitForFinished(10000));
    ASSERT_EQ(send.exitCode(), 0) << "no stand-in portal: "
                                  << send.readAllStandardError().toStdString();
}
void setContrast(unsigned value) {
    setPortal("org.freedesktop.appearance", "contrast", QStringLiteral("uint32:%1").arg(value));
}
void setGnomeHighContrast(bool on) {
    setPortal("org.gnome.desktop.a11y.interface", "high-contrast",
              on ? QStringLiteral("boolean:true") : QStringLiteral("boolean:false"));
}

class HighContrastPortal : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run me through ctest";
        fixture::writeLibrary(programDir, core::kEasy, {27});
    }

    void start() {
        window = startTestWindow(text::LanguageEdition::English, random, programDir, fallbackDir);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    qt::BoardCanvas& canvas() const { return *window->controls().boardCanvas; }

    // The board as the window's canvas should show the game's state now.
    QImage expectedBoard(const std::optional<board::SystemColours>& colours) const {
        QImage image = qt::boardImage(std::lround(96 * canvas().devicePixelRatioF()));
        const board::BoardPicture picture =
            board::boardPicture(window->game().state, image.width(), image.height(), colours);
        EXPECT_TRUE(qt::renderBoardPicture(image, picture, qt::makeDigitFont()));
        return image;
    }
    // Waits for the portal's answer or signal to reach the board, then checks
    // that the screen shows the same.
    void expectBoard(const std::optional<board::SystemColours>& colours) {
        const QImage expected = expectedBoard(colours);
        EXPECT_TRUE(QTest::qWaitFor([&] { return canvas().image() == expected; }, 5000))
            << (colours ? "high contrast" : "the board's own colours");
        EXPECT_EQ(canvas().grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
    }
    QColor windowBackgroundShown() const {
        return window->grab().toImage().pixelColor(10, 10);  // left of the board
    }

    TempDirectory programDir, fallbackDir;
    core::RandomSource random{2024};
    ModalCloser modals;
    std::unique_ptr<qt::MainWindow> window;
};

// With the style's own palette the board takes the fallback scheme; each of
// the two keys turns it on, and off again restores every pixel.
TEST_F(HighContrastPortal, BoardFollowsBothKeysLive) {
    setContrast(1);
    setGnomeHighContrast(false);
    start();
    expectBoard(qt::kFallbackHighContrast);
    // A move while high contrast is on is painted in it too.
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, QPoint(62, 22));  // cell 2
    QTest::keyClick(&canvas(), '7');
    ASSERT_EQ(window->game().state.values[2], 7);
    expectBoard(qt::kFallbackHighContrast);

    setContrast(0);
    expectBoard(std::nullopt);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white));
    setGnomeHighContrast(true);
    expectBoard(qt::kFallbackHighContrast);
    setGnomeHighContrast(false);
    expectBoard(std::nullopt);
}

// A theme's palette made of the four colours the board takes from it.
QPalette themedPalette(QPalette palette, const board::SystemColours& colours) {
    palette.setColor(QPalette::Window, qt::toQColor(colours.window));
    palette.setColor(QPalette::WindowText, qt::toQColor(colours.windowText));
    palette.setColor(QPalette::Highlight, qt::toQColor(colours.highlight));
    palette.setColor(QPalette::HighlightedText, qt::toQColor(colours.highlightText));
    return palette;
}

// A desktop theme's high-contrast palette: the board, the window's background
// and its text take its colours, follow the theme's next palette, and give
// them back when contrast goes off.
TEST_F(HighContrastPortal, BoardAndWindowTakeTheDesktopsPalette) {
    const QPalette before = QApplication::palette();
    const board::SystemColours dark{{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {0, 0, 0}};
    QApplication::setPalette(themedPalette(before, dark));

    setContrast(1);
    start();
    expectBoard(dark);
    EXPECT_EQ(windowBackgroundShown(), QColor(Qt::black));
    EXPECT_EQ(window->controls().infoText->palette().color(QPalette::WindowText),
              QColor(Qt::white));

    // The desktop changes its scheme while high contrast stays on.
    const board::SystemColours light{{255, 255, 255}, {0, 0, 0}, {0, 0, 160}, {255, 255, 255}};
    QApplication::setPalette(themedPalette(before, light));
    expectBoard(light);

    setContrast(0);
    expectBoard(std::nullopt);
    EXPECT_EQ(windowBackgroundShown(), QColor(Qt::white));
    QApplication::setPalette(before);
}

}  // namespace
