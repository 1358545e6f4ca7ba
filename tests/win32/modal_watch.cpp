// ModalWatch and MessageBoxes: a thread timer that looks for new windows.
#include "modal_watch.h"

#include <map>
#include <vector>

namespace win32test {
namespace {

constexpr UINT kTickMs = 30;
constexpr int kMessageTextId = 0xFFFF;  // the text of a message box

// Thread timers carry no data but their id.
std::map<UINT_PTR, ModalWatch*>& watches() {
    static std::map<UINT_PTR, ModalWatch*> byTimer;
    return byTimer;
}

struct Search {
    const std::wstring* className;
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (*search->className == name && IsWindowVisible(window)) search->found.push_back(window);
    return TRUE;
}

// The icon of a visible icon control of the box.
HICON shownIcon(HWND box) {
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
        if ((style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child)) {
            if (const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0))) {
                return icon;
            }
        }
    }
    return nullptr;
}

}  // namespace

ModalWatch::ModalWatch(std::wstring className, std::function<bool(HWND)> onWindow)
    : className_(std::move(className)), onWindow_(std::move(onWindow)) {
    timer_ = SetTimer(nullptr, 0, kTickMs, &ModalWatch::tick);
    watches()[timer_] = this;
}

ModalWatch::~ModalWatch() {
    KillTimer(nullptr, timer_);
    watches().erase(timer_);
}

void CALLBACK ModalWatch::tick(HWND, UINT, UINT_PTR timer, DWORD) {
    const auto found = watches().find(timer);
    if (found != watches().end()) found->second->look();
}

void ModalWatch::look() {
    // The test's code may pump messages, which fire the timer again: one look at a time.
    if (looking_) return;
    looking_ = true;
    Search search{&className_, {}};
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&search));
    for (const HWND window : search.found) {
        if (done_.count(window)) continue;
        if (onWindow_(window)) done_.insert(window);
    }
    // A handle may be reused by a later window once this one is gone.
    std::erase_if(done_, [](HWND window) { return !IsWindow(window); });
    looking_ = false;
}

MessageBoxes::MessageBoxes()
    : watch_(L"#32770", [this](HWND box) {
          wchar_t text[512] = {};
          GetDlgItemTextW(box, kMessageTextId, text, 512);
          seen_.push_back({textOf(box), text, shownIcon(box)});
          if (whileOpen_) whileOpen_(box);
          PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
          return true;
      }) {}

HICON informationIcon() {
    return LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_INFORMATION));
}

HICON warningIcon() {
    return LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_WARNING));
}

void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::wstring textOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

}  // namespace win32test
