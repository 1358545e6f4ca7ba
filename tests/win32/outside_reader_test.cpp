// A started game read from a second process, as a screen reader reads it:
// the board's 81 cells, its focus following keys sent to the game, the names
// of the buttons, level options and info text, the title and info text after
// a deal, the About dialog with its description and Check's report, all
// through Active Accessibility and COM's marshalling.
//   outside_reader_tests PROGRAM EDITION [gtest options]
// PROGRAM is a game program, EDITION its edition number (0 English, 1 Dutch).
// Each case starts a copy of it beside one-record libraries, so that every
// deal is the fixture's puzzle.
#include <gtest/gtest.h>
#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "accessible_reading.h"
#include "layout/about_layout.h"
#include "started_game.h"
#include "support/puzzle_fixture.h"
#include "text/about_texts.h"
#include "text/spoken_text.h"
#include "text/text_catalogue.h"
#include "win32/about_dialog.h"

namespace win32test {
namespace {

std::filesystem::path program;
int editionNumber = 0;

constexpr std::uint8_t kGivenCount = 30;  // the fixture's tag, shown in the info text
constexpr std::uint8_t kTechnique = 8;
constexpr wchar_t kMessageBoxClass[] = L"#32770";

const text::TextCatalogue& texts() {
    return text::textCatalogue(static_cast<text::LanguageEdition>(editionNumber));
}

// The name a cell of the fixture's deal has before the player acts.
std::string dealtName(long cell) {
    const long row = (cell - 1) / 9 + 1, column = (cell - 1) % 9 + 1;
    return fixture::isGiven(cell)
               ? texts().cellName(row, column, fixture::solutionOf(cell), text::CellShows::Given)
               : texts().cellName(row, column, 0, text::CellShows::Empty);
}

// A standard control's name as its client object gives it.  Wine's objects
// drop every "&" from a control's text, even where the control shows it, so
// names are compared without them; the roles they give are all "client".
std::string nameWithoutAmpersands(std::string name) {
    std::erase(name, '&');
    return name;
}

// A top-level window's client object carries its title: Wine's window object
// (OBJID_WINDOW) gives no name.
std::string clientName(HWND window) {
    const AccessiblePtr object = accessibleOf(window);
    return object ? nameWithoutAmpersands(nameOf(object.get(), CHILDID_SELF)) : "<no object>";
}

// Every child window's name, in creation order; `skip` left out.
std::vector<std::string> childNames(HWND parent, HWND skip = nullptr) {
    std::vector<std::string> read;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (child != skip) read.push_back(clientName(child));
    }
    return read;
}

// The child whose client object carries this name.
HWND controlNamed(HWND parent, const std::string& name) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (clientName(child) == nameWithoutAmpersands(name)) return child;
    }
    return nullptr;
}

class OutsideReader : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const core::Level level : {core::kEasy, core::kMedium, core::kHard, core::kExpert}) {
            fixture::writeLibrary(folder_, level, {kGivenCount}, kTechnique);
        }
        const auto copy = folder_.path() / program.filename();
        std::filesystem::copy_file(program, copy);
        game_ = std::make_unique<StartedGame>(copy);
        ASSERT_TRUE(game_->started()) << "no game window from " << program;
        board_ = accessibleOf(game_->canvas());
        ASSERT_TRUE(board_) << "the canvas gave no accessibility object";
        ASSERT_TRUE(waitUntil([&] { return nameOf(board_.get(), 1) == dealtName(1); }))
            << "the first cell reads " << nameOf(board_.get(), 1);
    }
    void TearDown() override {
        board_.reset();  // the game's object is released while the game still runs
        game_.reset();
    }

    // Waits for the board's focus to reach a cell; false when it did not.
    bool focusReaches(long cell) {
        return waitUntil([&] { return focusOf(board_.get()) == cell; });
    }
    // A wrong digit typed into row 1, column 2 after moving there; its name.
    std::string typeWrongDigitBesideTheFirstCell() {
        game_->postKey(VK_RIGHT);
        const auto digit = static_cast<int>(fixture::wrongDigitFor(2));
        game_->postCharacter(static_cast<wchar_t>(L'0' + digit));
        return texts().cellName(1, 2, digit, text::CellShows::PlayerDigit);
    }

    TempDirectory folder_;
    std::unique_ptr<StartedGame> game_;
    AccessiblePtr board_;
};

TEST_F(OutsideReader, ReadsTheDealtBoardInTheEditionsWords) {
    long count = 0;
    ASSERT_EQ(board_->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 81);
    EXPECT_EQ(roleOf(board_.get(), CHILDID_SELF), ROLE_SYSTEM_TABLE);
    EXPECT_EQ(nameOf(board_.get(), CHILDID_SELF), texts().speech.boardName);
    for (long cell = 1; cell <= 81; ++cell) {
        EXPECT_EQ(roleOf(board_.get(), cell), ROLE_SYSTEM_CELL) << cell;
        EXPECT_EQ(nameOf(board_.get(), cell), dealtName(cell)) << cell;
    }
    EXPECT_TRUE(focusReaches(1)) << "focus " << focusOf(board_.get());
    EXPECT_EQ(clientName(game_->window()), texts().windowTitle(1, 1));
}

