// QAccessibleInterface of the board canvas (role table) and of its cells.
#include "qt/board_accessible.h"

#include <QAccessibleWidget>
#include <array>
#include <cmath>

#include "board/board_geometry.h"
#include "board/board_input.h"
#include "qt/board_canvas.h"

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

    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        if (canvas_->hasFocus() && canvas_->game().state.selectedCell == cell_) {
            state.focused = true;
            state.selected = true;
        }
        return state;
    }

    // The cell's square in the canvas's logical pixels, as the last paint placed it.
    QRect rect() const override {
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

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = canvas_->mapFromGlobal(QPoint(x, y));
        const double ratio = canvas_->devicePixelRatioF();
        const auto cell = board::cellAt(std::round(local.x() * ratio),
                                        std::round(local.y() * ratio), canvas_->uiScale());
        return cell ? child(childIndexOf(*cell)) : nullptr;
    }

  private:
    BoardCanvas* canvas_;
    std::array<QAccessible::Id, core::kLastCell> cellIds_{};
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

}  // namespace

void installBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(boardFactory);
        return true;
    }();
    (void)installed;
}

void announceBoardChanges(BoardCanvas& canvas, const board::BoardAnnouncement& announcement) {
    for (const CellIndex cell : announcement.renamedCells) {
        raise(canvas, QAccessible::NameChanged, cell);
    }
    if (announcement.newSelection != 0 && canvas.hasFocus()) {
        raise(canvas, QAccessible::Focus, announcement.newSelection);
        raise(canvas, QAccessible::Selection, announcement.newSelection);
    }
}

void announceSelectedCell(BoardCanvas& canvas) {
    raise(canvas, QAccessible::Focus, canvas.game().state.selectedCell);
}

}  // namespace qt
