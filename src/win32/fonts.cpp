// Fonts and the display's resolution through GDI.
#include "win32/fonts.h"

#include "board/board_picture.h"
#include "layout/about_layout.h"
#include "win32/wide_text.h"

namespace win32 {

DisplayDpi displayDpi() {
    // A null window gives the device context of the whole screen. It is borrowed from the system,
    // so it goes back through ReleaseDC and must not be put in a MemoryDc, which would call
    // DeleteDC.
    const HDC screen = GetDC(nullptr);
    const DisplayDpi dpi{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
    ReleaseDC(nullptr, screen);
    return dpi;
}

FontHandle createMessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return {};
    return FontHandle(CreateFontIndirectW(&metrics.lfMessageFont));
}

// The caller gets a borrowed handle either way: messageFont still owns its font and must outlive
// the controls that use it, and a stock object is the system's. Wrapping the result in a
// FontHandle would delete it a second time.
HFONT controlFont(const FontHandle& messageFont) {
    if (messageFont) return messageFont.get();
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

FontHandle createPointFont(const char* face, std::int64_t points, int weight, int dpiY) {
    // A negative height asks for the character height, without internal leading.
    const auto height = static_cast<int>(-layout::fontPixelHeight(points, dpiY));
    // The temporary from wideText lives until the end of this statement, which covers the whole
    // call.
    return FontHandle(CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, wideText(face).c_str()));
}

FontHandle createDigitFont(int dpiY) {
    return createPointFont(board::kDigitFontFace, board::kDigitFontPoints, FW_NORMAL, dpiY);
}

FontHandle createAboutTitleFont(int dpiY) {
    return createPointFont(layout::kAboutTitleFontFace, layout::kAboutTitlePoints,
                           layout::kAboutTitleWeight, dpiY);
}

}  // namespace win32
