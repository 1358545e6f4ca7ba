// Helpers for driving the game window: the window as the program builds it,
// and a closer for modal windows that records message boxes.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "artwork/artwork.h"
#include "game/start_up.h"
#include "qt/main_window.h"
#include "qt/qt_application.h"
#include "support/puzzle_fixture.h"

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

// A game window built and started as the program does it, reading its
// libraries from the two test directories.
inline std::unique_ptr<qt::MainWindow> startTestWindow(text::LanguageEdition edition,
                                                       core::RandomSource& random,
                                                       const TempDirectory& programDir,
                                                       const TempDirectory& fallbackDir) {
    auto window = std::make_unique<qt::MainWindow>(
        qt::MainWindowSetup{text::textCatalogue(edition),
                            edition,
                            random,
                            {programDir.path(), fallbackDir.path()},
                            artwork::logoPng()});
    game::startGame(window->game());
    return window;
}
