// MainWindow: the game window with the board, the level options, the command
// buttons and the info text.  It is the game's view and routes every control
// to the game's commands; it only translates, the rules live in the game.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <span>

#include "game/game.h"
#include "game/main_window_setup.h"
#include "layout/main_window_controls.h"
#include "layout/main_window_layout.h"
#include "win32/board_canvas.h"
#include "win32/fonts.h"
#include "win32/high_contrast.h"
#include "win32/window_class.h"

namespace win32 {

using MainWindowSetup = game::MainWindowSetup;
using MainWindowControls = layout::MainWindowControls<HWND, HWND, HWND, HWND>;

class MainWindow : public game::GameView {
  public:
    // buildMainWindow: the window and its controls at their layout, scaled to
    // the display's DPI, shown at once; level option 1 checked, no puzzle.
    explicit MainWindow(const MainWindowSetup& setup);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND window() const { return window_; }
    const MainWindowControls& controls() const { return controls_; }
    const BoardCanvas& canvas() const { return *canvas_; }
    game::Game& game() { return game_; }

    // The system's high-contrast colours for the board and the window's
    // background and text, or none for the game's own: what a change of the
    // system's colours or settings hands over.
    void showHighContrast(const std::optional<board::SystemColours>& colours);

    // game::GameView
    void repaintBoard() override;
    void showMessage(const std::string& caption, const std::string& text,
                     game::MessageIcon icon) override;
    void setWindowTitle(const std::string& title) override;
    void setInfoText(const std::string& text) override;
    void focusBoard() override;
    bool isLevelChecked(core::Level level) const override;
    void showAboutDialog() override;

  private:
    friend LRESULT CALLBACK ownedWindowProc<MainWindow>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void createWindow();
    void buildControls();
    void createControl(const layout::MainControlPlace& place, const core::DeviceRect& at);
    HWND addControl(const wchar_t* className, const std::string& label, DWORD style,
                    const core::DeviceRect& at, int id);
    HWND addButton(const char* label, const core::DeviceRect& at, int id, DWORD group = 0);
    void onControl(int id);

    DisplayDpi dpi_;
    FontHandle messageFont_;
    FontHandle digitFont_;
    HWND window_ = nullptr;
    MainWindowControls controls_;
    std::unique_ptr<BoardCanvas> canvas_;
    game::Game game_;
    int editionNumber_;
    std::span<const std::uint8_t> logo_;
    HWND focusOnDeactivation_ = nullptr;  // the control to focus again on activation
    HighContrastWindow highContrast_;
};

}  // namespace win32
