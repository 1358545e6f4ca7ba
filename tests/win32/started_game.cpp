// StartedGame: starting, finding and closing a game process from outside.
#include "started_game.h"

#include <string>

namespace win32test {
namespace {

constexpr wchar_t kMainWindowClass[] = L"SudokuMainWindow";
constexpr wchar_t kCanvasClass[] = L"SudokuBoardCanvas";
constexpr DWORD kCloseWaitMs = 10000;

// Travels through EnumWindows as its LPARAM; `found` stays null when no window matches.
struct WindowSearch {
    DWORD processId;
    const wchar_t* className;
    HWND found = nullptr;
};

// Returning FALSE ends the enumeration at the first match, so a later window cannot replace it.
BOOL CALLBACK matchWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (owner == search->processId && std::wstring(name) == search->className &&
        IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

bool waitUntil(const std::function<bool()>& condition, DWORD milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    // The condition is asked before the clock, so it is tried at least once, even with a bound of
    // 0, and once more after the last sleep.
    while (!condition()) {
        if (GetTickCount64() >= deadline) return false;
        Sleep(50);
    }
    return true;
}

StartedGame::StartedGame(const std::filesystem::path& program) {
    // CreateProcessW may write into its command line, hence a modifiable string; the quotes keep a
    // path with spaces in one piece.
    std::wstring command = L"\"" + program.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const std::wstring folder = program.parent_path().wstring();
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process_)) {
        // A null hProcess tells the destructor that there is nothing to close.
        process_ = {};
        return;
    }
    window_ = waitForWindow(kMainWindowClass);
    if (window_) canvas_ = FindWindowExW(window_, nullptr, kCanvasClass, nullptr);
}

StartedGame::~StartedGame() {
    if (!process_.hProcess) return;
    if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
    // WaitForSingleObject also follows TerminateProcess, which returns before the process has
    // ended.
    if (WaitForSingleObject(process_.hProcess, kCloseWaitMs) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, kCloseWaitMs);
    }
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
}

HWND StartedGame::findWindow(const wchar_t* className) const {
    WindowSearch search{process_.dwProcessId, className};
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND StartedGame::waitForWindow(const wchar_t* className) const {
    HWND found = nullptr;
    waitUntil([&] {
        found = findWindow(className);
        // A process that has exited ends the wait too, so a failed start returns null early
        // instead of using up the whole bound.
        return found != nullptr || WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
    });
    return found;
}

void StartedGame::postKey(int virtualKey) const {
    PostMessageW(canvas_, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 0);
    PostMessageW(canvas_, WM_KEYUP, static_cast<WPARAM>(virtualKey), 0);
}

void StartedGame::postCharacter(wchar_t character) const {
    PostMessageW(canvas_, WM_CHAR, character, 0);
}

void StartedGame::postClick(HWND control) {
    // Posted, because a sent click would return only after its handler, which may be running a
    // modal dialog the test must read.
    PostMessageW(control, BM_CLICK, 0, 0);
}

}  // namespace win32test
