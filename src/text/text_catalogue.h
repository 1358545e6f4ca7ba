// Every text the player can see, for both language editions.  The build picks
// one edition (see build_edition.h); the About dialog's labels of both
// editions are in every build.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace text {

// The build-time language switch; the numbers are what the About dialog receives.
enum class LanguageEdition : int { English = 0, Dutch = 1 };

// The labels of the About dialog that differ per edition.
struct AboutLabels {
    const char* windowTitle;   // "About"
    const char* createdUsing;  // "Created using:"
    const char* closeButton;   // "Close"
};

// What a cell shows, as a screen reader names it.
enum class CellShows { Empty, Given, PlayerDigit, MarkedWrong, Revealed };

// The words a screen reader hears for the board and its cells.
struct BoardSpeech {
    const char* boardName;    // "Sudoku board"
    const char* row;          // "Row"
    const char* column;       // "column"
    const char* empty;        // "empty"
    const char* given;        // "given"
    const char* markedWrong;  // "marked wrong"
    const char* revealed;     // "revealed"
};

// The texts of one edition.  Texts are UTF-8.
struct TextCatalogue {
    const char* newPuzzleButton;
    const char* checkButton;
    const char* hintButton;
    const char* solutionButton;
    const char* aboutButton;
    std::array<const char*, 4> levelNames;  // levels 1..4
    const char* noMistakes;
    const char* cellsWrong;  // follows the count in the Check report
    const char* congratulations;
    const char* puzzleFilePrefix;  // before the file name in the missing-file warning
    const char* puzzleFileSuffix;  // after it, with the line break
    const char* givenDigits;       // middle of the info text, with its line breaks
    const char* versionDescription;
    BoardSpeech speech;

    // The level's name; "?" outside 1..4.
    std::string levelName(std::int64_t level) const;
    // "No mistakes found." for 0, else the count and " cell(s) wrong, marked red."
    std::string checkReport(std::int64_t wrongCount) const;
    // The warning for a level whose library file is missing or invalid.
    std::string missingFileWarning(std::int64_t level) const;
    // "Sudoku - <level> #<number>"
    std::string windowTitle(std::int64_t level, std::int64_t puzzleNumber) const;
    // Three lines: the given count, "Hardest technique:", the technique's name.
    std::string infoText(std::int64_t givenCount, std::int64_t technique) const;
    // A cell's accessible name, rows and columns counted from 1: "Row 3, column 5, empty",
    // "Row 3, column 5, 7" or "Row 3, column 5, 7, given" (marked wrong, revealed).
    std::string cellName(std::int64_t row, std::int64_t column, std::int64_t digit,
                         CellShows shows) const;
};

const TextCatalogue& textCatalogue(LanguageEdition edition);

// The About labels for an edition number: 0 English, any other value Dutch.
const AboutLabels& aboutLabels(int editionNumber);

// Texts that read the same in both editions.
inline constexpr const char* kAppName = "Sudoku";  // first title, every message caption
inline constexpr const char* kAboutTitle = "Sudoku 1.00";
inline constexpr const char* kCompanyLine = "Brightfold 2026";
inline constexpr const char* kFirstCredit = "Lead Concept & Design: Jorien Haak";
inline constexpr const char* kSecondCredit = "Lead Programmer & Debugger: Mira Kessel";

// The technique's display name from the rater's technique table, the same in
// both editions; "-" for 0 and anything that is no technique code.
const char* techniqueName(std::int64_t code);

}  // namespace text
