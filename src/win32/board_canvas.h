// boardCanvas: a child window that shows the image of the last paint and hands
// presses, keys and typed characters to the board input.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "board/board_input.h"
#include "game/game_state.h"
#include "win32/gdi_handle.h"
#include "win32/window_class.h"

namespace win32 {

class BoardCanvas {
  public:
    using EventHandler = std::function<void(const board::BoardEvent&)>;

    // Creates the canvas as a child of parent at a device-pixel rectangle, with
    // a white image of its size; digits are drawn in digitFont (the device
    // context's default font when it is null).
    BoardCanvas(HWND parent, int controlId, const RECT& place, HFONT digitFont);
    ~BoardCanvas();
    BoardCanvas(const BoardCanvas&) = delete;
    BoardCanvas& operator=(const BoardCanvas&) = delete;

    HWND window() const { return window_; }
    void setEventHandler(EventHandler handler) { handler_ = std::move(handler); }

    // drawBoard: paints the whole board from the state into the image and shows it.
    void drawBoard(const game::GameState& state);

    // The image of the last paint, read back pixel by pixel (0x00RRGGBB).
    std::uint32_t pixel(int x, int y) const;
    int imageWidth() const { return width_; }
    int imageHeight() const { return height_; }

  private:
    friend LRESULT CALLBACK ownedWindowProc<BoardCanvas>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void report(const board::BoardEvent& event);
    void pressAt(LPARAM position);

    HWND window_ = nullptr;
    HFONT digitFont_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    double uiScale_ = 1.0;  // of the last paint; hit-testing follows it
    MemoryDc imageDc_;
    BitmapHandle image_;
    std::uint32_t* bits_ = nullptr;  // the image's pixels, top row first
    HGDIOBJ originalBitmap_ = nullptr;
    EventHandler handler_;
};

}  // namespace win32
