// Hidden temporary files beside a file about to be replaced:
// ".NAME.gridforge-tmp.XXXXXX" in the same directory, so the final rename
// stays within one file system.  A NAME too long for that is cut short.
#pragma once

#include <filesystem>

namespace library {

// Creates a new empty temporary file beside `target`, open for writing and
// listed for removal on an interrupt; its descriptor, or -1 with errno set.
int createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& created);

// Removes a temporary file that will not be renamed into place.
void removeTemporary(const std::filesystem::path& created);

// Whether the file name `name` is one of the temporary names
// createTemporaryBeside gives for `target`.
bool isTemporaryNameOf(const std::filesystem::path& name, const std::filesystem::path& target);

// Removes temporary files of `target` last written before `before`: what an
// interrupted earlier run left.  Younger ones may belong to a run writing now.
void removeStaleTemporaries(const std::filesystem::path& target,
                            std::filesystem::file_time_type before);

}  // namespace library
