// MainWindow: the game window with the board, the level options, the command
// buttons and the info text.  It is the game's view and routes every control
// but the board (which talks to the game itself) to the game's commands.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <span>

#include "game/game.h"
#include "game/main_window_setup.h"
#include "layout/main_window_controls.h"
#include "layout/main_window_layout.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace qt {

class BoardCanvas;

using MainWindowSetup = game::MainWindowSetup;
using MainWindowControls =
    layout::MainWindowControls<BoardCanvas*, QRadioButton*, QPushButton*, QLabel*>;

class MainWindow : public QWidget, public game::GameView {
  public:
    // buildMainWindow: the window and its controls from the main window's
    // control table, shown at once; level option 1 checked, no puzzle.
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
    bool isLevelChecked(core::Level level) const override;
    void showAboutDialog() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void speakDeal();
    void buildControls();
    QWidget* createControl(const layout::MainControlPlace& place);
    QPushButton* addButton(const char* label, const char* name);
    QLabel* addInfoText();
    void connectControls();

    MainWindowControls controls_;
    game::Game game_;
    int editionNumber_;
    std::span<const std::uint8_t> logo_;
    QString dealSpeech_;  // what the last deal says, until the active window speaks it
};

}  // namespace qt
