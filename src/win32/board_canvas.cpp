// BoardCanvas: the board's child window, its offscreen image and its input.
#include "win32/board_canvas.h"

#include <windowsx.h>

#include <utility>

#include "board/board_picture.h"
#include "win32/board_accessible.h"
#include "win32/board_renderer.h"
#include "win32/dib_section.h"
#include "win32/window_class.h"

namespace win32 {
namespace {

constexpr wchar_t kClassName[] = L"SudokuBoardCanvas";

}  // namespace

BoardCanvas::BoardCanvas(game::Game& game, HFONT digitFont, HWND parent, int controlId,
                         const core::DeviceRect& place)
    : game_(game),
      digitFont_(digitFont),
      width_(static_cast<int>(place.width)),
      height_(static_cast<int>(place.height)) {
    // CS_DBLCLKS: a double click arrives as a second press.
    registerWindowClass(kClassName, &ownedWindowProc<BoardCanvas>, nullptr, ClassIcon::None,
                        CS_DBLCLKS);
    // The image is a top-down 32-bit DIB section, so tests can read its pixels back.
    DibSection image = createDibSection(width_, height_, 32);
    image_ = std::move(image.bitmap);
    bits_ = static_cast<std::uint32_t*>(image.bits);
    imageDc_.reset(CreateCompatibleDC(nullptr));
    originalBitmap_ = SelectObject(imageDc_.get(), image_.get());
    // The canvas's white until the first drawBoard.
    const board::BoardPicture blank{
        1.0, {board::FilledRect{{0, 0, width_, height_}, board::colours::kCanvas}}};
    renderBoardPicture(imageDc_.get(), blank, nullptr);

    window_ = CreateWindowExW(
        0, kClassName, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, static_cast<int>(place.left),
        static_cast<int>(place.top), width_, height_, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), GetModuleHandleW(nullptr), this);
}

BoardCanvas::~BoardCanvas() {
    releaseAccessible();
    // Messages that still reach a window outliving this object go to the default handling.
    if (IsWindow(window_)) SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    SelectObject(imageDc_.get(), originalBitmap_);
}

void BoardCanvas::drawBoard() {
    if (!bits_) return;  // no image to draw on: the paint is skipped
    const board::BoardPicture picture =
        board::boardPicture(game_.state, width_, height_, highContrast_);
    uiScale_ = picture.uiScale;
    renderBoardPicture(imageDc_.get(), picture, digitFont_);
    GdiFlush();
    // The window shows the new image at once, not at some later paint.
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
    // Every change of the game ends in this repaint, so this is where it is announced.
    announce(announcer_.update(game_.state));
}

void BoardCanvas::setHighContrast(const std::optional<board::SystemColours>& colours) {
    highContrast_ = colours;
    drawBoard();
}

std::uint32_t BoardCanvas::pixel(int x, int y) const {
    if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    GdiFlush();
    return bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)] &
           0xFFFFFFu;
}

LRESULT BoardCanvas::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            // The image of the last drawBoard, never a new drawing.
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window_, &paint);
            BitBlt(dc, 0, 0, width_, height_, imageDc_.get(), 0, 0, SRCCOPY);
            EndPaint(window_, &paint);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;  // the image covers the whole window
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            SetFocus(window_);
            pressAt(lParam);
            return 0;
        case WM_KEYDOWN:
            report(board::BoardEvent::keyPress(static_cast<int>(wParam)));
            return 0;
        case WM_CHAR:
            if (const auto character = board::typedCharacter(static_cast<std::uint32_t>(wParam)))
                report(*character);
            return 0;
        case WM_SETFOCUS:
            // The system announces the canvas; a screen reader then wants its cell.
            NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT,
                           static_cast<LONG>(shownState().selectedCell));
            return 0;
        case WM_GETOBJECT:
            return accessibleObject(wParam, lParam);
        case WM_DESTROY:
            releaseAccessible();
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS;
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void BoardCanvas::pressAt(LPARAM position) {
    const auto cell = board::cellAt(GET_X_LPARAM(position), GET_Y_LPARAM(position), uiScale_);
    if (cell) report(board::BoardEvent::press(*cell));
}

// The client object is ours; the window's other objects are the system's.
LRESULT BoardCanvas::accessibleObject(WPARAM flags, LPARAM objectId) {
    if (static_cast<LONG>(objectId) != OBJID_CLIENT) {
        return DefWindowProcW(window_, WM_GETOBJECT, flags, objectId);
    }
    if (!accessible_) accessible_ = new BoardAccessible(*this);
    return LresultFromObject(kIidAccessible, flags, accessible_);
}

void BoardCanvas::announce(const board::BoardAnnouncement& announcement) const {
    for (const core::CellIndex cell : announcement.renamedCells) {
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, static_cast<LONG>(cell));
    }
    if (announcement.newSelection != 0 && hasFocus()) {
        const auto cell = static_cast<LONG>(announcement.newSelection);
        NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, cell);
        NotifyWinEvent(EVENT_OBJECT_SELECTION, window_, OBJID_CLIENT, cell);
    }
}

// Clients may still hold the object; from now on it answers that it is gone.
void BoardCanvas::releaseAccessible() {
    if (!accessible_) return;
    accessible_->disconnect();
    accessible_->Release();
    accessible_ = nullptr;
}

void BoardCanvas::report(const board::BoardEvent& event) {
    board::handleBoardEvent(game_, event);
}

}  // namespace win32
