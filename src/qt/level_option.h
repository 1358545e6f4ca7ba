// A level option of the main window: a radio button that only a click checks.
#pragma once

#include <QRadioButton>

#include "game/game.h"

namespace qt {

// Qt would let the arrow keys check the next option of the group and report
// that as a click, which deals a puzzle; here they do nothing.  While a box of
// the game is open a click (which only a screen reader's action can make then)
// leaves the option as it is, for the game deals nothing then.  A screen
// reader's toggle action is a click, so it checks the option only when the
// game deals its level.
class LevelOption : public QRadioButton {
  public:
    LevelOption(const QString& text, const game::Game& game, QWidget* parent);

  protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    const game::Game& game_;
};

}  // namespace qt
