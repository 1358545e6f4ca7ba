// Hidden temporary files beside a file about to be replaced:
// ".NAME.gridforge-tmp.XXXXXX" for the new content and
// ".NAME.gridforge-old.XXXXXX" for the old file kept aside until a set is in
// place, in the same directory, so that renames stay within one file system.
// A NAME too long for that is cut short.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace gridforge {

// The longest file name the usual file systems take: 255 bytes on Linux,
// 255 UTF-16 units on Windows.
inline constexpr std::size_t kLongestFileName = 255;

enum class TemporaryKind { newContent, keptAside };

// The directory a file is in: "." for a bare file name.
std::filesystem::path directoryOf(const std::filesystem::path& file);

// Creates a new empty temporary file beside `target`, open for writing and
// listed for removal on an interrupt; its descriptor, or -1 with errno set.
int createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& created,
                          TemporaryKind kind = TemporaryKind::newContent);

// Removes a temporary file that will not be renamed into place.
void removeTemporary(const std::filesystem::path& created);

// Which kind of temporary file of `target` the file name `name` is, if it is
// one of the names createTemporaryBeside gives.
std::optional<TemporaryKind> temporaryKindOf(const std::filesystem::path& name,
                                             const std::filesystem::path& target);

// A temporary file of `target` that an interrupted run left behind.
struct Leftover {
    std::filesystem::path path;
    TemporaryKind kind;
};

// The temporary files of `target` (regular files, not links).  Only with
// the directory locked (directory_lock.h) are they all left by earlier runs.
std::vector<Leftover> findLeftovers(const std::filesystem::path& target);

}  // namespace gridforge
