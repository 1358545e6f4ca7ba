// The window as the game logic sees it.  The main window implements it; tests
// use a recording fake, so no rule of the game needs a real window.
#pragma once

#include <string>

#include "core/level.h"

namespace game {

enum class MessageIcon { None, Information, Warning };

class GameView {
  public:
    virtual ~GameView() = default;

    // Paints the whole board again from the game state.
    virtual void repaintBoard() = 0;
    // A modal message box with one OK button; returns when the player closed it.
    virtual void showMessage(const std::string& caption, const std::string& text,
                             MessageIcon icon) = 0;
    virtual void setWindowTitle(const std::string& title) = 0;
    virtual void setInfoText(const std::string& text) = 0;
    // Gives the board the keyboard focus.
    virtual void focusBoard() = 0;
    // The first checked level option 1..4, or 0 when none is checked.
    virtual core::Level checkedLevel() const = 0;
};

}  // namespace game
