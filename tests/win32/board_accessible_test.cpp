// The board through Active Accessibility, in both editions: the canvas's
// client object and its 81 cells, focus and names following the player's
// keys, the WinEvents a screen reader listens to, the object outliving its
// window, and the board read from a second process through COM marshalling.
#include "win32/board_accessible.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "accessible_reading.h"
#include "board/board_speech.h"
#include "child_id.h"
#include "game_window.h"
#include "support/puzzle_fixture.h"
#include "win32/about_dialog.h"

namespace win32test {
namespace {

using text::LanguageEdition;

// The WinEvents of this process: Wine delivers them within a process only.
struct WinEventSeen {
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
};
std::vector<WinEventSeen> winEvents;

void CALLBACK recordWinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                             DWORD, DWORD) {
    winEvents.push_back({event, window, object, child});
}

std::vector<WinEventSeen> takeWinEvents() {
    return std::exchange(winEvents, {});
}

// The children of one window's object that events of one kind named, in order.
std::vector<LONG> childrenIn(const std::vector<WinEventSeen>& seen, DWORD event, HWND window,
                             LONG object = OBJID_CLIENT) {
    std::vector<LONG> children;
    for (const WinEventSeen& one : seen) {
        if (one.event == event && one.window == window && one.object == object) {
            children.push_back(one.child);
        }
    }
    return children;
}

// The same for the events since the last look, which are then forgotten.
std::vector<LONG> childrenOf(DWORD event, HWND window) {
    return childrenIn(takeWinEvents(), event, window);
}

// The focus and name-change events of the board's cells since the last look
// (the system's own events for the canvas window as a whole left out).
struct CellEvents {
    std::vector<LONG> focused;
    std::vector<LONG> renamed;
    bool operator==(const CellEvents&) const = default;
};

void PrintTo(const CellEvents& events, std::ostream* out) {
    *out << "focus " << ::testing::PrintToString(events.focused) << ", name change "
         << ::testing::PrintToString(events.renamed);
}

CellEvents cellEventsOf(HWND canvas) {
    const std::vector<WinEventSeen> seen = takeWinEvents();
    CellEvents events{childrenIn(seen, EVENT_OBJECT_FOCUS, canvas),
                      childrenIn(seen, EVENT_OBJECT_NAMECHANGE, canvas)};
    std::erase(events.focused, CHILDID_SELF);
    std::erase(events.renamed, CHILDID_SELF);
    return events;
}

// Cells of the fixture: givens on 1, 4, 7, ...; 2 and 3 are open.
class BoardAccessibleTest : public ::testing::TestWithParam<LanguageEdition> {
  protected:
    BoardAccessibleTest() : folder_(temp_.path()) {
        writeLibrary(folder_, 1, {30});
        window_ = std::make_unique<GameWindow>(GetParam(), folder_);
        hook_ = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, nullptr,
                                recordWinEvent, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        winEvents.clear();
    }
    ~BoardAccessibleTest() override { UnhookWinEvent(hook_); }

    bool english() const { return GetParam() == LanguageEdition::English; }
    std::string expectedName(core::CellIndex cell) {
        return board::cellName(text::textCatalogue(GetParam()), window_->state(), cell);
    }

