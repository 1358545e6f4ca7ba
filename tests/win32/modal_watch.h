// Watching the modal windows a command opens: a thread timer fires inside the
// modal loop, finds the window by its class and hands it to the test, which
// reads it and closes it the way a player would.
#pragma once

#include <windows.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace win32test {

// While alive, calls `onWindow` for every visible top-level window of this
// thread with the given class, once per window (a second call comes when the
// function returns false: "not done with it yet").
class ModalWatch {
  public:
    ModalWatch(std::wstring className, std::function<bool(HWND)> onWindow);
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

  private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD);
    void look();

    std::wstring className_;
    std::function<bool(HWND)> onWindow_;
    std::set<HWND> done_;
    UINT_PTR timer_ = 0;
    bool looking_ = false;
};

// One message box as the player saw it.
struct MessageBoxSeen {
    std::wstring caption;
    std::wstring text;
    HICON icon = nullptr;  // the icon shown, null without one
};

// Records every message box and presses its OK button, after handing the
// open box to the action set with whileOpen, if any.
class MessageBoxes {
  public:
    MessageBoxes();
    const std::vector<MessageBoxSeen>& seen() const { return seen_; }
    void clear() { seen_.clear(); }
    void whileOpen(std::function<void(HWND)> action) { whileOpen_ = std::move(action); }

  private:
    std::vector<MessageBoxSeen> seen_;
    std::function<void(HWND)> whileOpen_;
    ModalWatch watch_;
};

// The system's shared icons a message box shows.
HICON informationIcon();
HICON warningIcon();

// Dispatches every queued message of this thread, as the program's loop does.
void pumpMessages();

std::wstring textOf(HWND window);

}  // namespace win32test
