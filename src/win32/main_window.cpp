// The main window's controls, placed from the shared layout, and the dispatch
// of their clicks to the game's commands.
#include "win32/main_window.h"

#include "game/commands.h"
#include "layout/main_window_layout.h"
#include "win32/about_dialog.h"
#include "win32/child_control.h"
#include "win32/colour_ref.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"

namespace win32 {
namespace {

constexpr wchar_t kClassName[] = L"SudokuMainWindow";

// Title bar with system menu, minimise and close; no maximise, no sizing border.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// Control ids; levelOptionId gives a level option's.
enum ControlId : int {
    kBoardCanvasId = 100,
    kFirstLevelOptionId = 101,
    kNewPuzzleId = 110,
    kCheckId,
    kHintId,
    kSolutionId,
    kInfoTextId,
    kAboutId,
};

int levelOptionId(core::Level level) {
    return kFirstLevelOptionId + static_cast<int>(level) - 1;
}

COLORREF windowBackground() {
    return colorRefOf(layout::kWindowBackground);
}

// The window's background brush: the class paints with it and the static
// controls on the window take it.  Made once, it lives as long as the process.
HBRUSH windowBackgroundBrush() {
    static const HBRUSH brush = CreateSolidBrush(windowBackground());
    return brush;
}

core::DeviceRect deviceRect(const layout::LogicalRect& logical, const DisplayDpi& dpi) {
    return layout::toDevice(logical, dpi.x, dpi.y);
}

UINT messageBoxIcon(game::MessageIcon icon) {
    switch (icon) {
        case game::MessageIcon::Information:
            return MB_ICONINFORMATION;
        case game::MessageIcon::Warning:
            return MB_ICONWARNING;
        case game::MessageIcon::None:
            break;
    }
    return 0;
}

}  // namespace

MainWindow::MainWindow(const MainWindowSetup& setup)
    : dpi_(displayDpi()),
      messageFont_(createMessageFont()),
      digitFont_(createDigitFont(dpi_.y)),
      game_{{}, *this, setup.texts, setup.random, setup.locations},
      editionNumber_(static_cast<int>(setup.edition)),
      logo_(setup.logo) {
    createWindow();
    buildControls();
    if (const auto colours = systemHighContrast()) showHighContrast(colours);
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
}

MainWindow::~MainWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
}

void MainWindow::createWindow() {
    registerWindowClass(kClassName, &ownedWindowProc<MainWindow>, windowBackgroundBrush(),
                        ClassIcon::Program);
    // The layout gives the client area; the frame comes on top of it.
    const core::DeviceRect client = deviceRect(layout::kMainWindowAt, dpi_);
    RECT outer{0, 0, static_cast<LONG>(client.width), static_cast<LONG>(client.height)};
    AdjustWindowRectEx(&outer, kWindowStyle, FALSE, 0);
    CreateWindowExW(0, kClassName, wideText(text::kAppName).c_str(), kWindowStyle,
                    static_cast<int>(client.left), static_cast<int>(client.top),
                    outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                    GetModuleHandleW(nullptr), this);
}

HWND MainWindow::addControl(const wchar_t* className, const std::string& label, DWORD style,
                            const core::DeviceRect& at, int id) {
    return createChildControl(window_, className, label, style, at, id, controlFont(messageFont_));
}

// Push buttons take the Tab stop; the first of them opens a group of its own.
HWND MainWindow::addButton(const char* label, const core::DeviceRect& at, int id, DWORD group) {
    return addControl(L"BUTTON", label, BS_PUSHBUTTON | WS_TABSTOP | group, at, id);
}

void MainWindow::buildControls() {
    // In the table's order, which is the creation and so the focus order.
    for (const layout::MainControlPlace& place : layout::mainWindowControls()) {
        createControl(place, deviceRect(place.at, dpi_));
    }
    SendMessageW(controls_.levelOption(layout::kLevelCheckedAtStart), BM_SETCHECK, BST_CHECKED, 0);
}

