// boardCanvas: the focusable board widget.  It keeps the image of the last
// paint in device pixels and shows it on every redraw; it turns presses into
// cells and keys into virtual-key codes and characters and hands them to the
// board input, which drives the game.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "board/board_input.h"
#include "board/board_speech.h"
#include "board/high_contrast_scheme.h"
#include "game/game.h"

namespace qt {

class BoardCanvas : public QWidget {
  public:
    BoardCanvas(game::Game& game, const QFont& digitFont, QWidget* parent);

    // drawBoard: paints the game's state into the kept image, then shows it.
    // The image is 364 units wide in device pixels of the canvas's screen.
    void drawBoard();

    // The system's high-contrast colours to paint in from now on, or none for
    // the board's own; the board is drawn again at once.
    void setHighContrast(const std::optional<board::SystemColours>& colours);

    // Device pixels per logical unit, as the last paint set it (1.0 before).
    double uiScale() const { return uiScale_; }
    const QImage& image() const { return image_; }
    const game::Game& game() const { return game_; }

  protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void leftPress(QMouseEvent* event);
    // Every board event goes to the board input, which drives the game.
    void report(const board::BoardEvent& event);

    game::Game& game_;
    QFont digitFont_;
    QImage image_;
    std::int64_t imageDpi_ = 0;  // the resolution image_ was made for
    double uiScale_ = 1.0;
    std::optional<board::SystemColours> highContrast_;
    board::BoardAnnouncer announcer_;  // what a screen reader was last told
};

}  // namespace qt
