// MainWindow: the game window with the board, the level options, the command
// buttons and the info text.  It is the game's view and routes every control
// but the board (which talks to the game itself) to the game's commands.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <span>

#include "game/game.h"
#include "layout/main_window_layout.h"
#include "text/text_catalogue.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace qt {

class BoardCanvas;

// What the window is built from.
struct MainWindowSetup {
    const text::TextCatalogue& texts;
    text::LanguageEdition edition;
    core::RandomSource& random;
    library::PuzzleLocations locations;
    QFont digitFont;
    std::span<const std::uint8_t> logo;
};

// The controls, created once by the window and alive as long as it is.
struct MainWindowControls {
    BoardCanvas* boardCanvas = nullptr;
    std::array<QRadioButton*, 5> levelOptions{};  // entries 1..4; 0 stays empty
    QPushButton* newPuzzleButton = nullptr;
    QPushButton* checkButton = nullptr;
    QPushButton* hintButton = nullptr;
    QPushButton* solutionButton = nullptr;
    QLabel* infoText = nullptr;
    QPushButton* aboutButton = nullptr;
};

class MainWindow : public QWidget, public game::GameView {
  public:
    // Builds the window and its controls from the main window's control table
    // (not yet shown); level option 1 is checked and no puzzle is loaded.
    explicit MainWindow(const MainWindowSetup& setup);

    game::Game& game() { return game_; }
    const MainWindowControls& controls() const { return controls_; }

    // game::GameView
    void repaintBoard() override;
    void showMessage(const std::string& caption, const std::string& text,
                     game::MessageIcon icon) override;
    using QWidget::setWindowTitle;
    void setWindowTitle(const std::string& title) override;
    void setInfoText(const std::string& text) override;
    void focusBoard() override;
    core::Level checkedLevel() const override;

  private:
    void buildControls(const MainWindowSetup& setup);
    QWidget* createControl(const layout::MainControlPlace& place, const MainWindowSetup& setup);
    QPushButton* addButton(const char* label, const char* name);
    QLabel* addInfoText();
    void connectControls();
    void showAbout();

    MainWindowControls controls_;
    game::Game game_;
    int editionNumber_;
    std::span<const std::uint8_t> logo_;
};

}  // namespace qt
