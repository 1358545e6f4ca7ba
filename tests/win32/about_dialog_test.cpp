// The About dialog opened from the game window and closed each way a player
// can: its labels per edition, its description for a screen reader, its place
// and layout, the owner disabled while it is open, and the owner active with
// the board focused afterwards.
#include "win32/about_dialog.h"

#include <gtest/gtest.h>

#include "accessible_reading.h"
#include "game_window.h"
#include "layout/logical_units.h"
#include "text/about_texts.h"
#include "text/spoken_text.h"
#include "win32/fonts.h"
#include "win32/wide_text.h"

namespace win32test {
namespace {

// Each case opens the dialog from the game's About button and closes it in one of these four ways.
// While the dialog is open, a ModalWatch callback looks at it twice: the first look records what
// it finds in a Seen and clicks on a text, the second proves the dialog survived the click and
// closes it. The expectations run after the press, on the recorded values, because the dialog's
// window is gone by then.
enum class Way { Escape, Return, CloseBox, CloseButton };

struct AboutCase {
    Way way;
    text::LanguageEdition edition;
    const wchar_t* windowTitle;
    const wchar_t* createdUsing;
    const wchar_t* closeLabel;
};

// GoogleTest calls this to describe a failing case; without it the struct would be printed as raw
// bytes.
void PrintTo(const AboutCase& about, std::ostream* out) {
    // Indexed by the enum's value, so the order must be that of Way.
    constexpr const char* kWays[] = {"Escape", "Return", "close box", "Close"};
    *out << kWays[static_cast<int>(about.way)]
         << (about.edition == text::LanguageEdition::English ? ", English" : ", Dutch");
}

// What one look at the open dialog found.
struct Seen {
    std::wstring title;
    std::string accessibleName;
    std::string description;
    // Starts as true, the opposite of what the test expects, so that a look that never took place
    // fails instead of passing.
    bool ownerEnabled = true;
    bool hasCreatedUsing = false;
    bool creditWithoutPrefix = false;
    std::wstring closeLabel;
    RECT logo{};
    RECT window{};
    bool stillOpenAfterClickOnText = false;
};

HWND childWithText(HWND parent, const std::wstring& text) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (textOf(child) == text) return child;
    }
    return nullptr;
}

// The mask cuts away the other style bits, such as WS_CHILD, before the type is compared. Only
// style bits are tested, not the window class, and the first match in z-order wins.
HWND childOfStyle(HWND parent, DWORD typeMask, DWORD type) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE)) & typeMask) == type) {
            return child;
        }
    }
    return nullptr;
}

