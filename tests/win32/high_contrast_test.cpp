// The Windows game window in the system's high-contrast mode.  Wine does not
// let a program switch the mode (SPI_SETHIGHCONTRAST fails there), so the
// test hands the window a scheme through the entry point the system's
// notifications use, then lets a WM_SYSCOLORCHANGE read Wine's setting (off)
// again: the board shows the high-contrast picture and the window's
// background and info text the scheme, and afterwards every pixel is back.
#include <gtest/gtest.h>

#include <vector>

#include "board/board_picture.h"
#include "game_window.h"
#include "modal_watch.h"
#include "support/temp_directory.h"
#include "win32/board_renderer.h"
#include "win32/dib_section.h"
#include "win32/fonts.h"

namespace win32test {
namespace {

// Windows' High Contrast Black: window, window text, highlight, highlight text.
const board::SystemColours kBlackScheme{{0, 0, 0}, {255, 255, 255}, {26, 235, 255}, {0, 0, 0}};

std::vector<std::uint32_t> shownPixels(const win32::BoardCanvas& canvas) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < canvas.imageHeight(); ++y) {
        for (int x = 0; x < canvas.imageWidth(); ++x) pixels.push_back(canvas.pixel(x, y));
    }
    return pixels;
}

// The picture painted apart, on an image of the canvas's size, in the game's digit font.
std::vector<std::uint32_t> paintedApart(const board::BoardPicture& picture, int width, int height) {
    win32::DibSection image = win32::createDibSection(width, height, 32);
    const win32::MemoryDc dc(CreateCompatibleDC(nullptr));
    const HGDIOBJ original = SelectObject(dc.get(), image.bitmap.get());
    const win32::FontHandle font = win32::createDigitFont(win32::displayDpi().y);
    win32::renderBoardPicture(dc.get(), picture, font.get());
    GdiFlush();
    const auto* bits = static_cast<const std::uint32_t*>(image.bits);
    std::vector<std::uint32_t> pixels(bits, bits + static_cast<std::size_t>(width) * height);
    for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFFu;
    SelectObject(dc.get(), original);
    return pixels;
}

// What the window answers a static control asking for its colours.
struct StaticColours {
    COLORREF text, background, brush;
};
StaticColours staticColours(HWND window, HWND control) {
    const win32::MemoryDc dc(CreateCompatibleDC(nullptr));
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(window, WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc.get()),
                                                             reinterpret_cast<LPARAM>(control)));
    LOGBRUSH fill{};
    GetObjectW(brush, sizeof fill, &fill);
    return {GetTextColor(dc.get()), GetBkColor(dc.get()), fill.lbColor};
}

// The colour WM_ERASEBKGND leaves on the window's background.
COLORREF erasedBackground(HWND window) {
    win32::DibSection image = win32::createDibSection(8, 8, 32);
    const win32::MemoryDc dc(CreateCompatibleDC(nullptr));
    const HGDIOBJ original = SelectObject(dc.get(), image.bitmap.get());
    SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.get()), 0);
    const COLORREF colour = GetPixel(dc.get(), 4, 4);
    SelectObject(dc.get(), original);
    return colour;
}

TEST(HighContrast, BoardAndWindowTakeTheSchemeAndGiveEveryPixelBack) {
    MessageBoxes boxes;
    TempDirectory temp;
    writeLibrary(temp.path(), 1, {30});
    GameWindow game(text::LanguageEdition::English, temp.path());
    game.click(2);
    game.type(L'5');  // a digit of the player's beside the givens
    const win32::BoardCanvas& canvas = game.main().canvas();
    const HWND window = game.main().window();
    const HWND infoText = game.main().controls().infoText;
    const std::vector<std::uint32_t> before = shownPixels(canvas);
    const StaticColours staticBefore = staticColours(window, infoText);
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    EXPECT_EQ(staticBefore.background, white);
    EXPECT_EQ(erasedBackground(window), white);

    game.main().showHighContrast(kBlackScheme);
    pumpMessages();
    const board::BoardPicture picture =
        board::boardPicture(game.state(), canvas.imageWidth(), canvas.imageHeight(), kBlackScheme);
    EXPECT_EQ(shownPixels(canvas),
              paintedApart(picture, canvas.imageWidth(), canvas.imageHeight()));
    EXPECT_TRUE(game.cellShows(2, kBlackScheme.highlight));  // the selection
    EXPECT_TRUE(game.cellShows(1, kBlackScheme.window));     // a given
    const StaticColours staticOn = staticColours(window, infoText);
    EXPECT_EQ(staticOn.text, white);
    EXPECT_EQ(staticOn.background, black);
    EXPECT_EQ(staticOn.brush, black);
    EXPECT_EQ(erasedBackground(window), black);

    // A digit typed now is painted in high contrast too.
    game.type(L'6');
    EXPECT_EQ(shownPixels(canvas),
              paintedApart(board::boardPicture(game.state(), canvas.imageWidth(),
                                               canvas.imageHeight(), kBlackScheme),
                           canvas.imageWidth(), canvas.imageHeight()));
    game.type(L'5');

    // The system says high contrast is off (as Wine always does).
    SendMessageW(window, WM_SYSCOLORCHANGE, 0, 0);
    pumpMessages();
    EXPECT_EQ(shownPixels(canvas), before);
    const StaticColours staticAfter = staticColours(window, infoText);
    EXPECT_EQ(staticAfter.text, staticBefore.text);
    EXPECT_EQ(staticAfter.background, white);
    EXPECT_EQ(erasedBackground(window), white);
    EXPECT_TRUE(boxes.seen().empty());
}

}  // namespace
}  // namespace win32test
