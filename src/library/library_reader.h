// Finding, validating and reading puzzle library files.  Every failure is a
// result, never a message: the caller decides what the player sees.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/random_source.h"
#include "library/puzzle_record.h"

namespace library {

// Where library files are looked for: beside the program first, then in the
// build-time fallback directory.
struct PuzzleLocations {
    // None: the running program's directory, looked up anew for every path,
    // so a folder renamed while the game runs is followed.  An empty
    // directory (the program's path could not be had) is skipped, never taken
    // for the working directory.
    std::optional<std::filesystem::path> programDirectory;
    std::filesystem::path fallbackDirectory;
};

// The directories of an installed or build-tree game: the running
// executable's directory and the compiled-in fallback directory.
PuzzleLocations defaultPuzzleLocations();

// The path the level's file is read from: beside the program when a non-empty
// file of that name is there, else in the fallback directory (not checked).
std::filesystem::path resolvePuzzlePath(std::int64_t level, const PuzzleLocations& where);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
// An open library file; closing happens when it goes out of scope.
using LibraryFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens an existing regular file for reading; null for anything else.
LibraryFile openLibraryFile(const std::filesystem::path& path);

// Opens an existing file and validates its header; null when either fails.
LibraryFile openPuzzleLibrary(const std::filesystem::path& path);

// The header, when its magic, version, level 1..4 and record size 164 are
// right (read in that order); none otherwise.  Bytes missing at the end of a
// short file read as 0.
std::optional<LibraryHeader> readLibraryHeader(std::FILE* file);

// The recordCount field, signed.
std::int64_t puzzleCount(std::FILE* file);

// Reads record `index` (from 0); false for an index outside 0..count-1 or a
// record cut short by the end of the file.
bool readPuzzleRecord(std::FILE* file, std::int64_t index, PuzzleRecord& record);

// Reads a uniformly chosen record; its index, or -1 for an empty library or a
// record that cannot be read whole.
std::int64_t loadRandomPuzzle(std::FILE* file, PuzzleRecord& record, core::RandomSource& random);

}  // namespace library
