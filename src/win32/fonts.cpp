// Fonts and the display's resolution through GDI.
#include "win32/fonts.h"

namespace win32 {

DisplayDpi displayDpi() {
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

HFONT controlFont(const FontHandle& messageFont) {
    if (messageFont) return messageFont.get();
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

FontHandle createPointFont(const wchar_t* face, int points, int weight, int dpiY) {
    // A negative height asks for the character height, without internal leading.
    return FontHandle(CreateFontW(-MulDiv(points, dpiY, 72), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face));
}

FontHandle createDigitFont(int dpiY) {
    return createPointFont(L"Arial Black", 16, FW_NORMAL, dpiY);
}

FontHandle createAboutTitleFont(int dpiY) {
    return createPointFont(L"Segoe UI", 12, FW_BOLD, dpiY);
}

}  // namespace win32