TEST_F(OutsideReader, SeesTheFocusMoveAndTheNameChangeOfKeysSentToTheGame) {
    ASSERT_TRUE(focusReaches(1)) << "focus " << focusOf(board_.get());
    const std::string typed = typeWrongDigitBesideTheFirstCell();
    EXPECT_TRUE(focusReaches(2)) << "focus " << focusOf(board_.get());
    EXPECT_TRUE(waitUntil([&] { return nameOf(board_.get(), 2) == typed; }))
        << nameOf(board_.get(), 2) << " is not " << typed;
    constexpr long kFocused = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE |
                              STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
    EXPECT_EQ(stateOf(board_.get(), 2), kFocused);
    EXPECT_EQ(stateOf(board_.get(), 1), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE);
}

TEST_F(OutsideReader, NamesTheButtonsLevelOptionsAndInfoText) {
    std::vector<std::string> expected{
        texts().newPuzzleButton, texts().checkButton, texts().hintButton,
        texts().solutionButton,  texts().aboutButton, texts().infoText(kGivenCount, kTechnique)};
    for (const std::int64_t level : {1, 2, 3, 4}) expected.push_back(texts().levelName(level));
    std::vector<std::string> read = childNames(game_->window(), game_->canvas());
    std::sort(expected.begin(), expected.end());
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, expected);
}

TEST_F(OutsideReader, ReadsTheNewTitleAndInfoTextAfterADeal) {
    ASSERT_TRUE(focusReaches(1));
    const HWND medium = controlNamed(game_->window(), texts().levelName(core::kMedium));
    const HWND info = controlNamed(game_->window(), texts().infoText(kGivenCount, kTechnique));
    ASSERT_NE(medium, nullptr);
    ASSERT_NE(info, nullptr);
    constexpr std::uint8_t kMediumGivenCount = kGivenCount + 1;
    fixture::writeLibrary(folder_, core::kMedium, {kMediumGivenCount}, kTechnique);
    StartedGame::postClick(medium);
    const std::string title = texts().windowTitle(core::kMedium, 1);
    EXPECT_TRUE(waitUntil([&] { return clientName(game_->window()) == title; }))
        << clientName(game_->window()) << " is not " << title;
    EXPECT_EQ(clientName(info), texts().infoText(kMediumGivenCount, kTechnique));
    EXPECT_TRUE(focusReaches(1)) << "focus " << focusOf(board_.get());
}

TEST_F(OutsideReader, ReadsTheAboutDialogAndTheBoardHasTheFocusAfterIt) {
    ASSERT_TRUE(focusReaches(1));
    const HWND aboutButton = controlNamed(game_->window(), texts().aboutButton);
    ASSERT_NE(aboutButton, nullptr);
    StartedGame::postClick(aboutButton);
    const HWND about = game_->waitForWindow(win32::kAboutWindowClass);
    ASSERT_NE(about, nullptr);

    EXPECT_EQ(clientName(about), text::aboutLabels(editionNumber).windowTitle);
    const AccessiblePtr dialog = accessibleOf(about);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(descriptionOf(dialog.get(), CHILDID_SELF),
              text::aboutSpeech(text::kAboutTitle, editionNumber));
    std::vector<std::string> expected;
    for (const layout::AboutControlPlace& place : layout::kAboutControls) {
        const std::string name =
            text::aboutControlText(place.control, text::kAboutTitle, editionNumber);
        expected.push_back(name.empty() ? "<none>" : nameWithoutAmpersands(name));  // the logo
    }
    EXPECT_EQ(childNames(about), expected);
    EXPECT_EQ(focusOf(board_.get()), 0);  // the dialog's button has it

    PostMessageW(about, WM_CLOSE, 0, 0);
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(about); }));
    EXPECT_TRUE(focusReaches(1)) << "focus " << focusOf(board_.get());
}

TEST_F(OutsideReader, ReadsChecksReportAndTheMarkedCell) {
    const std::string typed = typeWrongDigitBesideTheFirstCell();
    ASSERT_TRUE(waitUntil([&] { return nameOf(board_.get(), 2) == typed; }));
    const HWND checkButton = controlNamed(game_->window(), texts().checkButton);
    ASSERT_NE(checkButton, nullptr);
    StartedGame::postClick(checkButton);
    const HWND report = game_->waitForWindow(kMessageBoxClass);
    ASSERT_NE(report, nullptr);

    EXPECT_EQ(clientName(report), text::kAppName);
    const std::vector<std::string> read = childNames(report);
    EXPECT_NE(std::find(read.begin(), read.end(), texts().checkReport(1)), read.end())
        << "no text " << texts().checkReport(1) << " among " << read.size() << " controls";
    EXPECT_EQ(nameOf(board_.get(), 2),
              texts().cellName(1, 2, fixture::wrongDigitFor(2), text::CellShows::MarkedWrong));

    PostMessageW(report, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(report); }));
    EXPECT_TRUE(focusReaches(2)) << "focus " << focusOf(board_.get());
}

}  // namespace
}  // namespace win32test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: outside_reader_tests PROGRAM EDITION\n");
        return 2;
    }
    win32test::program = std::filesystem::absolute(argv[1]);
    win32test::editionNumber = std::atoi(argv[2]);
    // The reader's apartment, as a screen reader's: calls into the game are marshalled.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
