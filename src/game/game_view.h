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
    // Whether the option of a level 1..4 is checked.
    virtual bool isLevelChecked(core::Level level) const = 0;
    // The modal About dialog over the window; returns once it is closed.
    virtual void showAboutDialog() = 0;
};

}  // namespace game
