// Writing library files: the generator's output and the tests' fixtures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "library/platform_file.h"
#include "library/puzzle_record.h"

namespace library {

// The 16 header bytes, exactly as stored.
std::vector<std::uint8_t> encodeLibraryHeader(const LibraryHeader& header);

// A whole library file: the header with recordCount = records.size(), then the records.
std::vector<std::uint8_t> encodeLibrary(std::uint8_t fileLevel,
                                        std::span<const PuzzleRecord> records,
                                        std::uint32_t generatorSeed = 0);

struct WriteResult {
    bool ok = false;
    std::string error;  // names the path and the cause when !ok
};

// Writes bytes to path so that readers see either the old file or the whole
// new one: the bytes go to a hidden temporary file (temporary_file.h) in the
// same directory, which is flushed to disk and then renamed into place.  Such
// temporary files older than this run, left by an interrupted one, are
// removed first.  The file keeps the permissions of the regular file it
// replaces, or gets those the umask gives a new file; a symbolic link at
// path is replaced by the new file, not written through.
WriteResult writeFileAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes);

// One file of a set written together.
struct FileToWrite {
    std::filesystem::path path;
    std::span<const std::uint8_t> bytes;
};

// Writes each file as writeFileAtomically does, but renames none of them into
// place before every one is written whole, and keeps each replaced file aside
// until all are in place: after a failing rename, or with SIGINT or SIGTERM
// waiting, the files already replaced are put back and the error says where
// each file stands.  So the set is the old one or the new one; only a SIGKILL
// or a power loss in the middle of the renames can leave a mixed set (and
// hidden temporary files, which a later run removes).  Call it with SIGINT
// and SIGTERM held (whileInterruptsHeld) to report an interrupted write
// before the signal ends the program.
//
// `replace` renames each temporary file into place; tests hand in a step
// that fails or is interrupted at a chosen file.
using ReplaceStep = int (*)(const std::filesystem::path& from, const std::filesystem::path& to);
WriteResult writeFilesTogether(std::span<const FileToWrite> files,
                               ReplaceStep replace = replaceFile);

}  // namespace library
