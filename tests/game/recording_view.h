// A stand-in for the main window that records, in order, what the player would see.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/game_view.h"

class RecordingView : public game::GameView {
  public:
    std::vector<std::string> events;
    std::set<core::Level> checked{1};  // the checked level options
    // Runs while a message box or the About dialog is open, as a player's
    // (or a screen reader's) presses would.
    std::function<void()> whileBoxOpen;

    void repaintBoard() override { events.push_back("repaint"); }
    void showMessage(const std::string& caption, const std::string& text,
                     game::MessageIcon icon) override {
        static const char* kIcons[] = {"none", "information", "warning"};
        events.push_back("message " + std::string(kIcons[static_cast<int>(icon)]) + " [" + caption +
                         "] " + text);
        if (whileBoxOpen) whileBoxOpen();
    }
    void setWindowTitle(const std::string& title) override { events.push_back("title " + title); }
    void setInfoText(const std::string& text) override { events.push_back("info " + text); }
    void focusBoard() override { events.push_back("focus"); }
    bool isLevelChecked(core::Level level) const override { return checked.contains(level); }
    void showAboutDialog() override {
        events.push_back("about");
        if (whileBoxOpen) whileBoxOpen();
    }

    // The events since the last call.
    std::vector<std::string> take() {
        auto taken = std::move(events);
        events.clear();
        return taken;
    }
};
