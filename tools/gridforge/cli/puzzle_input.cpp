// Line-by-line puzzle input with per-line error reports.
#include "cli/puzzle_input.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "cli/puzzle_text.h"

namespace gridforge {
namespace {

using LineBuffer = std::array<char, kLongestPuzzleLine + 1>;

// One input line: its text, or tooLong for a line longer than
// kLongestPuzzleLine, whose rest was skipped without being kept.
struct InputLine {
    std::string_view text;
    bool tooLong = false;
};

// The next line, kept in buffer; none at the end of the input or on a read error.
std::optional<InputLine> nextLine(std::istream& input, LineBuffer& buffer) {
    input.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (input.bad()) return std::nullopt;
    if (input.fail()) {
        if (input.gcount() == 0) return std::nullopt;
        // The buffer filled before the line ended: skip to its end.
        input.clear();
        input.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        return InputLine{{}, true};
    }
    // The count includes the newline when there was one; the text may hold zero bytes.
    const auto length = static_cast<std::size_t>(input.gcount()) - (input.eof() ? 0 : 1);
    return InputLine{std::string_view(buffer.data(), length), false};
}

}  // namespace

int forEachPuzzleLine(std::string_view command, std::string_view source, Console& console,
                      const std::function<void(const Grid&)>& onPuzzle) {
    const bool fromFile = !source.empty() && source != "-";
    const std::string name = fromFile ? std::string(source) : "standard input";
    std::ifstream file;
    if (fromFile) {
        file.open(name);
        if (!file) {
            console.err << "gridforge " << command << ": cannot read " << name << ": "
                        << std::strerror(errno) << "\n";
            return kExitProblem;
        }
    }
    std::istream& input = fromFile ? static_cast<std::istream&>(file) : console.in;
    int status = kExitOk;
    LineBuffer buffer;
    long number = 0;
    // Nothing more is read once the output has failed: the dispatcher reports
    // that, and an endless input would otherwise never end the command.
    while (console.out.good()) {
        const auto line = nextLine(input, buffer);
        if (!line) break;
        ++number;
        ParsedLine parsed;
        if (line->tooLong) {
            parsed.kind = ParsedLine::Kind::Malformed;
            parsed.problem =
                "the line is longer than " + std::to_string(kLongestPuzzleLine) + " characters";
        } else {
            parsed = parsePuzzleLine(line->text);
        }
        if (parsed.kind == ParsedLine::Kind::Puzzle) {
            onPuzzle(parsed.grid);
        } else if (parsed.kind == ParsedLine::Kind::Malformed) {
            console.err << "gridforge " << command << ": " << name << ":" << number << ": "
                        << parsed.problem << "\n";
            status = kExitProblem;
        }
    }
    if (input.bad()) {
        console.err << "gridforge " << command << ": reading " << name << " failed\n";
        return kExitProblem;
    }
    return status;
}

std::string_view inputOf(const ParsedArguments& parsed) {
    return parsed.positional.empty() ? std::string_view{} : parsed.positional.front();
}

}  // namespace gridforge