    MessageBoxes boxes_;  // closes Check's report
    TempDirectory temp_;
    std::filesystem::path folder_;
    std::unique_ptr<GameWindow> window_;
    HWINEVENTHOOK hook_ = nullptr;
};

TEST_P(BoardAccessibleTest, ClientObjectIsATableOf81NamedCells) {
    const AccessiblePtr board = accessibleOf(window_->canvas());
    ASSERT_TRUE(board);
    long count = 0;
    ASSERT_EQ(board->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 81);
    EXPECT_EQ(roleOf(board.get(), CHILDID_SELF), ROLE_SYSTEM_TABLE);
    EXPECT_EQ(nameOf(board.get(), CHILDID_SELF), english() ? "Sudoku board" : "Sudokubord");
    for (long cell = 1; cell <= 81; ++cell) {
        EXPECT_EQ(roleOf(board.get(), cell), ROLE_SYSTEM_CELL) << cell;
        EXPECT_EQ(nameOf(board.get(), cell), expectedName(cell)) << cell;
    }
    EXPECT_EQ(nameOf(board.get(), 1),
              english() ? "Row 1, column 1, 1, given" : "Rij 1, kolom 1, 1, gegeven");
    EXPECT_EQ(nameOf(board.get(), 81),
              english() ? "Row 9, column 9, empty" : "Rij 9, kolom 9, leeg");
    IDispatch* child = nullptr;
    EXPECT_EQ(board->get_accChild(childId(5), &child), S_FALSE);  // a simple element
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(board->get_accName(childId(82), nullptr), E_POINTER);
    BSTR name = nullptr;
    EXPECT_EQ(board->get_accName(childId(82), &name), E_INVALIDARG);
}

TEST_P(BoardAccessibleTest, FocusAndNamesFollowTheKeysWithTheirEvents) {
    const AccessiblePtr board = accessibleOf(window_->canvas());
    ASSERT_TRUE(board);
    ASSERT_EQ(GetFocus(), window_->canvas());
    EXPECT_EQ(focusOf(board.get()), 1);
    const long focused = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSED |
                         STATE_SYSTEM_SELECTED;
    EXPECT_EQ(stateOf(board.get(), 1), focused);
    EXPECT_EQ(stateOf(board.get(), 2), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE);

    window_->key(VK_RIGHT);
    EXPECT_EQ(focusOf(board.get()), 2);
    EXPECT_EQ(stateOf(board.get(), 2), focused);
    const auto focusEvents = childrenOf(EVENT_OBJECT_FOCUS, window_->canvas());
    EXPECT_EQ(focusEvents, std::vector<LONG>{2});

    window_->type(static_cast<wchar_t>(L'0' + fixture::wrongDigitFor(2)));
    const std::string digit = std::to_string(fixture::wrongDigitFor(2));
    EXPECT_EQ(nameOf(board.get(), 2),
              (english() ? "Row 1, column 2, " : "Rij 1, kolom 2, ") + digit);
    EXPECT_EQ(childrenOf(EVENT_OBJECT_NAMECHANGE, window_->canvas()), std::vector<LONG>{2});

    window_->press(window_->main().controls().checkButton);
    ASSERT_EQ(boxes_.seen().size(), 1u);
    EXPECT_EQ(nameOf(board.get(), 2), (english() ? "Row 1, column 2, " : "Rij 1, kolom 2, ") +
                                          digit +
                                          (english() ? ", marked wrong" : ", fout gemarkeerd"));

    SetFocus(window_->main().controls().hintButton);  // away from the board: nothing focused
    EXPECT_EQ(focusOf(board.get()), 0);
    EXPECT_EQ(stateOf(board.get(), 2), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE);
}

// A screen reader speaks the focused cell when it gets the focus and when its
// name changes, so every key and command must end in one of the two on the
// selected cell, also when nothing changed.
TEST_P(BoardAccessibleTest, EveryResultIsAnnouncedOnTheFocusedCell) {
    GameWindow& game = *window_;
    const win32::MainWindowControls& controls = game.main().controls();
    const auto wrongDigit = [](core::CellIndex cell) {
        return static_cast<wchar_t>(L'0' + fixture::wrongDigitFor(cell));
    };
    const ModalWatch closesAbout(win32::kAboutWindowClass, [](HWND dialog) {
        PostMessageW(dialog, WM_CLOSE, 0, 0);
        return true;
    });
    struct Step {
        const char* what;
        std::function<void()> act;
        CellEvents heard;
    };
    const Step steps[] = {
        {"a digit on a given", [&] { game.type(L'5'); }, {{}, {1}}},
        {"an arrow key", [&] { game.key(VK_RIGHT); }, {{2}, {}}},
        {"a digit", [&] { game.type(wrongDigit(2)); }, {{}, {2}}},
        {"the same digit again", [&] { game.type(wrongDigit(2)); }, {{}, {2}}},
        {"Delete", [&] { game.key(VK_DELETE); }, {{}, {2}}},
        {"Backspace on an empty cell", [&] { game.key(VK_BACK); }, {{}, {2}}},
        {"Space on an empty cell", [&] { game.type(L' '); }, {{}, {2}}},
        // The button takes the focus as it is pressed; the board gets it back.
        {"Hint on the selected cell", [&] { game.press(controls.hintButton); }, {{2}, {2}}},
        {"a click on a cell and a digit",
         [&] {
             game.click(3);
             game.type(wrongDigit(3));
         },
         {{3}, {3}}},
        {"Check marking the selected cell, its box closed",
         [&] { game.press(controls.checkButton); },
         {{3}, {3}}},
        {"About, closed", [&] { game.press(controls.aboutButton); }, {{3}, {}}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(cellEventsOf(game.canvas()), step.heard) << step.what;
    }
    EXPECT_EQ(boxes_.seen().size(), 1u);  // Check's report
}

// Windows raises a name change for a window whose text is set (the title, the
// info text); Wine 8 raises none.  The game raises none of its own on a deal,
// which would make a reader on Windows say each twice: it raises exactly what
// the system under it does, measured here on a window of the test's own.
TEST_P(BoardAccessibleTest, ADealRenamesTheWindowAndItsInfoTextAsTheSystemDoes) {
    const HWND mainWindow = window_->main().window();
    const HWND infoText = window_->main().controls().infoText;
    const HWND scratch = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 1, 1, mainWindow,
                                         nullptr, GetModuleHandleW(nullptr), nullptr);
    takeWinEvents();
    SetWindowTextW(scratch, L"text");
    const std::vector<LONG> systemRenames =
        childrenIn(takeWinEvents(), EVENT_OBJECT_NAMECHANGE, scratch, OBJID_WINDOW);
    DestroyWindow(scratch);

    writeLibrary(folder_, 2, {31});
    window_->press(window_->main().controls().levelOptions[2]);
    const std::vector<WinEventSeen> seen = takeWinEvents();
    EXPECT_EQ(childrenIn(seen, EVENT_OBJECT_NAMECHANGE, mainWindow, OBJID_WINDOW), systemRenames);
    EXPECT_EQ(childrenIn(seen, EVENT_OBJECT_NAMECHANGE, infoText, OBJID_WINDOW), systemRenames);
    // The option took the focus as it was pressed; the board gets it back,
    // and the last word on its focus is the selected cell, after the system's
    // own event for the canvas window.
    const std::vector<LONG> focus = childrenIn(seen, EVENT_OBJECT_FOCUS, window_->canvas());
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back(), 1);

