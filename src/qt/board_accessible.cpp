// QAccessibleInterface of the board canvas (role table) and of its cells.
#include "qt/board_accessible.h"

#include <QAccessibleWidget>
#include <array>
#include <cmath>
#include <deque>

#include "board/board_geometry.h"
#include "board/board_input.h"
#include "qt/board_canvas.h"
#include "qt/window_accessible.h"

namespace qt {
namespace {

using core::CellIndex;

int childIndexOf(CellIndex cell) {
    return static_cast<int>(cell - core::kFirstCell);
}

// One cell of the board: a child without a QObject of its own, so every
// answer is read from the canvas it belongs to.
class CellAccessible : public QAccessibleInterface {
  public:
    CellAccessible(BoardCanvas* canvas, QAccessibleInterface* table, CellIndex cell)
        : canvas_(canvas), table_(table), cell_(cell) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window(); }
    QAccessibleInterface* parent() const override { return table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return {};
        return QString::fromStdString(
            board::cellName(canvas_->game().texts, canvas_->game().state, cell_));
    }

    // A renewed cell's old interface: no longer focused, nor anywhere on screen.
    void retire() { retired_ = true; }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        if (!retired_ && canvas_->hasFocus() && canvas_->game().state.selectedCell == cell_) {
            state.focused = true;
            state.selected = true;
        }
        return state;
    }

    // The cell's square in the canvas's logical pixels, as the last paint placed it.
    QRect rect() const override {
        if (retired_) return {};
        const core::DeviceRect square = board::cellDeviceRect(cell_, canvas_->uiScale());
        const double ratio = canvas_->devicePixelRatioF();
        const auto logical = [ratio](std::int64_t pixels) {
            return static_cast<int>(std::lround(static_cast<double>(pixels) / ratio));
        };
        const QPoint topLeft(logical(square.left), logical(square.top));
        const QSize size(logical(square.left + square.width) - topLeft.x(),
                         logical(square.top + square.height) - topLeft.y());
        return QRect(canvas_->mapToGlobal(topLeft), size);
    }

  private:
    BoardCanvas* canvas_;
    QAccessibleInterface* table_;
    CellIndex cell_;
    bool retired_ = false;
};

class BoardAccessible : public QAccessibleWidget {
  public:
    explicit BoardAccessible(BoardCanvas* canvas)
        : QAccessibleWidget(canvas, QAccessible::Table), canvas_(canvas) {
        for (CellIndex cell = core::kFirstCell; cell <= core::kLastCell; ++cell) {
            cellIds_[static_cast<std::size_t>(childIndexOf(cell))] =
                QAccessible::registerAccessibleInterface(new CellAccessible(canvas, this, cell));
        }
    }
    // The cache owns the cells; they go with the table.
    ~BoardAccessible() override {
        for (const QAccessible::Id id : cellIds_) QAccessible::deleteAccessibleInterface(id);
        for (const QAccessible::Id id : retiredIds_) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return QString::fromUtf8(canvas_->game().texts.speech.boardName);
        }
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return static_cast<int>(cellIds_.size()); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return QAccessible::accessibleInterface(cellIds_[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int index = 0; index < childCount(); ++index) {
            if (this->child(index) == child) return index;
        }
        return -1;
    }

    // Replaces a cell's interface by a new one, with an id of its own.  The
    // old one lives on for a few renewals more, no longer a child and off the
    // screen: a screen reader still asks the object it last had in focus for
    // its parent while it words the new one (and gives up on the new one if
    // that fails), and takes two cells of one name and one place for the same.
    void renewCell(CellIndex cell) {
        QAccessible::Id& id = cellIds_[static_cast<std::size_t>(childIndexOf(cell))];
        static_cast<CellAccessible*>(QAccessible::accessibleInterface(id))->retire();
        retiredIds_.push_back(id);
        if (retiredIds_.size() > kRetiredKept) {
            QAccessible::deleteAccessibleInterface(retiredIds_.front());
            retiredIds_.pop_front();
        }
        id = QAccessible::registerAccessibleInterface(new CellAccessible(canvas_, this, cell));
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = canvas_->mapFromGlobal(QPoint(x, y));
        const double ratio = canvas_->devicePixelRatioF();
        const auto cell = board::cellAt(std::round(local.x() * ratio),
                                        std::round(local.y() * ratio), canvas_->uiScale());
        return cell ? child(childIndexOf(*cell)) : nullptr;
    }

  private:
    static constexpr std::size_t kRetiredKept = 8;

    BoardCanvas* canvas_;
    std::array<QAccessible::Id, core::kLastCell> cellIds_{};
    std::deque<QAccessible::Id> retiredIds_;  // renewed cells' old interfaces, oldest first
};

QAccessibleInterface* boardFactory(const QString&, QObject* object) {
    if (auto* canvas = dynamic_cast<BoardCanvas*>(object)) return new BoardAccessible(canvas);
    return nullptr;
}

void raise(BoardCanvas& canvas, QAccessible::Event kind, CellIndex cell) {
    QAccessibleEvent event(&canvas, kind);
    event.setChild(childIndexOf(cell));
    QAccessible::updateAccessibility(&event);
}

// A button has the focus (the player clicked it): the selected cell is spoken
// through the window's announcement once the command is done, unless the
// board got the focus back meanwhile (which speaks the cell) or a box opened
// (the board gets the focus when it closes).
void speakUnlessFocused(BoardCanvas& canvas) {
    QMetaObject::invokeMethod(
        &canvas,
        [&canvas] {
            const game::Game& game = canvas.game();
            if (canvas.hasFocus() || game.boxOpen) return;
            speakAnnouncement(*canvas.window(),
                              QString::fromStdString(board::cellName(
                                  game.texts, game.state, game.state.selectedCell)));
        },
        Qt::QueuedConnection);
}

}  // namespace

void installBoardAccessibility() {
    QAccessible::installFactory(boardFactory);
}

// A focused cell that changes or is typed on is spoken through a focus event
// on a fresh interface.  Orca (up to 47) ignores name changes of table cells,
// and a focus event on the object it already has as its focus changes
// nothing; an interface with a new id is a new object on the bus, so its
// focus event is news, and Orca speaks the cell as it reads every move.
void announceBoardChanges(BoardCanvas& canvas, const board::BoardAnnouncement& announcement) {
    for (const CellIndex cell : announcement.renamedCells) {
        raise(canvas, QAccessible::NameChanged, cell);
    }
    const CellIndex spoken = announcement.spokenCell;
    if (spoken == 0 || !QAccessible::isActive()) return;
    if (spoken != announcement.newSelection) {
        if (auto* board = dynamic_cast<BoardAccessible*>(
                QAccessible::queryAccessibleInterface(&canvas))) {
            board->renewCell(spoken);
        }
    }
    if (!canvas.hasFocus()) {
        speakUnlessFocused(canvas);
        return;
    }
    raise(canvas, QAccessible::Focus, spoken);
    if (spoken == announcement.newSelection) raise(canvas, QAccessible::Selection, spoken);
}

void announceSelectedCell(BoardCanvas& canvas) {
    raise(canvas, QAccessible::Focus, canvas.game().state.selectedCell);
}

}  // namespace qt
