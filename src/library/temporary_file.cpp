// Creating, renaming and removing the writer's hidden temporary files, each
// step together with the file's place on the list an interrupt removes.
#include "library/temporary_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <random>
#include <string>

#include "library/interrupt_cleanup.h"
#include "library/platform_file.h"

namespace library {
namespace {

// Gives a writer a randomly named file in the target's own directory, to be renamed over the
// target or removed. Creation, rename and removal each run with interrupts held, so the file and
// its entry on the removal list change together. The sweep for leftovers recognises files by the
// same prefix and random length that creation uses, so the two must change together.
constexpr std::size_t kRandomPartLength = 6;
constexpr std::string_view kRandomCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kAttempts = 100;

std::string prefixOf(const std::filesystem::path& target) {
    // Appended piece by piece: GCC 12 sees a false overlap in "." + name + ".".
    std::string prefix(1, '.');
    prefix += target.filename().string();
    prefix += '.';
    return prefix;
}

std::filesystem::path directoryOf(const std::filesystem::path& target) {
    // A bare "expert.sdb" has an empty parent, which could not be opened as a directory.
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

}  // namespace

int createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& created) {
    std::random_device entropy;  // only for a fresh name; nothing to reproduce
    // Both bounds are inclusive, hence the - 1: 36 characters give indexes 0 to 35.
    std::uniform_int_distribution<std::size_t> pick(0, kRandomCharacters.size() - 1);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string name = prefixOf(target);
        for (std::size_t i = 0; i < kRandomPartLength; ++i)
            name += kRandomCharacters[pick(entropy)];
        created = directoryOf(target) / name;
        int fd = -1;
        whileInterruptsHeld([&] {
            fd = createNewFile(created);
            if (fd >= 0) listForRemovalOnInterrupt(created);
        });
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

int moveTemporaryIntoPlace(const std::filesystem::path& created,
                           const std::filesystem::path& target) {
    int result = -1;
    int error = 0;
    whileInterruptsHeld([&] {
        result = replaceFile(created, target);
        // Saved at once, since unlisting or releasing the interrupts may overwrite errno before
        // the caller reads it.
        error = errno;
        // After a failed rename the temporary still exists, so it stays listed until
        // removeTemporary.
        if (result == 0) unlistForRemovalOnInterrupt(created);
    });
    errno = error;
    return result;
}

void removeTemporary(const std::filesystem::path& created) {
    whileInterruptsHeld([&] {
        std::error_code ignored;
        std::filesystem::remove(created, ignored);
        unlistForRemovalOnInterrupt(created);
    });
}

bool isTemporaryNameOf(std::string_view name, const std::filesystem::path& target) {
    const std::string prefix = prefixOf(target);
    // For "expert.sdb" the prefix is 12 characters, so only names of 18 pass; this also keeps the
    // iterator below in range.
    if (name.size() != prefix.size() + kRandomPartLength || !name.starts_with(prefix)) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

void removeStaleTemporaries(const std::filesystem::path& target,
                            std::filesystem::file_time_type before) {
    std::error_code error;
    std::filesystem::directory_iterator entries(directoryOf(target), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const auto& entry = *entries;
        if (!isTemporaryNameOf(entry.path().filename().string(), target)) continue;
        std::error_code entryError;
        // The symlink test is needed because is_regular_file follows links.
        if (entry.is_symlink(entryError) || !entry.is_regular_file(entryError)) continue;
        const auto written = entry.last_write_time(entryError);
        // A file whose time can't be read is kept.
        if (!entryError && written < before) std::filesystem::remove(entry.path(), entryError);
    }
}

}  // namespace library
