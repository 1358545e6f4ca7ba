// The board through Active Accessibility, in both editions: the canvas's
// client object and its 81 cells, focus and names following the player's
// keys, the WinEvents a screen reader listens to, the object outliving its
// window, and the board read from a second process through COM marshalling.
#include "win32/board_accessible.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "accessible_reading.h"
#include "board/board_speech.h"
#include "child_id.h"
#include "game_window.h"
#include "support/puzzle_fixture.h"

namespace win32test {
namespace {

using text::LanguageEdition;

// The WinEvents of this process: Wine delivers them within a process only.
struct WinEventSeen {
    DWORD event;
    LONG child;
};
std::vector<WinEventSeen> winEvents;

void CALLBACK recordWinEvent(HWINEVENTHOOK, DWORD event, HWND, LONG object, LONG child, DWORD,
                             DWORD) {
    if (object == OBJID_CLIENT) winEvents.push_back({event, child});
}

std::vector<LONG> childrenOf(DWORD event) {
    std::vector<LONG> children;
    for (const WinEventSeen& seen : std::exchange(winEvents, {})) {
        if (seen.event == event) children.push_back(seen.child);
    }
    return children;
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
    const auto focusEvents = childrenOf(EVENT_OBJECT_FOCUS);
    EXPECT_EQ(focusEvents, std::vector<LONG>{2});

    window_->type(static_cast<wchar_t>(L'0' + fixture::wrongDigitFor(2)));
    const std::string digit = std::to_string(fixture::wrongDigitFor(2));
    EXPECT_EQ(nameOf(board.get(), 2),
              (english() ? "Row 1, column 2, " : "Rij 1, kolom 2, ") + digit);
    EXPECT_EQ(childrenOf(EVENT_OBJECT_NAMECHANGE), std::vector<LONG>{2});

    window_->press(window_->main().controls().checkButton);
    ASSERT_EQ(boxes_.seen().size(), 1u);
    EXPECT_EQ(nameOf(board.get(), 2), (english() ? "Row 1, column 2, " : "Rij 1, kolom 2, ") +
                                          digit +
                                          (english() ? ", marked wrong" : ", fout gemarkeerd"));

    SetFocus(window_->main().controls().hintButton);  // away from the board: nothing focused
    EXPECT_EQ(focusOf(board.get()), 0);
    EXPECT_EQ(stateOf(board.get(), 2), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE);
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
