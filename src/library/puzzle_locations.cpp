// Where an installed or build-tree game looks for its library files.
#include "library/library_reader.h"
#include "library/platform_file.h"

namespace library {

PuzzleLocations defaultPuzzleLocations() {
    // An empty directory when the program's path cannot be had still leaves
    // the fallback directory to try.
    return {runningProgramPath().parent_path(), std::filesystem::path(SUDOKU_FALLBACK_PUZZLE_DIR)};
}

}  // namespace library
