// Fuzz target: arbitrary bytes as the puzzle-line input of `gridforge rate`,
// read line by line; every line's verdict is compared with the line rules.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/puzzle_input.h"
#include "cli/puzzle_text.h"
#include "fuzz_target.h"
#include "gridforge.h"

namespace fuzz {

const char* const kTargetName = "puzzle_line";

namespace {

using gridforge::Grid;
using gridforge::ParsedLine;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isCell(char c) {
    return c == '.' || (c >= '0' && c <= '9');
}

// The line rules: surrounding blanks ignored, nothing else is Blank, exactly
// 81 cell characters is a Puzzle, anything else is Malformed.
ParsedLine::Kind expectedKind(std::string_view line, Grid& cells) {
    while (!line.empty() && isSpace(line.front())) line.remove_prefix(1);
    while (!line.empty() && isSpace(line.back())) line.remove_suffix(1);
    if (line.empty()) return ParsedLine::Kind::Blank;
    if (line.size() != cells.size()) return ParsedLine::Kind::Malformed;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!isCell(line[i])) return ParsedLine::Kind::Malformed;
        cells[i] = static_cast<std::uint8_t>(line[i] == '.' ? 0 : line[i] - '0');
    }
    return ParsedLine::Kind::Puzzle;
}

void checkOneLine(std::string_view line) {
    Grid cells{};
    const ParsedLine::Kind kind = expectedKind(line, cells);
    const ParsedLine parsed = gridforge::parsePuzzleLine(line);
    FUZZ_EXPECT(parsed.kind == kind);
    FUZZ_EXPECT((kind == ParsedLine::Kind::Malformed) == !parsed.problem.empty());
    if (kind != ParsedLine::Kind::Puzzle) return;
    FUZZ_EXPECT(parsed.grid == cells);
    // Printing and reading again gives the same cells.
    const std::string printed = gridforge::formatGrid(parsed.grid);
    const ParsedLine again = gridforge::parsePuzzleLine(printed);
    FUZZ_EXPECT(again.kind == ParsedLine::Kind::Puzzle && again.grid == cells);
}

// The input's lines as std::getline splits them: no empty last line after a
// final line break.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::size_t countLines(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) count += c == '\n' ? 1 : 0;
    return count;
}

}  // namespace

void runOneInput(std::span<const std::uint8_t> input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    std::vector<Grid> expected;
    std::size_t malformed = 0;
    for (const std::string_view line : linesOf(text)) {
        checkOneLine(line);
        Grid cells{};
        const ParsedLine::Kind kind = expectedKind(line, cells);
        if (kind == ParsedLine::Kind::Puzzle) expected.push_back(cells);
        if (kind == ParsedLine::Kind::Malformed) ++malformed;
    }

    std::istringstream in{std::string(text)};
    std::ostringstream out;
    std::ostringstream err;
    gridforge::Console console{in, out, err};
    std::vector<Grid> delivered;
    const int status = gridforge::forEachPuzzleLine(
        "rate", {}, console, [&](const Grid& grid) { delivered.push_back(grid); });
    FUZZ_EXPECT(delivered == expected);
    FUZZ_EXPECT(status == (malformed == 0 ? gridforge::kExitOk : gridforge::kExitProblem));
    // One report line per malformed input line, nothing on standard output.
    FUZZ_EXPECT(countLines(err.str()) == malformed);
    FUZZ_EXPECT(out.str().empty());
}

}  // namespace fuzz
