// The Windows game window driven as a player would, in both editions: dealing,
// the board's pixels after a click and a typed digit, the message boxes of
// Check, the congratulation and a missing library, Hint and Show solution, and
// no command while a box is open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "accessible_reading.h"
#include "child_id.h"
#include "game_window.h"
#include "layout/logical_units.h"
#include "support/puzzle_fixture.h"
#include "win32/about_dialog.h"

namespace win32test {
namespace {

using board::colours::kGivenCell;
using board::colours::kPeerCell;
using board::colours::kPlayerDigit;
using board::colours::kRevealedDigit;
using board::colours::kSelectedCell;
using board::colours::kWrongCell;

// What each edition shows; the libraries hold one record tagged 30 (Easy) and 31 (Medium).
struct Edition {
    text::LanguageEdition edition;
    const wchar_t* easyTitle;
    const wchar_t* mediumTitle;
    const wchar_t* infoText;
    const wchar_t* noMistakes;
    const wchar_t* oneWrong;
    const wchar_t* congratulations;
    const wchar_t* missingEasy;
};

const Edition kEnglish{text::LanguageEdition::English,
                       L"Sudoku - Easy #1",
                       L"Sudoku - Medium #1",
                       L"30 given digits\nHardest technique:\nX-Wing",
                       L"No mistakes found.",
                       L"1 cell(s) wrong, marked red.",
                       L"Congratulations, the puzzle is solved!",
                       L"Puzzle file makkelijk.sdb not found.\nRun gridforge first."};
const Edition kDutch{text::LanguageEdition::Dutch,
                     L"Sudoku - Makkelijk #1",
                     L"Sudoku - Gemiddeld #1",
                     L"30 gegeven cijfers\nZwaarste techniek:\nX-Wing",
                     L"Geen fouten gevonden.",
                     L"1 vakje(s) fout, rood gemarkeerd.",
                     L"Gefeliciteerd, de puzzel is opgelost!",
                     L"Puzzelbestand makkelijk.sdb niet gevonden.\nDraai eerst gridforge."};

void PrintTo(const Edition& edition, std::ostream* out) {
    *out << (edition.edition == text::LanguageEdition::English ? "English" : "Dutch");
}

// Cells of the fixture: 1 and 4 are givens, 2, 3 and 5 are open.
constexpr core::CellIndex kGiven = 1;
constexpr core::CellIndex kOpen = 2;
constexpr core::CellIndex kOtherOpen = 3;

wchar_t digitKey(std::int64_t digit) {
    return static_cast<wchar_t>(L'0' + digit);
}

class GameWindowTest : public ::testing::TestWithParam<Edition> {
  protected:
    GameWindowTest() : folder_(temp_.path() / L"Puzzels \u2013 \u00e9") {
        std::filesystem::create_directory(folder_);
    }

    GameWindow& dealt() {
        writeLibrary(folder_, 1, {30});
        writeLibrary(folder_, 2, {31});
        window_ = std::make_unique<GameWindow>(GetParam().edition, folder_);
        return *window_;
    }
    GameWindow& withoutLibraries() {
        window_ = std::make_unique<GameWindow>(GetParam().edition, folder_);
        return *window_;
    }
    std::wstring title() { return textOf(window_->main().window()); }
    const win32::MainWindowControls& controls() { return window_->main().controls(); }