    const text::TextCatalogue& texts = text::textCatalogue(GetParam());
    const AccessiblePtr title = accessibleOf(mainWindow);
    const AccessiblePtr info = accessibleOf(infoText);
    ASSERT_TRUE(title && info);
    EXPECT_EQ(nameOf(title.get(), CHILDID_SELF), texts.windowTitle(2, 1));
    EXPECT_EQ(nameOf(info.get(), CHILDID_SELF), texts.infoText(31, 8));
}

TEST_P(BoardAccessibleTest, LocationsHitTestsAndNavigationAgree) {
    const AccessiblePtr board = accessibleOf(window_->canvas());
    ASSERT_TRUE(board);
    for (const long cell : {1L, 2L, 41L, 81L}) {
        long left = 0, top = 0, width = 0, height = 0;
        ASSERT_EQ(board->accLocation(&left, &top, &width, &height, childId(cell)), S_OK);
        EXPECT_GT(width, 30) << cell;
        EXPECT_EQ(width, height) << cell;
        VARIANT hit;
        ASSERT_EQ(board->accHitTest(left + width / 2, top + height / 2, &hit), S_OK);
        EXPECT_EQ(variantLong(S_OK, hit), cell);
    }
    struct Step {
        long from, direction, to;  // to 0: no cell that way
    };
    const Step steps[] = {
        {CHILDID_SELF, NAVDIR_FIRSTCHILD, 1},
        {CHILDID_SELF, NAVDIR_LASTCHILD, 81},
        {41, NAVDIR_LEFT, 40},
        {41, NAVDIR_RIGHT, 42},
        {41, NAVDIR_UP, 32},
        {41, NAVDIR_DOWN, 50},
        {9, NAVDIR_NEXT, 10},
        {10, NAVDIR_PREVIOUS, 9},
        {10, NAVDIR_LEFT, 0},
        {9, NAVDIR_RIGHT, 0},
        {5, NAVDIR_UP, 0},
        {77, NAVDIR_DOWN, 0},
        {81, NAVDIR_NEXT, 0},
        {1, NAVDIR_PREVIOUS, 0},
    };
    for (const Step& step : steps) {
        VARIANT end;
        const HRESULT result = board->accNavigate(step.direction, childId(step.from), &end);
        EXPECT_EQ(step.to == 0 ? -1 : variantLong(result, end), step.to == 0 ? -1 : step.to)
            << step.from << " " << step.direction;
        EXPECT_EQ(result, step.to == 0 ? S_FALSE : S_OK) << step.from << " " << step.direction;
    }
}

