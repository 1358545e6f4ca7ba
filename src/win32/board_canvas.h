// boardCanvas: the focusable board child window.  It keeps the image of the
// last paint in device pixels and shows it on every redraw; it turns presses
// into cells, keys into virtual-key codes and characters, and hands them to
// the board input, which drives the game.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "board/board_input.h"
#include "board/board_speech.h"
#include "board/high_contrast_scheme.h"
#include "core/device_geometry.h"
#include "game/game.h"
#include "win32/gdi_handle.h"
#include "win32/window_class.h"

namespace win32 {

class BoardAccessible;

class BoardCanvas {
  public:
    // Creates the canvas as a child of parent at a device-pixel rectangle, with
    // a white image of its size; digits are drawn in digitFont (the device
    // context's default font when it is null).
    BoardCanvas(game::Game& game, HFONT digitFont, HWND parent, int controlId,
                const core::DeviceRect& place);
    ~BoardCanvas();
    BoardCanvas(const BoardCanvas&) = delete;
    BoardCanvas& operator=(const BoardCanvas&) = delete;

    HWND window() const { return window_; }

    // drawBoard: paints the game's state into the kept image, then shows it.
    void drawBoard();

    // The system's high-contrast colours to paint in from now on, or none for
    // the board's own; the board is drawn again at once.
    void setHighContrast(const std::optional<board::SystemColours>& colours);

    // The image of the last paint, read back pixel by pixel (0x00RRGGBB).
    std::uint32_t pixel(int x, int y) const;
    int imageWidth() const { return width_; }
    int imageHeight() const { return height_; }

    // What the accessibility interface reads: the state of the last paint,
    // its scale, the edition's texts and whether the canvas has the focus.
    const game::GameState& shownState() const { return announcer_.announced(); }
    double uiScale() const { return uiScale_; }
    const text::TextCatalogue& texts() const { return game_.texts; }
    bool hasFocus() const { return GetFocus() == window_; }

  private:
    friend LRESULT CALLBACK ownedWindowProc<BoardCanvas>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void pressAt(LPARAM position);
    // Every board event goes to the board input, which drives the game.
    void report(const board::BoardEvent& event);
    LRESULT accessibleObject(WPARAM flags, LPARAM objectId);
    void announce(const board::BoardAnnouncement& announcement) const;
    void releaseAccessible();

    game::Game& game_;
    HWND window_ = nullptr;
    HFONT digitFont_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    double uiScale_ = 1.0;  // of the last paint; hit-testing follows it
    std::optional<board::SystemColours> highContrast_;
    MemoryDc imageDc_;
    BitmapHandle image_;
    std::uint32_t* bits_ = nullptr;  // the image's pixels, top row first
    HGDIOBJ originalBitmap_ = nullptr;
    board::BoardAnnouncer announcer_;        // what a screen reader was last told
    BoardAccessible* accessible_ = nullptr;  // made at the first WM_GETOBJECT
};

}  // namespace win32
