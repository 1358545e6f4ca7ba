// systemHighContrast and HighContrastWindow: the system's scheme read and painted.
#include "win32/high_contrast.h"

#include "win32/colour_ref.h"

namespace win32 {
namespace {

core::Rgb systemColour(int index) {
    const COLORREF colour = GetSysColor(index);
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

}  // namespace

std::optional<board::SystemColours> systemHighContrast() {
    HIGHCONTRASTW setting{sizeof setting, 0, nullptr};
    // A query that fails counts as high contrast being off.
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) ||
        (setting.dwFlags & HCF_HIGHCONTRASTON) == 0) {
        return std::nullopt;
    }
    return board::SystemColours{systemColour(COLOR_WINDOW), systemColour(COLOR_WINDOWTEXT),
                                systemColour(COLOR_HIGHLIGHT), systemColour(COLOR_HIGHLIGHTTEXT)};
}

void HighContrastWindow::set(const std::optional<board::SystemColours>& colours) {
    // The colours are kept as the system reported them, not as mended below, because
    // MainWindow::showHighContrast compares them with a fresh reading to skip changes that do not
    // concern it.
    colours_ = colours;
    // Without colours the brush stays null while window_ and text_ keep their last values, so
    // callers check colours() before painting.
    brush_.reset();
    if (!colours) return;
    const board::SystemColours scheme = board::highContrastScheme(*colours);
    window_ = colorRefOf(scheme.window);
    text_ = colorRefOf(scheme.windowText);
    brush_.reset(CreateSolidBrush(window_));
}

HBRUSH HighContrastWindow::colourStatic(HDC dc) const {
    SetTextColor(dc, text_);
    SetBkColor(dc, window_);
    // The brush stays owned here and is valid until the next set.
    return brush_.get();
}

void HighContrastWindow::eraseBackground(HWND window, HDC dc) const {
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, brush_.get());
}

}  // namespace win32
