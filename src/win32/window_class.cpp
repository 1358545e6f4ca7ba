// Registering the program's window classes, each once per process.
#include "win32/window_class.h"

#include "win32/program_icon.h"

namespace win32 {

void registerWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background, ClassIcon icon,
                         UINT style) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // A class that exists keeps its first procedure, brush, icon and style; different arguments in
    // a later call have no effect.
    if (GetClassInfoExW(instance, name, &windowClass)) return;
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    if (icon == ClassIcon::Program) {
        windowClass.hIcon = programIcon(IconSize::Large);
        windowClass.hIconSm = programIcon(IconSize::Small);
    }
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // Once the class is registered the system owns this brush, so the caller must not delete it or
    // hand over one held by a GdiObject.
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

}  // namespace win32