TEST_P(BoardAccessibleTest, AnObjectHeldPastItsWindowAnswersNotConnected) {
    IAccessible* board = accessibleOf(window_->canvas()).release();
    ASSERT_NE(board, nullptr);
    window_.reset();
    long count = 0;
    EXPECT_EQ(board->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
    BSTR name = nullptr;
    EXPECT_EQ(board->get_accName(childId(1), &name), CO_E_OBJNOTCONNECTED);
    VARIANT focus;
    EXPECT_EQ(board->get_accFocus(&focus), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(board->Release(), 0u);  // the last reference was the client's
}

// The board read by another process, as a screen reader reads it, while this
// thread keeps answering the window messages that the marshalling sends.
std::string readFromAnotherProcess(HWND canvas, const std::filesystem::path& output) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::filesystem::path reader =
        std::filesystem::path(self).parent_path() / L"board_reader.exe";
    std::wstring command =
        L"\"" + reader.wstring() + L"\" " + std::to_wstring(reinterpret_cast<INT_PTR>(canvas));
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE file = CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = file;
    startup.hStdError = file;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    CloseHandle(file);
    if (!started) return "not started";
    const DWORD deadline = GetTickCount() + 60000;
    while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 100, QS_ALLINPUT) !=
               WAIT_OBJECT_0 &&
           GetTickCount() < deadline) {
        pumpMessages();
    }
    TerminateProcess(process.hProcess, 1);  // no effect once it has ended
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    std::ifstream in(output, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_P(BoardAccessibleTest, AnotherProcessReadsNamesAndFocus) {
    window_->key(VK_RIGHT);
    std::string expected = "count 81\nrole " + std::to_string(ROLE_SYSTEM_TABLE) + "\nname " +
                           (english() ? "Sudoku board" : "Sudokubord") + "\n";
    for (long cell = 1; cell <= 81; ++cell) {
        expected += "cell " + std::to_string(cell) + " " + std::to_string(ROLE_SYSTEM_CELL) + " " +
                    expectedName(cell) + "\n";
    }
    expected += "focus 2\n";
    EXPECT_EQ(readFromAnotherProcess(window_->canvas(), temp_.path() / L"reader.txt"), expected);
}

INSTANTIATE_TEST_SUITE_P(Editions, BoardAccessibleTest,
                         ::testing::Values(LanguageEdition::English, LanguageEdition::Dutch),
                         [](const auto& edition) {
                             return edition.param == LanguageEdition::English ? "English" : "Dutch";
                         });

}  // namespace
}  // namespace win32test
