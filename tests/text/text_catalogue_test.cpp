// The texts of both editions, the lookups and the composed texts.
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

namespace {

using text::LanguageEdition;

// Holds the texts of both catalogues against literal expectations. The two accessors here pick an
// edition, and the tests mostly put the same arguments to both, so that a row of a table covers an
// English text and its Dutch counterpart. Technique names, shared constants and the About labels
// are reached through free functions and constants instead of a catalogue.
const text::TextCatalogue& english() {
    return text::textCatalogue(LanguageEdition::English);
}
const text::TextCatalogue& dutch() {
    return text::textCatalogue(LanguageEdition::Dutch);
}

// Levels run from 1 to 4. A number just outside, or a negative one, gives a question mark in both
// editions.
TEST(TextCatalogue, LevelNamesOfBothEditions) {
    const std::vector<std::tuple<std::int64_t, std::string, std::string>> cases = {
        {1, "Easy", "Makkelijk"},
        {2, "Medium", "Gemiddeld"},
        {3, "Hard", "Moeilijk"},
        {4, "Expert", "Expert"},
        {0, "?", "?"},
        {5, "?", "?"},
        {-1, "?", "?"}};
    for (const auto& [level, inEnglish, inDutch] : cases) {
        EXPECT_EQ(english().levelName(level), inEnglish) << level;
        EXPECT_EQ(dutch().levelName(level), inDutch) << level;
    }
}

// Technique names take no edition: both share them. Codes run from 1 to 11, and 0, 12 and beyond
// give a dash, which infoText also shows for code 0.
TEST(TextCatalogue, TechniqueNames) {
    const std::vector<std::pair<std::int64_t, std::string>> cases = {{1, "Naked single"},
                                                                     {2, "Hidden single"},
                                                                     {3, "Pointing / box-line"},
                                                                     {4, "Naked pair"},
                                                                     {5, "Hidden pair"},
                                                                     {6, "Naked triple"},
                                                                     {7, "Hidden triple"},
                                                                     {8, "X-Wing"},
                                                                     {9, "Swordfish"},
                                                                     {10, "XY-Wing"},
                                                                     {11, "XYZ-Wing"},
                                                                     {0, "-"},
                                                                     {12, "-"},
                                                                     {255, "-"},
                                                                     {-3, "-"}};
    for (const auto& [code, name] : cases) EXPECT_EQ(text::techniqueName(code), name) << code;
}

// Zero has a sentence of its own; another count goes in front of a fixed text that serves one cell
// and many alike. 81 is the whole board.
TEST(TextCatalogue, CheckReport) {
    EXPECT_EQ(english().checkReport(0), "No mistakes found.");
    EXPECT_EQ(dutch().checkReport(0), "Geen fouten gevonden.");
    EXPECT_EQ(english().checkReport(2), "2 cell(s) wrong, marked red.");
    EXPECT_EQ(dutch().checkReport(2), "2 vakje(s) fout, rood gemarkeerd.");
    EXPECT_EQ(english().checkReport(81), "81 cell(s) wrong, marked red.");
}

// The file name is built on the Dutch level name in both editions: level 1 is makkelijk.sdb in the
// English warning too. Translating it along with the sentence would name a different file.
TEST(TextCatalogue, MissingFileWarningBreaksBeforeTheAdvice) {
    EXPECT_EQ(english().missingFileWarning(1),
              "Puzzle file makkelijk.sdb not found.\nRun gridforge first.");
    EXPECT_EQ(dutch().missingFileWarning(3),
              "Puzzelbestand moeilijk.sdb niet gevonden.\nDraai eerst gridforge.");
}

// windowTitle takes the level and then the puzzle number: 3 and 12 give "Hard #12". infoText takes
// the count of givens and then a technique code, so 24 and 8 give 24 digits and X-Wing, on three
// lines.
TEST(TextCatalogue, WindowTitleAndInfoText) {
    EXPECT_EQ(english().windowTitle(3, 12), "Sudoku - Hard #12");
    EXPECT_EQ(dutch().windowTitle(1, 1), "Sudoku - Makkelijk #1");
    EXPECT_EQ(english().infoText(24, 8), "24 given digits\nHardest technique:\nX-Wing");
    EXPECT_EQ(dutch().infoText(30, 0), "30 gegeven cijfers\nZwaarste techniek:\n-");
}

TEST(TextCatalogue, ButtonsAndMessagesOfBothEditions) {
    using Field = const char* text::TextCatalogue::*;
    // Each row names a field by member pointer, so that one loop can read the same field from both
    // catalogues.
    const std::vector<std::tuple<Field, std::string, std::string>> cases = {
        {&text::TextCatalogue::newPuzzleButton, "New puzzle", "Nieuwe puzzel"},
        {&text::TextCatalogue::checkButton, "Check", "Controleer"},
        {&text::TextCatalogue::hintButton, "Hint", "Hint"},
        {&text::TextCatalogue::solutionButton, "Show solution", "Toon oplossing"},
        {&text::TextCatalogue::aboutButton, "About Sudoku", "Over Sudoku"},
        {&text::TextCatalogue::congratulations, "Congratulations, the puzzle is solved!",
         "Gefeliciteerd, de puzzel is opgelost!"},
        {&text::TextCatalogue::versionDescription, "Play sudoku at 4 levels of difficulty",
         "Speel sudoku in 4 verschillende moeilijkheidsgraden"}};
    for (const auto& [field, inEnglish, inDutch] : cases) {
        // The expected side is a std::string, so this compares characters. Two plain char pointers
        // would be compared by address.
        EXPECT_EQ(english().*field, inEnglish);
        EXPECT_EQ(dutch().*field, inDutch);
    }
}

// As above, the std::string in each pair makes the comparison one of contents.
TEST(TextCatalogue, TextsTheEditionsShare) {
    const std::pair<const char*, std::string> cases[] = {
        {text::kAppName, "Sudoku"},
        {text::kAboutTitle, "Sudoku 1.00"},
        {text::kCompanyLine, "Brightfold 2026"},
        {text::kFirstCredit, "Lead Concept & Design: Jorien Haak"},
        {text::kSecondCredit, "Lead Programmer & Debugger: Mira Kessel"},
    };
    for (const auto& [shared, expected] : cases) EXPECT_EQ(shared, expected);
}

// The digit is left out for an empty cell, so the 0 passed there is never spoken. A player's own
// digit has no word after it, while given, wrong and revealed cells end in their state. The last
// two rows swap 1 and 9, which would show row and column mixed up.
TEST(TextCatalogue, CellNamesOfBothEditions) {
    using text::CellShows;
    const std::vector<
        std::tuple<std::int64_t, std::int64_t, std::int64_t, CellShows, std::string, std::string>>
        cases = {
            {3, 5, 0, CellShows::Empty, "Row 3, column 5, empty", "Rij 3, kolom 5, leeg"},
            {3, 5, 7, CellShows::Given, "Row 3, column 5, 7, given", "Rij 3, kolom 5, 7, gegeven"},
            {3, 5, 7, CellShows::PlayerDigit, "Row 3, column 5, 7", "Rij 3, kolom 5, 7"},
            {3, 5, 7, CellShows::MarkedWrong, "Row 3, column 5, 7, marked wrong",
             "Rij 3, kolom 5, 7, fout gemarkeerd"},
            {3, 5, 7, CellShows::Revealed, "Row 3, column 5, 7, revealed",
             "Rij 3, kolom 5, 7, onthuld"},
            {1, 9, 1, CellShows::PlayerDigit, "Row 1, column 9, 1", "Rij 1, kolom 9, 1"},
            {9, 1, 9, CellShows::Given, "Row 9, column 1, 9, given", "Rij 9, kolom 1, 9, gegeven"},
        };
    for (const auto& [row, column, digit, shows, inEnglish, inDutch] : cases) {
        EXPECT_EQ(english().cellName(row, column, digit, shows), inEnglish);
        EXPECT_EQ(dutch().cellName(row, column, digit, shows), inDutch);
    }
    // Both sides are char pointers here, so EXPECT_STREQ is needed to compare the texts.
    EXPECT_STREQ(english().speech.boardName, "Sudoku board");
    EXPECT_STREQ(dutch().speech.boardName, "Sudokubord");
}

// The edition is a plain int here, not a LanguageEdition, so numbers outside the enum can arrive.
// 2 and -1 both fall to Dutch.
TEST(AboutLabels, EditionZeroIsEnglishAnyOtherDutch) {
    for (int edition : {0, 1, 2, -1}) {
        const auto& labels = text::aboutLabels(edition);
        const bool isEnglish = edition == 0;
        EXPECT_STREQ(labels.windowTitle, isEnglish ? "About" : "Over") << edition;
        EXPECT_STREQ(labels.createdUsing, isEnglish ? "Created using:" : "Gemaakt met:") << edition;
        EXPECT_STREQ(labels.closeButton, isEnglish ? "Close" : "Sluiten") << edition;
    }
}

}  // namespace
