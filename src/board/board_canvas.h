// boardCanvas: the focusable board widget.  It keeps the image of the last
// paint in device pixels and shows it on every redraw; clicks and keys leave
// it as board events.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>

#include "board/board_input.h"
#include "game/game_state.h"

namespace board {

class BoardCanvas : public QWidget {
  public:
    using EventHandler = std::function<void(const BoardEvent&)>;

    BoardCanvas(const QFont& digitFont, QWidget* parent);

    // Where board events go (the main window's dispatch).
    void setEventHandler(EventHandler handler) { onEvent_ = std::move(handler); }

    // drawBoard into the kept image, then show it.  The image is made
    // 364 units wide in device pixels of the screen the canvas is on.
    void drawBoard(const game::GameState& state);

    // Device pixels per logical unit, as the last paint set it (1.0 before).
    double uiScale() const { return uiScale_; }
    const QImage& image() const { return image_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void leftPress(QMouseEvent* event);
    void send(const BoardEvent& event);

    QFont digitFont_;
    QImage image_;
    double uiScale_ = 1.0;
    EventHandler onEvent_;
};

}  // namespace board
