// Writing a set of library files together: each whole or not at all, and the
// set the old one or the new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "output/platform_output.h"

namespace gridforge {

// One file of a set written together.
struct FileToWrite {
    std::filesystem::path path;
    std::span<const std::uint8_t> bytes;
};

// Writes each file's bytes to a hidden temporary file (temporary_file.h) in
// its directory, flushed to disk, and renames none of them into place before
// every one is written whole; each replaced file is kept aside until all are
// in place.  After a failing rename, or with an interrupt waiting, the files
// already replaced are put back.  The result is empty when the set is
// written, else it names the path and the cause and says where each file
// stands.
// So the set is the old one or the new one; only a SIGKILL or a power loss in
// the middle of the renames can leave a mixed set (and hidden temporary
// files, which a later run names and removes: leftovers.h).  A file
// keeps the permissions (and, run as root, the owner) of the regular file it
// replaces, or gets those the umask gives a new file; a symbolic link at its path is replaced by
// the new file, not written through.
//
// Call it with interrupts held (whileInterruptsHeld), so that the renames and
// a roll-back are one step and an interrupt ends the program only once the
// caller has said where the files stand.  `replace` renames each temporary
// file into place; tests hand in a step that fails or is interrupted at a
// chosen file.
using ReplaceStep = int (*)(const std::filesystem::path& from, const std::filesystem::path& to);
std::string writeFilesTogether(std::span<const FileToWrite> files,
                               ReplaceStep replace = replaceFile);

}  // namespace gridforge
