// A game program started the way a player starts it, in a process of its
// own, and found from outside by its windows, as a screen reader finds it.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>

namespace win32test {

// Long enough for a game to start under Wine on a busy machine.
inline constexpr DWORD kOutsideWaitMs = 60000;

class StartedGame {
  public:
    // Starts the program and waits, within the bound, for its main window and
    // its board canvas; started() says whether both came.
    explicit StartedGame(const std::filesystem::path& program);
    // Asks the window to close and ends the process if it has not ended in time.
    ~StartedGame();
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    bool started() const { return canvas_ != nullptr; }
    HWND window() const { return window_; }
    HWND canvas() const { return canvas_; }

    // A visible top-level window of the game with this class, waited for
    // within the bound; null when none came.
    HWND waitForWindow(const wchar_t* className) const;

    // Input posted to the game's thread as the keyboard and mouse would deliver
    // it: a key or a typed character to the canvas, a click to a control.
    void postKey(int virtualKey) const;
    void postCharacter(wchar_t character) const;
    static void postClick(HWND control);

  private:
    HWND findWindow(const wchar_t* className) const;

    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
    HWND canvas_ = nullptr;
};

// Asks `condition` every 50 ms until it holds or the bound has passed.
bool waitUntil(const std::function<bool()>& condition, DWORD milliseconds = kOutsideWaitMs);

}  // namespace win32test
