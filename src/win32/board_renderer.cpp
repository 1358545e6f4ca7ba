// renderBoardPicture: one GDI call per painted step.
#include "win32/board_renderer.h"

#include <type_traits>

#include "win32/colour_ref.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

// Paints a board picture step by step: renderBoardPicture visits the steps in order and sends each
// to fill or drawDigit. Both draw on the one device context, whose font and background mode are
// set before the loop and put back after it, so a new exit from the loop must restore them too.
void fill(HDC dc, const board::FilledRect& step) {
    // RECT's right and bottom edges are exclusive: left 10 with width 5 gives right 15, and
    // columns 10 to 14 are painted.
    const RECT rect{static_cast<LONG>(step.rect.left), static_cast<LONG>(step.rect.top),
                    static_cast<LONG>(step.rect.left + step.rect.width),
                    static_cast<LONG>(step.rect.top + step.rect.height)};
    SetDCBrushColor(dc, colorRefOf(step.colour));
    // The stock DC brush takes the colour set just before, so there is no brush to create or
    // delete for each step.
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void drawDigit(HDC dc, const board::DigitText& step) {
    const std::wstring text = wideText(step.text);
    const int length = static_cast<int>(text.size());
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), length, &extent);
    // The line height of the font, the same for every digit, not the ink's.
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const core::DevicePoint at = board::digitTopLeft(step, extent.cx, metrics.tmHeight);
    SetTextColor(dc, colorRefOf(step.colour));
    TextOutW(dc, static_cast<int>(at.x), static_cast<int>(at.y), text.c_str(), length);
}

}  // namespace

void renderBoardPicture(HDC dc, const board::BoardPicture& picture, HFONT digitFont) {
    const HGDIOBJ previousFont = digitFont ? SelectObject(dc, digitFont) : nullptr;
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    // Order matters: a later step paints over an earlier one.
    for (const board::PaintStep& step : picture.steps) {
        std::visit(
            [dc](const auto& item) {
                if constexpr (std::is_same_v<std::decay_t<decltype(item)>, board::FilledRect>) {
                    fill(dc, item);
                } else {
                    drawDigit(dc, item);
                }
            },
            step);
    }
    SetBkMode(dc, previousMode);
    if (previousFont) SelectObject(dc, previousFont);
}

}  // namespace win32
