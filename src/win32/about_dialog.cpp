// showAboutDialog: builds the dialog from the shared layout, runs its own
// message loop with the owner disabled, and releases everything afterwards.
#include "win32/about_dialog.h"

#include <memory>
#include <string>
#include <type_traits>

#include "layout/about_layout.h"
#include "text/about_texts.h"
#include "text/spoken_text.h"
#include "text/text_catalogue.h"
#include "win32/child_control.h"
#include "win32/described_accessible.h"
#include "win32/fonts.h"
#include "win32/logo_bitmap.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"

namespace win32 {
namespace {

// Title bar with system menu and close box only, fixed size.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

constexpr int kTextId = -1;  // the texts and the image report nothing
constexpr int kCloseButtonId = IDCLOSE;
constexpr int kShortcutId = IDCANCEL;  // Escape and Return both raise it

struct AcceleratorDeleter {
    void operator()(HACCEL table) const { DestroyAcceleratorTable(table); }
};
using AcceleratorTable = std::unique_ptr<std::remove_pointer_t<HACCEL>, AcceleratorDeleter>;

// What one open dialog owns; all of it goes when the call returns.
struct AboutDialog {
    BitmapHandle logo;
    FontHandle titleFont;
    FontHandle messageFont;
    AcceleratorTable shortcuts;
    std::wstring description;  // every text of the dialog, for a screen reader
    HWND window = nullptr;
    bool closed = false;
};

LRESULT CALLBACK aboutWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(created->lpCreateParams));
    }
    auto* dialog = reinterpret_cast<AboutDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (dialog) {
        // A screen reader reads the description when the dialog opens; the
        // dialog's short labels alone it may skip.
        if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
            return describedClientObject(window, dialog->description, wParam);
        }
        if (message == WM_CLOSE) {  // close box, system menu, Alt+F4
            dialog->closed = true;
            return 0;
        }
        // The shortcut (from the accelerator table) or a click on "Close";
        // the image and the texts report nothing.
        if (message == WM_COMMAND &&
            (LOWORD(wParam) == kShortcutId ||
             (LOWORD(wParam) == kCloseButtonId && HIWORD(wParam) == BN_CLICKED))) {
            dialog->closed = true;
            return 0;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

core::DeviceRect outerRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Creates the window, centred over the owner's outer rectangle; not yet shown.
HWND createAboutWindow(HWND owner, const std::string& title, const DisplayDpi& dpi,
                       AboutDialog& dialog) {
    registerWindowClass(kAboutWindowClass, aboutWindowProc,
                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), ClassIcon::Program);
    RECT outer{0, 0, static_cast<LONG>(layout::toDevice(layout::kAboutClientSize.width, dpi.x)),
               static_cast<LONG>(layout::toDevice(layout::kAboutClientSize.height, dpi.y))};
    AdjustWindowRectEx(&outer, kDialogStyle, FALSE, 0);
    const core::DeviceSize size{outer.right - outer.left, outer.bottom - outer.top};
    const core::DevicePoint at = layout::centredOver(outerRectOf(owner), size);
    return CreateWindowExW(0, kAboutWindowClass, wideText(title).c_str(), kDialogStyle,
                           static_cast<int>(at.x), static_cast<int>(at.y),
                           static_cast<int>(size.width), static_cast<int>(size.height), owner,
                           nullptr, GetModuleHandleW(nullptr), &dialog);
}

HWND addControl(HWND parent, const wchar_t* className, const std::string& label, DWORD style,
                const layout::LogicalRect& logical, const DisplayDpi& dpi, int id, HFONT font) {
    return createChildControl(parent, className, label, style,
                              layout::toDevice(logical, dpi.x, dpi.y), id, font);
}

// The controls in the layout's order; returns the "Close" button.
HWND buildControls(AboutDialog& dialog, std::string_view title, int edition,
                   const DisplayDpi& dpi) {
    const HFONT textFont = controlFont(dialog.messageFont);
    const HFONT titleFont = dialog.titleFont ? dialog.titleFont.get() : textFont;
    // Static texts wrap, and show "&" as itself.
    constexpr DWORD kText = SS_LEFT | SS_NOPREFIX;
    HWND closeButton = nullptr;
    for (const layout::AboutControlPlace& place : layout::kAboutControls) {
        const std::string label = text::aboutControlText(place.control, title, edition);
        const auto add = [&](const wchar_t* className, DWORD style, int id, HFONT font) {
            return addControl(dialog.window, className, label, style, place.at, dpi, id, font);
        };
        switch (place.control) {
            case layout::AboutControl::Logo:
                if (dialog.logo) {
                    // SS_BITMAP sizes the control to the image: 256 x 256 pixels at any DPI.
                    const HWND image = add(L"STATIC", SS_BITMAP, kTextId, textFont);
                    SendMessageW(image, STM_SETIMAGE, IMAGE_BITMAP,
                                 reinterpret_cast<LPARAM>(dialog.logo.get()));
                }
                break;
            case layout::AboutControl::TitleText:
                add(L"STATIC", kText, kTextId, titleFont);
                break;
            case layout::AboutControl::CloseButton:
                closeButton =
                    add(L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, kCloseButtonId, textFont);
                break;
            default:
                add(L"STATIC", kText, kTextId, textFont);
                break;
        }
    }
    return closeButton;
}

AcceleratorTable createShortcuts() {
    ACCEL keys[] = {{FVIRTKEY, VK_ESCAPE, kShortcutId}, {FVIRTKEY, VK_RETURN, kShortcutId}};
    return AcceleratorTable(CreateAcceleratorTableW(keys, 2));
}

bool isUserInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

// The dialog's own loop: ends on the close box, a shortcut or "Close".  Input
// for other windows is dropped; their painting and timers still run, so the
// owner does not turn blank behind the dialog.
void runDialogLoop(AboutDialog& dialog) {
    MSG message;
    while (!dialog.closed) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // A quit request belongs to the outer loop.
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        const bool ours = message.hwnd == dialog.window || IsChild(dialog.window, message.hwnd);
        if (ours) {
            if (TranslateAcceleratorW(dialog.window, dialog.shortcuts.get(), &message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } else if (!isUserInput(message.message)) {
            DispatchMessageW(&message);
        }
    }
}

}  // namespace

void showAboutDialog(HWND owner, std::string_view title, std::span<const std::uint8_t> logo,
                     int edition) {
    const DisplayDpi dpi = displayDpi();
    AboutDialog dialog;
    dialog.description = wideText(text::aboutSpeech(title, edition));
    dialog.logo = createLogoBitmap(logo);
    const text::AboutLabels& labels = text::aboutLabels(edition);
    dialog.window = createAboutWindow(owner, labels.windowTitle, dpi, dialog);
    if (!dialog.window) return;  // the owner was never disabled; the image goes with dialog
    dialog.titleFont = createAboutTitleFont(dpi.y);
    dialog.messageFont = createMessageFont();
    const HWND closeButton = buildControls(dialog, title, edition, dpi);
    dialog.shortcuts = createShortcuts();

    ShowWindow(dialog.window, SW_SHOW);
    SetFocus(closeButton);
    EnableWindow(owner, FALSE);
    runDialogLoop(dialog);

    // The owner first, so that it can take the activation the dialog gives up.
    EnableWindow(owner, TRUE);
    DestroyWindow(dialog.window);
    SetActiveWindow(owner);
}

}  // namespace win32
