// Where an installed or build-tree game looks for its library files.
#include "library/library_reader.h"

namespace library {

PuzzleLocations defaultPuzzleLocations() {
    // The program's directory is looked up at every deal, not kept from here.
    return {std::nullopt, std::filesystem::path(SUDOKU_FALLBACK_PUZZLE_DIR)};
}

}  // namespace library