// The logo control's rectangle in the dialog's client coordinates.
RECT clientRectOf(HWND control, HWND dialog) {
    RECT rect{};
    GetWindowRect(control, &rect);
    // A null source window means screen coordinates. The RECT is passed as its two corner points,
    // hence the count of 2.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// What a screen reader reads of the dialog itself: its name and description.
void readAccessibly(HWND dialog, Seen& seen) {
    // When the dialog gives no object, both strings stay empty and the comparisons in the test
    // fail.
    if (const AccessiblePtr object = accessibleOf(dialog)) {
        seen.accessibleName = nameOf(object.get(), CHILDID_SELF);
        seen.description = descriptionOf(object.get(), CHILDID_SELF);
    }
}

// Messages are posted, not sent, so the callback can return before the dialog acts on them. The
// keys go to the window that has the focus, as a player's would.
void close(HWND dialog, HWND closeButton, Way way) {
    switch (way) {
        case Way::Escape:
            PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
            break;
        case Way::Return:
            PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
            break;
        case Way::CloseBox:
            PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case Way::CloseButton:
            PostMessageW(closeButton, BM_CLICK, 0, 0);
            break;
    }
}

class AboutDialogTest : public ::testing::TestWithParam<AboutCase> {
  protected:
    // folder_ is initialised from temp_, so temp_ must stay declared before it.
    AboutDialogTest() : folder_(temp_.path()) { writeLibrary(folder_, 1, {30}); }

    MessageBoxes boxes_;
    TempDirectory temp_;
    std::filesystem::path folder_;
};

TEST_P(AboutDialogTest, OpensOverTheWindowAndClosesHandingItBack) {
    GameWindow game(GetParam().edition, folder_);
    const HWND owner = game.main().window();
    Seen seen;
    int looks = 0;
    // Returning false asks for another look, returning true ends the watch.
    ModalWatch watch(win32::kAboutWindowClass, [&](HWND dialog) {
        const HWND credit = childWithText(dialog, L"Lead Concept & Design: Jorien Haak");
        if (++looks == 1) {
            seen.title = textOf(dialog);
            readAccessibly(dialog, seen);
            seen.ownerEnabled = IsWindowEnabled(owner);
            seen.hasCreatedUsing = childWithText(dialog, GetParam().createdUsing) != nullptr;
            // Without SS_NOPREFIX a static control takes the "&" of the credit as a shortcut mark
            // and does not draw it.
            seen.creditWithoutPrefix =
                credit && (GetWindowLongPtrW(credit, GWL_STYLE) & SS_NOPREFIX) != 0;
            if (const HWND logo = childOfStyle(dialog, SS_TYPEMASK, SS_BITMAP)) {
                seen.logo = clientRectOf(logo, dialog);
            }
            // Measured now, since the window no longer exists when its place is checked.
            GetWindowRect(dialog, &seen.window);
            // A click on a text closes nothing; the next look tells.
            PostMessageW(credit, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            PostMessageW(credit, WM_LBUTTONUP, 0, 0);
            return false;
        }
        seen.stillOpenAfterClickOnText = true;
        const HWND closeButton = childOfStyle(dialog, BS_TYPEMASK, BS_DEFPUSHBUTTON);
        seen.closeLabel = closeButton ? textOf(closeButton) : L"";
        close(dialog, closeButton, GetParam().way);
        return true;
    });
    // The callback above runs during this press.
    game.press(game.main().controls().aboutButton);

    EXPECT_EQ(seen.title, GetParam().windowTitle);
    // Every text of the dialog is its description; the name stays the system's.
    const int edition = static_cast<int>(GetParam().edition);
    EXPECT_EQ(seen.accessibleName, text::aboutLabels(edition).windowTitle);
    EXPECT_EQ(seen.description, text::aboutSpeech(text::kAboutTitle, edition));
    // The line before compares with aboutSpeech itself; this one checks the description against
    // the case's own literal.
    EXPECT_NE(seen.description.find(win32::utf8Text(GetParam().createdUsing)), std::string::npos);
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_TRUE(seen.hasCreatedUsing);
    EXPECT_TRUE(seen.creditWithoutPrefix);
    EXPECT_EQ(seen.closeLabel, GetParam().closeLabel);
    EXPECT_TRUE(seen.stillOpenAfterClickOnText);
    // The logo keeps its own 256 pixels at the scaled place of its corner.
    const auto dpi = win32::displayDpi();
    EXPECT_EQ(seen.logo.left, layout::toDevice(16, dpi.x));
    EXPECT_EQ(seen.logo.top, layout::toDevice(16, dpi.y));
    // Only the corner scales with the display, not the bitmap's size.
    EXPECT_EQ(seen.logo.right - seen.logo.left, 256);
    EXPECT_EQ(seen.logo.bottom - seen.logo.top, 256);
    // Centred over the owner's outer rectangle.
    RECT ownerRect{};
    GetWindowRect(owner, &ownerRect);
    const core::DevicePoint centred = layout::centredOver(
        {ownerRect.left, ownerRect.top, ownerRect.right - ownerRect.left,
         ownerRect.bottom - ownerRect.top},
        {seen.window.right - seen.window.left, seen.window.bottom - seen.window.top});
    EXPECT_EQ(seen.window.left, centred.x);
    EXPECT_EQ(seen.window.top, centred.y);

    EXPECT_EQ(FindWindowW(win32::kAboutWindowClass, nullptr), nullptr);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(GetFocus(), game.canvas());
    EXPECT_TRUE(boxes_.seen().empty());
}

// Each way occurs once and the editions alternate, so each edition is closed in two ways.
const AboutCase kCases[] = {
    {Way::Escape, text::LanguageEdition::English, L"About", L"Created using:", L"Close"},
    {Way::Return, text::LanguageEdition::Dutch, L"Over", L"Gemaakt met:", L"Sluiten"},
    {Way::CloseBox, text::LanguageEdition::English, L"About", L"Created using:", L"Close"},
    {Way::CloseButton, text::LanguageEdition::Dutch, L"Over", L"Gemaakt met:", L"Sluiten"},
};

// GoogleTest allows only letters, digits and underscores in these names, so "close box" loses its
// space here.
std::string wayName(const ::testing::TestParamInfo<AboutCase>& param) {
    constexpr const char* kWays[] = {"Escape", "Return", "CloseBox", "CloseButton"};
    return kWays[static_cast<int>(param.param.way)];
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutDialogTest, ::testing::ValuesIn(kCases), wayName);

}  // namespace
}  // namespace win32test
