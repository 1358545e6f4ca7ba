// Where an installed or build-tree game looks for its library files.
#include <system_error>

#include "library/library_reader.h"

namespace library {

PuzzleLocations defaultPuzzleLocations() {
    std::error_code error;
    // Linux names the running executable here; an empty directory when it cannot be read
    // still leaves the fallback directory to try.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return {error ? std::filesystem::path() : program.parent_path(),
            std::filesystem::path(SUDOKU_FALLBACK_PUZZLE_DIR)};
}

}  // namespace library
