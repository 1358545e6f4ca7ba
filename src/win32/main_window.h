// MainWindow: the game window with the board, the level options, the command
// buttons and the info text.  It is the game's view and routes every control
// to the game's commands; it only translates, the rules live in the game.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "game/game.h"
#include "text/text_catalogue.h"
#include "win32/board_canvas.h"
#include "win32/fonts.h"
#include "win32/window_class.h"

namespace win32 {

// What the window is built from.
struct MainWindowSetup {
    const text::TextCatalogue& texts;
    text::LanguageEdition edition;
    core::RandomSource& random;
    library::PuzzleLocations locations;
    std::span<const std::uint8_t> logo;
    // Closing the window ends the thread's message loop (the program's window does).
    bool closingEndsLoop = false;
};

// The controls, created once with the window and alive as long as it is.
struct MainWindowControls {
    HWND boardCanvas = nullptr;
    std::array<HWND, 5> levelOptions{};  // entries 1..4; 0 stays empty
    HWND newPuzzleButton = nullptr;
    HWND checkButton = nullptr;
    HWND hintButton = nullptr;
    HWND solutionButton = nullptr;
    HWND infoText = nullptr;
    HWND aboutButton = nullptr;
};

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

    // game::GameView
    void repaintBoard() override;
    void showMessage(const std::string& caption, const std::string& text,
                     game::MessageIcon icon) override;
    void setWindowTitle(const std::string& title) override;
    void setInfoText(const std::string& text) override;
    void focusBoard() override;
    core::Level checkedLevel() const override;

  private:
    friend LRESULT CALLBACK ownedWindowProc<MainWindow>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void createWindow();
    void buildControls();
    HWND addControl(const wchar_t* className, const std::string& label, DWORD style,
                    const RECT& place, int id);
    void onControl(int id);
    void showAbout();

    DisplayDpi dpi_;
    FontHandle messageFont_;
    FontHandle digitFont_;
    HWND window_ = nullptr;
    MainWindowControls controls_;
    std::unique_ptr<BoardCanvas> canvas_;
    game::Game game_;
    int editionNumber_;
    std::span<const std::uint8_t> logo_;
    bool closingEndsLoop_;
    HWND focusOnDeactivation_ = nullptr;  // the control to focus again on activation
};

}  // namespace win32
