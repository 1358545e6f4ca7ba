// The program's window classes: registering one, and the window procedure of
// a class whose windows each belong to a C++ object.
#pragma once

#include <windows.h>

namespace win32 {

enum class ClassIcon { None, Program };

// Registers the window class `name` with the arrow cursor, unless this process
// has registered it already.
void registerWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background, ClassIcon icon,
                         UINT style = 0);

// The window procedure for windows created with their Owner as the creation
// parameter: it records the window in owner.window_ and passes every message
// from WM_NCCREATE on to owner.handle.  Messages before that, and after the
// owner has cleared GWLP_USERDATA, get the default handling.
template <typename Owner>
LRESULT CALLBACK ownedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* owner = static_cast<Owner*>(created->lpCreateParams);
        owner->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!owner) return DefWindowProcW(window, message, wParam, lParam);
    return owner->handle(message, wParam, lParam);
}

}  // namespace win32
