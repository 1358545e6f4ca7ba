// Parsing and printing 81-character puzzle lines.
#include "cli/puzzle_text.h"

#include "text/text_catalogue.h"

namespace gridforge {
namespace {

// Converts between a line of text and a grid of 81 cells, where 0 in the grid stands for an empty
// cell. Parsing trims the line, checks the characters and then the length, and puts the first
// problem into words.
constexpr std::string_view kSpace = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

std::string describe(char c) {
    // A plain char may be signed; without the cast byte 233 would be reported as -23.
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x21 && code < 0x7f) return std::string("'") + c + "'";
    return "byte " + std::to_string(code);
}

}  // namespace

ParsedLine parsePuzzleLine(std::string_view line) {
    const std::string_view text = trimmed(line);
    ParsedLine parsed;
    if (text.empty()) return parsed;
    // Set before the checks so that each early return below already carries the right kind.
    parsed.kind = ParsedLine::Kind::Malformed;
    // The second bound keeps writes inside the grid when the line is too long. Characters are
    // judged before the length, so "12x" is reported for its x and not for having 3 characters.
    for (std::size_t i = 0; i < text.size() && i < kCellCount; ++i) {
        const char c = text[i];
        if (c == '.' || (c >= '0' && c <= '9')) {
            parsed.grid[i] = static_cast<std::uint8_t>(c == '.' ? 0 : c - '0');
        } else {
            parsed.problem = "unexpected " + describe(c) + " at column " + std::to_string(i + 1) +
                             " (cells are 1-9, with 0 or . for empty)";
            return parsed;
        }
    }
    if (text.size() != kCellCount) {
        parsed.problem = "expected 81 cells, found " + std::to_string(text.size()) + " characters";
        return parsed;
    }
    parsed.kind = ParsedLine::Kind::Puzzle;
    return parsed;
}

std::string formatGrid(const Grid& grid) {
    std::string text(kCellCount, '.');
    for (int i = 0; i < kCellCount; ++i) {
        if (grid[i] != 0) text[i] = static_cast<char>('0' + grid[i]);
    }
    return text;
}

std::string levelName(core::Level level) {
    return text::textCatalogue(text::LanguageEdition::English).levelName(level);
}

}  // namespace gridforge
