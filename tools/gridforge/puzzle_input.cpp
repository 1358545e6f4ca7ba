// Line-by-line puzzle input with per-line error reports.
#include "puzzle_input.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>
#include <string>

#include "commands.h"
#include "puzzle_text.h"

namespace gridforge {

int forEachPuzzleLine(std::string_view command, const std::vector<std::string>& positional,
                      Console& console, const std::function<void(const Grid&)>& onPuzzle) {
    if (positional.size() > 1) {
        return usageError(console, command, "one input at a time, not '" + positional[1] + "'");
    }
    const bool fromFile = !positional.empty() && positional.front() != "-";
    const std::string name = fromFile ? positional.front() : "standard input";
    std::ifstream file;
    if (fromFile) {
        file.open(positional.front());
        if (!file) {
            console.err << "gridforge " << command << ": cannot read " << name << ": "
                        << std::strerror(errno) << "\n";
            return kExitProblem;
        }
    }
    std::istream& input = fromFile ? static_cast<std::istream&>(file) : console.in;
    int status = kExitOk;
    std::string line;
    for (long number = 1; std::getline(input, line); ++number) {
        const ParsedLine parsed = parsePuzzleLine(line);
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

}  // namespace gridforge
