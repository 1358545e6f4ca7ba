// Line-by-line puzzle input with per-line error reports.
#include "puzzle_input.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>
#include <string>

#include "puzzle_text.h"

namespace gridforge {

// Reads the input to its end, handing each parsed grid to onPuzzle as soon as its line is read, so
// results appear before later lines are checked. A malformed line is reported and only marks the
// exit status: with the second of three lines malformed, the other two still reach onPuzzle and
// the result is kExitProblem.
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
    std::string line;
    // Each line read is counted, those that are neither puzzle nor malformed too, so the number
    // matches the line in the file.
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
    // getline stops in the same way at the end of input and on a read error; only bad() tells them
    // apart.
    if (input.bad()) {
        console.err << "gridforge " << command << ": reading " << name << " failed\n";
        return kExitProblem;
    }
    return status;
}

}  // namespace gridforge
