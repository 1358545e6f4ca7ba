// GameWindow: building the window in-process and acting on it.
#include "game_window.h"

#include <fstream>
#include <vector>

#include "artwork/artwork.h"
#include "board/board_geometry.h"
#include "game/start_up.h"
#include "support/puzzle_fixture.h"

namespace win32test {
namespace {

// Taking the scale from the image's width makes clicks and pixel counts follow the resolution the
// canvas was built at.
double uiScaleOf(const win32::BoardCanvas& canvas) {
    return board::uiScaleFor(canvas.imageWidth());
}

// Packs as 0x00RRGGBB, the order of the canvas's pixels, not COLORREF's 0x00BBGGRR: {26, 235, 255}
// becomes 0x1AEBFF.
std::uint32_t packed(board::Rgb colour) {
    return static_cast<std::uint32_t>(colour.red) << 16 |
           static_cast<std::uint32_t>(colour.green) << 8 | colour.blue;
}

}  // namespace

GameWindow::GameWindow(text::LanguageEdition edition, const std::filesystem::path& folder) {
    const library::PuzzleLocations where{folder, folder / "fallback"};
    window_ = std::make_unique<win32::MainWindow>(win32::MainWindowSetup{
        text::textCatalogue(edition), edition, random_, where, artwork::logoPng()});
    // A missing library raises its message box here, inside the constructor, so the libraries must
    // be written and a MessageBoxes watcher in place before a GameWindow is built.
    game::startGame(window_->game());
    pumpMessages();
}

void GameWindow::click(core::CellIndex cell) {
    const double scale = uiScaleOf(window_->canvas());
    const auto x = static_cast<int>(board::scaled(board::cellLeft(cell) + 20, scale));
    const auto y = static_cast<int>(board::scaled(board::cellTop(cell) + 20, scale));
    PostMessageW(canvas(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(canvas(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    pumpMessages();
}

void GameWindow::type(wchar_t character) {
    // GetFocus sees only the calling thread's focus, which works because the window lives in the
    // test's thread.
    PostMessageW(GetFocus(), WM_CHAR, character, 0);
    pumpMessages();
}

void GameWindow::key(int virtualKey) {
    PostMessageW(GetFocus(), WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 0);
    // Nothing is pumped between the two posts, so both go to the same control even if the key
    // moves the focus.
    PostMessageW(GetFocus(), WM_KEYUP, static_cast<WPARAM>(virtualKey), 0);
    pumpMessages();
}

void GameWindow::press(HWND control) {
    // Sent, not posted: a modal box opened by the command runs inside this call, so something must
    // close it before press can return.
    SendMessageW(control, BM_CLICK, 0, 0);
    pumpMessages();
}

int GameWindow::pixelsOf(core::CellIndex cell, board::Rgb colour) const {
    const win32::BoardCanvas& image = window_->canvas();
    const double scale = uiScaleOf(image);
    const auto left = board::scaled(board::cellLeft(cell), scale);
    const auto top = board::scaled(board::cellTop(cell), scale);
    // The far edge is scaled from its own unscaled position, so a cell ends exactly where that
    // edge is rounded to; the loops leave it out.
    const auto right = board::scaled(board::cellLeft(cell) + board::kCellUnits, scale);
    const auto bottom = board::scaled(board::cellTop(cell) + board::kCellUnits, scale);
    int count = 0;
    for (auto y = top; y < bottom; ++y) {
        for (auto x = left; x < right; ++x) {
            if (image.pixel(static_cast<int>(x), static_cast<int>(y)) == packed(colour)) ++count;
        }
    }
    return count;
}

bool GameWindow::cellShows(core::CellIndex cell, board::Rgb background) const {
    const double side = board::kCellUnits * uiScaleOf(window_->canvas());
    // Only exact colour matches count, so the digit's pixels are lost; half the area leaves room
    // for them. A side of 40 needs more than 800.
    return pixelsOf(cell, background) > side * side / 2;
}

void writeLibrary(const std::filesystem::path& folder, int level,
                  std::initializer_list<std::uint8_t> tags) {
    std::vector<library::PuzzleRecord> records;
    for (const std::uint8_t tag : tags) records.push_back(fixture::record(tag, 8));
    const auto bytes = library::encodeLibrary(static_cast<std::uint8_t>(level), records);
    // Binary mode keeps Windows from turning each 0x0A byte into two. The folder must already
    // exist, as the stream creates only the file.
    std::ofstream out(folder / library::puzzleFileName(level), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

int displayDpiX() {
    return win32::displayDpi().x;
}

}  // namespace win32test
