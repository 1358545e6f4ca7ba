// The main window's controls, placed from the shared layout, and the dispatch
// of their clicks to the game's commands.
#include "win32/main_window.h"

#include "game/commands.h"
#include "layout/main_window_layout.h"
#include "win32/about_dialog.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"

namespace win32 {
namespace {

constexpr wchar_t kClassName[] = L"SudokuMainWindow";

// Title bar with system menu, minimise and close; no maximise, no sizing border.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// Control ids; a level option's id is kFirstLevelOptionId + level - 1.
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

constexpr COLORREF kWhite = RGB(255, 255, 255);

RECT deviceRect(const layout::LogicalRect& logical, const DisplayDpi& dpi) {
    const core::DeviceRect device = layout::toDevice(logical, dpi.x, dpi.y);
    return {static_cast<LONG>(device.left), static_cast<LONG>(device.top),
            static_cast<LONG>(device.left + device.width),
            static_cast<LONG>(device.top + device.height)};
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
      logo_(setup.logo),
      closingEndsLoop_(setup.closingEndsLoop) {
    createWindow();
    buildControls();
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
}

MainWindow::~MainWindow() {
    closingEndsLoop_ = false;
    if (IsWindow(window_)) DestroyWindow(window_);
}

void MainWindow::createWindow() {
    registerWindowClass(kClassName, &ownedWindowProc<MainWindow>,
                        static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), ClassIcon::Program);
    // The layout gives the client area; the frame comes on top of it.
    RECT outer = deviceRect(layout::kMainWindowAt, dpi_);
    const LONG left = outer.left, top = outer.top;
    OffsetRect(&outer, -left, -top);
    AdjustWindowRectEx(&outer, kWindowStyle, FALSE, 0);
    CreateWindowExW(0, kClassName, wideText(text::kAppName).c_str(), kWindowStyle, left, top,
                    outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                    GetModuleHandleW(nullptr), this);
}

HWND MainWindow::addControl(const wchar_t* className, const std::string& label, DWORD style,
                            const RECT& place, int id) {
    const HWND control = CreateWindowExW(
        0, className, wideText(label).c_str(), WS_CHILD | WS_VISIBLE | style, place.left, place.top,
        place.right - place.left, place.bottom - place.top, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont(messageFont_)), FALSE);
    return control;
}

void MainWindow::buildControls() {
    const text::TextCatalogue& texts = game_.texts;
    for (const layout::MainControlPlace& place : layout::mainWindowControls()) {
        const RECT at = deviceRect(place.at, dpi_);
        switch (place.control) {
            case layout::MainControl::BoardCanvas:
                canvas_ =
                    std::make_unique<BoardCanvas>(window_, kBoardCanvasId, at, digitFont_.get());
                controls_.boardCanvas = canvas_->window();
                break;
            case layout::MainControl::LevelOption: {
                // Created one after the other, the first opening the group, so
                // checking one unchecks the others.
                const DWORD group = place.level == core::kEasy ? WS_GROUP | WS_TABSTOP : 0;
                controls_.levelOptions[static_cast<std::size_t>(place.level)] =
                    addControl(L"BUTTON", texts.levelName(place.level), BS_AUTORADIOBUTTON | group,
                               at, kFirstLevelOptionId + static_cast<int>(place.level) - 1);
                break;
            }
            case layout::MainControl::NewPuzzleButton:
                controls_.newPuzzleButton =
                    addControl(L"BUTTON", texts.newPuzzleButton,
                               BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, at, kNewPuzzleId);
                break;
            case layout::MainControl::CheckButton:
                controls_.checkButton = addControl(L"BUTTON", texts.checkButton,
                                                   BS_PUSHBUTTON | WS_TABSTOP, at, kCheckId);
                break;
            case layout::MainControl::HintButton:
                controls_.hintButton = addControl(L"BUTTON", texts.hintButton,
                                                  BS_PUSHBUTTON | WS_TABSTOP, at, kHintId);
                break;
            case layout::MainControl::SolutionButton:
                controls_.solutionButton = addControl(L"BUTTON", texts.solutionButton,
                                                      BS_PUSHBUTTON | WS_TABSTOP, at, kSolutionId);
                break;
            case layout::MainControl::InfoText:
                controls_.infoText =
                    addControl(L"STATIC", "", SS_LEFT | SS_NOPREFIX | WS_GROUP, at, kInfoTextId);
                break;
            case layout::MainControl::AboutButton:
                controls_.aboutButton = addControl(L"BUTTON", texts.aboutButton,
                                                   BS_PUSHBUTTON | WS_TABSTOP, at, kAboutId);
                break;
        }
    }
    SendMessageW(controls_.levelOptions[core::kEasy], BM_SETCHECK, BST_CHECKED, 0);
    canvas_->setEventHandler(
        [this](const board::BoardEvent& event) { board::handleBoardEvent(game_, event); });
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) onControl(LOWORD(wParam));
            return 0;
        case WM_CTLCOLORSTATIC: {
            // The info text and the options sit on the window's white.
            const auto dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, kWhite);
            return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
        }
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
            if (closingEndsLoop_) PostQuitMessage(0);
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
            showAbout();
            return;
        default:
            break;
    }
    for (core::Level level = core::kEasy; level <= core::kExpert; ++level) {
        if (id == kFirstLevelOptionId + static_cast<int>(level) - 1) {
            game::onLevelOption(game_, level);
            return;
        }
    }
}

void MainWindow::showAbout() {
    showAboutDialog(window_, text::kAboutTitle, logo_, editionNumber_);
    focusBoard();
}

void MainWindow::repaintBoard() {
    canvas_->drawBoard(game_.state);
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

core::Level MainWindow::checkedLevel() const {
    for (core::Level level = core::kEasy; level <= core::kExpert; ++level) {
        const HWND option = controls_.levelOptions[static_cast<std::size_t>(level)];
        if (SendMessageW(option, BM_GETCHECK, 0, 0) == BST_CHECKED) return level;
    }
    return 0;
}

}  // namespace win32
