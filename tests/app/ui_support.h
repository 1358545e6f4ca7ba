// Helpers for driving the game window: a closer for modal windows that records
// message boxes, and small puzzle libraries written by the test.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "board/qt_application.h"
#include "library/library_writer.h"
#include "support/temp_directory.h"

// While it lives, every modal window that opens is handed to a handler: message
// boxes are recorded and closed with their OK button (after whileOpen has
// looked at the screen), any other modal window goes to onDialog, which must
// close it.
class ModalCloser {
  public:
    struct Message {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
    };

    ModalCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(1);
    }

    std::vector<Message> messages;
    std::function<void(QMessageBox&)> whileOpen;
    std::function<void(QWidget&)> onDialog;
    int dialogsSeen = 0;

    // The messages since the last call.
    std::vector<Message> take() { return std::exchange(messages, {}); }

  private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || busy_) return;
        busy_ = true;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.push_back({box->windowTitle(), box->text(), box->icon()});
            if (whileOpen) whileOpen(*box);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        } else {
            ++dialogsSeen;
            if (onDialog) {
                onDialog(*modal);
            } else {
                modal->close();
            }
        }
        busy_ = false;
    }

    QTimer timer_;
    bool busy_ = false;
};

namespace fixture {

// A valid solved grid: each row is the one above shifted by three (one within a band).
inline std::uint8_t solvedDigit(int position) {
    const int row = position / 9, column = position % 9;
    return static_cast<std::uint8_t>((row * 3 + row / 3 + column) % 9 + 1);
}

// Givens on every cell whose position is a multiple of three; the given count
// carries a tag so tests can tell records apart.
inline library::PuzzleRecord record(std::uint8_t tag, std::uint8_t technique) {
    library::PuzzleRecord out;
    for (int position = 0; position < 81; ++position) {
        out.solution[position] = solvedDigit(position);
        if (position % 3 == 0) out.givens[position] = solvedDigit(position);
    }
    out.givenCount = tag;
    out.hardestTechnique = technique;
    return out;
}

inline std::int64_t solutionOf(std::int64_t cell) {
    return solvedDigit(static_cast<int>(cell - 1));
}
inline std::int64_t wrongDigitFor(std::int64_t cell) {
    return solutionOf(cell) % 9 + 1;
}
inline bool isGiven(std::int64_t cell) {
    return (cell - 1) % 3 == 0;
}

// A library of the level with one record per tag.
inline void writeLibrary(const TempDirectory& directory, int level,
                         const std::vector<std::uint8_t>& tags, std::uint8_t technique = 8) {
    std::vector<library::PuzzleRecord> records;
    for (const std::uint8_t tag : tags) records.push_back(record(tag, technique));
    directory.write(library::puzzleFileName(level),
                    library::encodeLibrary(static_cast<std::uint8_t>(level), records));
}

}  // namespace fixture
