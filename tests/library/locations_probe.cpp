// A stand-in for the game in the test of its library lookup: it takes the
// default locations once at start, as the game does, prints the Easy
// library's path, renames the folder it runs from, and prints the path again.
//   locations_probe FOLDER NEW_NAME
#include <filesystem>
#include <iostream>

#include "library/library_reader.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const library::PuzzleLocations where = library::defaultPuzzleLocations();
    std::cout << library::resolvePuzzlePath(1, where).string() << std::endl;
    std::filesystem::rename(argv[1], argv[2]);
    std::cout << library::resolvePuzzlePath(1, where).string() << std::endl;
    return 0;
}
