// The English and Dutch texts and the composed texts built from them.
#include "text/text_catalogue.h"

#include "library/puzzle_record.h"
#include "rater/technique_table.h"

namespace text {
namespace {

// Keeps one constant set of texts per edition and composes longer texts by joining its fragments
// with numbers and names. textCatalogue and aboutLabels choose the set and return a reference to
// it, and the TextCatalogue methods then read the fragments of the set they are called on.
// Technique names come from the rater's table instead, so they do not depend on the edition.
constexpr AboutLabels kEnglishAbout{"About", "Created using:", "Close"};
constexpr AboutLabels kDutchAbout{"Over", "Gemaakt met:", "Sluiten"};

// The values are matched to the fields by position, and most are plain strings, so two swapped
// lines would still compile. Blanks and line breaks at the ends of fragments belong to the text,
// because the methods join them without adding any.
const TextCatalogue kEnglish{
    "New puzzle",
    "Check",
    "Hint",
    "Show solution",
    "About Sudoku",
    {"Easy", "Medium", "Hard", "Expert"},
    "No mistakes found.",
    " cell(s) wrong, marked red.",
    "Congratulations, the puzzle is solved!",
    "Puzzle file ",
    " not found.\nRun gridforge first.",
    " given digits\nHardest technique:\n",
    "Play sudoku at 4 levels of difficulty",
    {"Sudoku board", "Row", "column", "empty", "given", "marked wrong", "revealed"},
};

const TextCatalogue kDutch{
    "Nieuwe puzzel",
    "Controleer",
    "Hint",
    "Toon oplossing",
    "Over Sudoku",
    {"Makkelijk", "Gemiddeld", "Moeilijk", "Expert"},
    "Geen fouten gevonden.",
    " vakje(s) fout, rood gemarkeerd.",
    "Gefeliciteerd, de puzzel is opgelost!",
    "Puzzelbestand ",
    " niet gevonden.\nDraai eerst gridforge.",
    " gegeven cijfers\nZwaarste techniek:\n",
    "Speel sudoku in 4 verschillende moeilijkheidsgraden",
    {"Sudokubord", "Rij", "kolom", "leeg", "gegeven", "fout gemarkeerd", "onthuld"},
};

}  // namespace

const TextCatalogue& textCatalogue(LanguageEdition edition) {
    return edition == LanguageEdition::English ? kEnglish : kDutch;
}

// Compares plain numbers, so a caller's number need not be a LanguageEdition value.
const AboutLabels& aboutLabels(int editionNumber) {
    return editionNumber == static_cast<int>(LanguageEdition::English) ? kEnglishAbout
                                                                       : kDutchAbout;
}

const char* techniqueName(std::int64_t code) {
    const rater::Technique* technique = rater::findTechnique(code);
    return technique != nullptr ? technique->name : "-";
}

std::string TextCatalogue::levelName(std::int64_t level) const {
    // Levels count from 1 and the array from 0: level 4 reads levelNames[3], while 0 and 5 stop
    // here and give "?".
    if (level < 1 || level > static_cast<std::int64_t>(levelNames.size())) return "?";
    return levelNames[static_cast<std::size_t>(level - 1)];
}

std::string TextCatalogue::checkReport(std::int64_t wrongCount) const {
    if (wrongCount == 0) return noMistakes;
    return std::to_string(wrongCount) + cellsWrong;
}

std::string TextCatalogue::missingFileWarning(std::int64_t level) const {
    return puzzleFilePrefix + std::string(library::puzzleFileName(level)) + puzzleFileSuffix;
}

// Level 2, puzzle 17 gives "Sudoku - Medium #17" in English; a level out of range shows as "?".
std::string TextCatalogue::windowTitle(std::int64_t level, std::int64_t puzzleNumber) const {
    return "Sudoku - " + levelName(level) + " #" + std::to_string(puzzleNumber);
}

// The fragment brings both line breaks: 30 and code 0 give "30 given digits", "Hardest technique:"
// and "-" on three lines.
std::string TextCatalogue::infoText(std::int64_t givenCount, std::int64_t technique) const {
    return std::to_string(givenCount) + givenDigits + techniqueName(technique);
}

std::string TextCatalogue::cellName(std::int64_t row, std::int64_t column, std::int64_t digit,
                                    CellShows shows) const {
    // The first operand must be a std::string, since two const char* cannot be joined with +.
    std::string name = std::string(speech.row) + " " + std::to_string(row) + ", " + speech.column +
                       " " + std::to_string(column) + ", ";
    // Leaves before the digit is added, so digit is ignored for an empty cell.
    if (shows == CellShows::Empty) return name + speech.empty;
    name += std::to_string(digit);
    switch (shows) {
        case CellShows::Given:
            return name + ", " + speech.given;
        case CellShows::MarkedWrong:
            return name + ", " + speech.markedWrong;
        case CellShows::Revealed:
            return name + ", " + speech.revealed;
        // A player's digit gets no remark; Empty has already returned above.
        case CellShows::PlayerDigit:
        case CellShows::Empty:
            break;
    }
    return name;
}

}  // namespace text