    MessageBoxes boxes_;
    TempDirectory temp_;
    std::filesystem::path folder_;
    std::unique_ptr<GameWindow> window_;
};

TEST_P(GameWindowTest, DealsFromAFolderWithAnyNameAndFocusesTheBoard) {
    GameWindow& game = dealt();
    EXPECT_TRUE(boxes_.seen().empty());
    EXPECT_EQ(title(), GetParam().easyTitle);
    EXPECT_EQ(textOf(controls().infoText), GetParam().infoText);
    EXPECT_EQ(GetFocus(), game.canvas());
    // The canvas is 364 logical units wide at the display's resolution.
    EXPECT_EQ(game.main().canvas().imageWidth(), layout::toDevice(364, displayDpiX()));
    EXPECT_TRUE(game.cellShows(kGiven, kSelectedCell));
    EXPECT_TRUE(game.cellShows(kOpen, kPeerCell));
    EXPECT_TRUE(game.cellShows(4, kGivenCell));
    EXPECT_GT(game.pixelsOf(kGiven, board::colours::kGivenDigit), 10);
}

TEST_P(GameWindowTest, AClickAndATypedDigitChangeTheBoard) {
    GameWindow& game = dealt();
    game.click(kOpen);
    EXPECT_TRUE(game.cellShows(kOpen, kSelectedCell));
    EXPECT_FALSE(game.cellShows(kGiven, kSelectedCell));
    EXPECT_EQ(game.pixelsOf(kOpen, kPlayerDigit), 0);

    game.type(L'5');
    EXPECT_EQ(game.state().values[kOpen], 5);
    EXPECT_GT(game.pixelsOf(kOpen, kPlayerDigit), 10);

    game.key(VK_BACK);
    EXPECT_EQ(game.pixelsOf(kOpen, kPlayerDigit), 0);
    game.key(VK_RIGHT);
    EXPECT_TRUE(game.cellShows(kOtherOpen, kSelectedCell));
    // Tab is no key of the board: the focus stays.
    game.key(VK_TAB);
    EXPECT_EQ(GetFocus(), game.canvas());
}

TEST_P(GameWindowTest, OnlyAnotherLevelsOptionDealsAndArrowsOnAnOptionDoNothing) {
    GameWindow& game = dealt();
    game.click(kOpen);
    game.type(L'5');
    game.press(controls().levelOptions[1]);  // the level on the board
    EXPECT_EQ(title(), GetParam().easyTitle);
    EXPECT_EQ(game.state().values[kOpen], 5);

    game.key(VK_DOWN);  // the option has the focus now
    EXPECT_EQ(title(), GetParam().easyTitle);
    EXPECT_EQ(SendMessageW(controls().levelOptions[1], BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(controls().levelOptions[2], BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(game.state().values[kOpen], 5);

    game.press(controls().levelOptions[2]);
    EXPECT_EQ(title(), GetParam().mediumTitle);
    EXPECT_EQ(SendMessageW(controls().levelOptions[1], BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(GetFocus(), game.canvas());
}

TEST_P(GameWindowTest, CheckReportsInAMessageBoxAndHandsTheFocusBack) {
    GameWindow& game = dealt();
    game.press(controls().checkButton);
    ASSERT_EQ(boxes_.seen().size(), 1u);
    EXPECT_EQ(boxes_.seen()[0].caption, L"Sudoku");
    EXPECT_EQ(boxes_.seen()[0].text, GetParam().noMistakes);
    EXPECT_EQ(boxes_.seen()[0].icon, nullptr);
    EXPECT_EQ(GetFocus(), game.canvas());

    boxes_.clear();
    game.click(kOpen);
    game.type(digitKey(fixture::wrongDigitFor(kOpen)));
    game.click(kOtherOpen);
    game.press(controls().checkButton);
    ASSERT_EQ(boxes_.seen().size(), 1u);
    EXPECT_EQ(boxes_.seen()[0].caption, L"Sudoku");
    EXPECT_EQ(boxes_.seen()[0].text, GetParam().oneWrong);
    EXPECT_TRUE(game.cellShows(kOpen, kWrongCell));
    EXPECT_EQ(GetFocus(), game.canvas());
}

TEST_P(GameWindowTest, HintRevealsTheSelectedCellAndShowSolutionTheRest) {
    GameWindow& game = dealt();
    game.click(kOtherOpen);
    game.type(digitKey(fixture::solutionOf(kOtherOpen)));  // the player's own correct digit
    game.click(kOpen);
    game.press(controls().hintButton);
    EXPECT_EQ(game.state().values[kOpen], fixture::solutionOf(kOpen));
    EXPECT_GT(game.pixelsOf(kOpen, kRevealedDigit), 10);
    EXPECT_EQ(GetFocus(), game.canvas());

    game.press(controls().solutionButton);
    for (core::CellIndex cell = core::kFirstCell; cell <= core::kLastCell; ++cell) {
        if (fixture::isGiven(cell)) continue;
        const bool playerDigit = cell == kOtherOpen;
        EXPECT_EQ(game.pixelsOf(cell, kRevealedDigit) > 10, !playerDigit) << "cell " << cell;
        EXPECT_EQ(game.pixelsOf(cell, kPlayerDigit) > 10, playerDigit) << "cell " << cell;
    }
    EXPECT_TRUE(boxes_.seen().empty());
}

TEST_P(GameWindowTest, CongratulatesOnceWhenTheLastDigitSolvesThePuzzle) {
    GameWindow& game = dealt();
    for (core::CellIndex cell = core::kFirstCell; cell <= core::kLastCell; ++cell) {
        if (fixture::isGiven(cell)) continue;
        game.click(cell);
        game.type(digitKey(fixture::solutionOf(cell)));
    }
    ASSERT_EQ(boxes_.seen().size(), 1u);
    EXPECT_EQ(boxes_.seen()[0].caption, L"Sudoku");
    EXPECT_EQ(boxes_.seen()[0].text, GetParam().congratulations);
    EXPECT_EQ(boxes_.seen()[0].icon, informationIcon());
    // Keys typed after the box still reach the board.
    EXPECT_EQ(GetFocus(), game.canvas());

    game.key(VK_DELETE);
    EXPECT_EQ(game.state().values[core::kLastCell], 0);
    game.type(digitKey(fixture::solutionOf(core::kLastCell)));
    EXPECT_EQ(boxes_.seen().size(), 1u);
}

TEST_P(GameWindowTest, AMissingLibraryIsReportedAndTheCommandsStayInert) {
    GameWindow& game = withoutLibraries();
    ASSERT_EQ(boxes_.seen().size(), 1u);
    EXPECT_EQ(boxes_.seen()[0].caption, L"Sudoku");
    EXPECT_EQ(boxes_.seen()[0].text, GetParam().missingEasy);
    EXPECT_EQ(boxes_.seen()[0].icon, warningIcon());
    EXPECT_EQ(title(), L"Sudoku");
    EXPECT_EQ(textOf(controls().infoText), L"");

    game.press(controls().checkButton);
    game.press(controls().hintButton);
    game.press(controls().solutionButton);
    EXPECT_EQ(boxes_.seen().size(), 1u);
    EXPECT_EQ(game.state().puzzleLoaded, 0);
}

// A press through a control's accessibility action, as a screen reader
// makes it.  Windows's button objects carry out their default action with a
// BM_CLICK; Wine 8's do not implement it (E_NOTIMPL), so the click is then
// sent as Windows sends it.
void pressAsAScreenReader(HWND control) {
    const AccessiblePtr object = accessibleOf(control);
    if (!object || object->accDoDefaultAction(childId(CHILDID_SELF)) == E_NOTIMPL) {
        SendMessageW(control, BM_CLICK, 0, 0);
    }
    pumpMessages();
}

// The box keeps the window disabled, yet a screen reader can still press its
// controls: while Check's report, the congratulation or About is open, every
// command does nothing (no deal, no reveal, no second box) and the check of
// the level options stays where it was.
TEST_P(GameWindowTest, NoCommandRunsWhileABoxIsOpen) {
    struct BoxCase {
        const char* what;
        std::function<void(GameWindow&)> open;
    };
    const BoxCase cases[] = {
        {"Check's report",
         [](GameWindow& game) { game.press(game.main().controls().checkButton); }},
        {"the congratulation",
         [](GameWindow& game) {
             for (core::CellIndex cell = core::kFirstCell; cell <= core::kLastCell; ++cell) {
                 if (fixture::isGiven(cell)) continue;
                 game.click(cell);
                 game.type(digitKey(fixture::solutionOf(cell)));
             }
         }},
        {"About", [](GameWindow& game) { game.press(game.main().controls().aboutButton); }},
    };
    for (const BoxCase& box : cases) {
        GameWindow& game = dealt();
        game.click(kOpen);
        game.type(digitKey(fixture::wrongDigitFor(kOpen)));
        const win32::MainWindowControls& controls = game.main().controls();
        int boxesOpen = 0;
        std::vector<std::string> changedWhileOpen;
        const auto pressEverything = [&](HWND) {
            ++boxesOpen;
            const game::GameState before = game.state();
            for (const HWND control :
                 {controls.newPuzzleButton, controls.checkButton, controls.hintButton,
                  controls.solutionButton, controls.aboutButton, controls.levelOptions[2]}) {
                pressAsAScreenReader(control);
            }
            if (!(game.state() == before)) changedWhileOpen.push_back("the game");
            if (title() != GetParam().easyTitle) changedWhileOpen.push_back("the title");
            if (!game.main().isLevelChecked(core::kEasy) ||
                game.main().isLevelChecked(core::kMedium)) {
                changedWhileOpen.push_back("the level options");
            }
        };
        boxes_.clear();
        boxes_.whileOpen(pressEverything);
        const ModalWatch about(win32::kAboutWindowClass, [&](HWND dialog) {
            pressEverything(dialog);
            PostMessageW(dialog, WM_CLOSE, 0, 0);
            return true;
        });
        box.open(game);

        EXPECT_EQ(boxesOpen, 1) << box.what;
        EXPECT_EQ(changedWhileOpen, std::vector<std::string>{}) << box.what;
        // Once the box is closed, the same press deals.
        boxes_.whileOpen(nullptr);
        pressAsAScreenReader(controls.levelOptions[2]);
        EXPECT_EQ(title(), GetParam().mediumTitle) << box.what;
    }
}

std::string editionName(const ::testing::TestParamInfo<Edition>& param) {
    return param.param.edition == text::LanguageEdition::English ? "English" : "Dutch";
}

INSTANTIATE_TEST_SUITE_P(Editions, GameWindowTest, ::testing::Values(kEnglish, kDutch),
                         editionName);

// The run really is at the resolution its test registration asks for.
TEST(Display, RunsAtTheRequestedResolution) {
    const char* wanted = std::getenv("SUDOKU_TEST_DPI");
    if (!wanted) GTEST_SKIP() << "SUDOKU_TEST_DPI not set";
    EXPECT_EQ(displayDpiX(), std::atoi(wanted));
}

}  // namespace
}  // namespace win32test
