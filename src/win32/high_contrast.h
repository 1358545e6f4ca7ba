// The system's high-contrast mode as Windows reports it, and the main window's
// own painting in it: its background and the static controls on it in the
// scheme's window colours, as the standard controls already are.
#pragma once

#include <windows.h>

#include <optional>

#include "board/high_contrast_scheme.h"
#include "win32/gdi_handle.h"

namespace win32 {

// SPI_GETHIGHCONTRAST: when it is on, the system colours COLOR_WINDOW,
// COLOR_WINDOWTEXT, COLOR_HIGHLIGHT and COLOR_HIGHLIGHTTEXT; else nothing.
std::optional<board::SystemColours> systemHighContrast();

// The main window's background and its static controls' colours while high
// contrast is on: the window and window-text pair of the mended scheme
// (board::highContrastScheme), so they match the board's margin.
class HighContrastWindow {
  public:
    const std::optional<board::SystemColours>& colours() const { return colours_; }
    void set(const std::optional<board::SystemColours>& colours);

    // WM_CTLCOLORSTATIC: the text and background colours set on dc, and the
    // brush to fill with.  Only while high contrast is on.
    HBRUSH colourStatic(HDC dc) const;
    // WM_ERASEBKGND: the client area in the window colour.  Only while on.
    void eraseBackground(HWND window, HDC dc) const;

  private:
    std::optional<board::SystemColours> colours_;
    COLORREF window_ = 0, text_ = 0;
    GdiObject<HBRUSH> brush_;
};

}  // namespace win32