void MainWindow::createControl(const layout::MainControlPlace& place, const core::DeviceRect& at) {
    const text::TextCatalogue& texts = game_.texts;
    switch (place.control) {
        case layout::MainControl::BoardCanvas:
            canvas_ =
                std::make_unique<BoardCanvas>(game_, digitFont_.get(), window_, kBoardCanvasId, at);
            controls_.boardCanvas = canvas_->window();
            return;
        case layout::MainControl::LevelOption: {
            // The first opens the group.  Not automatic: onControl checks an
            // option only when the command may run (see there).
            const DWORD group = place.level == core::kEasy ? WS_GROUP | WS_TABSTOP : 0;
            controls_.levelOptions[static_cast<std::size_t>(place.level)] =
                addControl(L"BUTTON", texts.levelName(place.level), BS_RADIOBUTTON | group, at,
                           levelOptionId(place.level));
            return;
        }
        case layout::MainControl::NewPuzzleButton:
            controls_.newPuzzleButton =
                addButton(texts.newPuzzleButton, at, kNewPuzzleId, WS_GROUP);
            return;
        case layout::MainControl::CheckButton:
            controls_.checkButton = addButton(texts.checkButton, at, kCheckId);
            return;
        case layout::MainControl::HintButton:
            controls_.hintButton = addButton(texts.hintButton, at, kHintId);
            return;
        case layout::MainControl::SolutionButton:
            controls_.solutionButton = addButton(texts.solutionButton, at, kSolutionId);
            return;
        case layout::MainControl::InfoText:
            controls_.infoText =
                addControl(L"STATIC", "", SS_LEFT | SS_NOPREFIX | WS_GROUP, at, kInfoTextId);
            return;
        case layout::MainControl::AboutButton:
            controls_.aboutButton = addButton(texts.aboutButton, at, kAboutId);
            return;
    }
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) onControl(LOWORD(wParam));
            return 0;
        case WM_CTLCOLORSTATIC: {
            // The info text and the options sit on the window's background.
            const auto dc = reinterpret_cast<HDC>(wParam);
            if (highContrast_.colours()) {
                return reinterpret_cast<LRESULT>(highContrast_.colourStatic(dc));
            }
            SetBkColor(dc, windowBackground());
            return reinterpret_cast<LRESULT>(windowBackgroundBrush());
        }
        case WM_ERASEBKGND:
            if (!highContrast_.colours()) return DefWindowProcW(window_, message, wParam, lParam);
            highContrast_.eraseBackground(window_, reinterpret_cast<HDC>(wParam));
            return 1;
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
            // The user may have switched high contrast on or off, or its scheme.
            showHighContrast(systemHighContrast());
            return DefWindowProcW(window_, message, wParam, lParam);
        case WM_ACTIVATE:
            // A top-level window that is not a dialog would take the focus
            // itself on activation; keep it where it was, so that digits typed
            // after a message box or a switch to another program reach the board.
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                focusOnDeactivation_ = IsChild(window_, focus) ? focus : nullptr;
            } else if (focusOnDeactivation_ && IsWindow(focusOnDeactivation_)) {
                SetFocus(focusOnDeactivation_);
                return 0;
            }
            return DefWindowProcW(window_, message, wParam, lParam);
        case WM_CLOSE:
            DestroyWindow(window_);
            return 0;
        case WM_DESTROY:
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            return 0;
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void MainWindow::onControl(int id) {
    switch (id) {
        case kNewPuzzleId:
            game::onNewPuzzle(game_);
            return;
        case kCheckId:
            game::onCheck(game_);
            return;
        case kHintId:
            game::onHint(game_);
            return;
        case kSolutionId:
            game::onShowSolution(game_);
            return;
        case kAboutId:
            game::onAbout(game_);
            return;
        default:
            break;
    }
    for (core::Level level = core::kEasy; level <= core::kExpert; ++level) {
        if (id == levelOptionId(level)) {
            // While a box is open the window is disabled, yet a screen reader
            // can still press an option through its default action.  The
            // command does nothing then, so the check stays where it was; an
            // automatic option would have moved it before the command ran.
            if (game_.boxOpen) return;
            CheckRadioButton(window_, levelOptionId(core::kEasy), levelOptionId(core::kExpert), id);
            game::onLevelOption(game_, level);
            return;
        }
    }
}

void MainWindow::showHighContrast(const std::optional<board::SystemColours>& colours) {
    if (colours == highContrast_.colours()) return;  // a setting that is not ours
    highContrast_.set(colours);
    canvas_->setHighContrast(colours);
    RedrawWindow(window_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void MainWindow::showAboutDialog() {
    win32::showAboutDialog(window_, text::kAboutTitle, logo_, editionNumber_);
}

void MainWindow::repaintBoard() {
    canvas_->drawBoard();
}

void MainWindow::showMessage(const std::string& caption, const std::string& text,
                             game::MessageIcon icon) {
    MessageBoxW(window_, wideText(text).c_str(), wideText(caption).c_str(),
                MB_OK | messageBoxIcon(icon));
}

void MainWindow::setWindowTitle(const std::string& title) {
    SetWindowTextW(window_, wideText(title).c_str());
}

void MainWindow::setInfoText(const std::string& text) {
    SetWindowTextW(controls_.infoText, wideText(text).c_str());
}

void MainWindow::focusBoard() {
    SetFocus(controls_.boardCanvas);
}

bool MainWindow::isLevelChecked(core::Level level) const {
    return SendMessageW(controls_.levelOption(level), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

}  // namespace win32
