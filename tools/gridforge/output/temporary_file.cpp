// Creating, finding and removing the writer's hidden temporary files.  A
// file is listed for removal on an interrupt before it is created and taken
// off only after it is gone, so an interrupt at any moment leaves none.
#include "output/temporary_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <random>
#include <type_traits>

#include "output/interrupt_cleanup.h"
#include "output/platform_output.h"

namespace gridforge {
namespace {

using NativeString = std::filesystem::path::string_type;
using NativeChar = std::filesystem::path::value_type;

// Every temporary name carries one of these words, which no name of a user's
// own file beside a library is expected to share: only names with one are
// ever removed.  Both are as long, so a shortened NAME fits either.
constexpr std::string_view kNewContentMark = ".gridforge-tmp.";
constexpr std::string_view kKeptAsideMark = ".gridforge-old.";
static_assert(kNewContentMark.size() == kKeptAsideMark.size());
constexpr std::string_view markOf(TemporaryKind kind) {
    return kind == TemporaryKind::keptAside ? kKeptAsideMark : kNewContentMark;
}
constexpr std::size_t kRandomPartLength = 6;
constexpr std::string_view kRandomCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kAttempts = 100;

NativeString native(std::string_view ascii) {
    return NativeString(ascii.begin(), ascii.end());
}

std::uint32_t codeUnit(NativeChar c) {
    return static_cast<std::make_unsigned_t<NativeChar>>(c);
}

// Whether c carries on a character begun before it: a UTF-8 continuation
// byte, or the second half of a UTF-16 surrogate pair.
bool continuesCharacter(NativeChar c) {
    const auto unit = codeUnit(c);
    return sizeof(NativeChar) == 1 ? (unit & 0xC0) == 0x80 : unit >= 0xDC00 && unit <= 0xDFFF;
}

// ".NAME.gridforge-tmp." or ".NAME.gridforge-old.", with NAME cut short
// (between characters) when the whole temporary name would otherwise be
// longer than a file name may be.
NativeString prefixOf(const std::filesystem::path& target, TemporaryKind kind) {
    NativeString name = target.filename().native();
    constexpr std::size_t kRoom = kLongestFileName - 1 - kNewContentMark.size() - kRandomPartLength;
    if (name.size() > kRoom) {
        std::size_t cut = kRoom;
        while (cut > 0 && continuesCharacter(name[cut])) --cut;
        name.resize(cut);
    }
    NativeString prefix(1, NativeChar('.'));
    prefix += name;
    prefix += native(markOf(kind));
    return prefix;
}

}  // namespace

std::filesystem::path directoryOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

int createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& created,
                          TemporaryKind kind) {
    std::random_device entropy;  // only for a fresh name; nothing to reproduce
    std::uniform_int_distribution<std::size_t> pick(0, kRandomCharacters.size() - 1);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        NativeString name = prefixOf(target, kind);
        for (std::size_t i = 0; i < kRandomPartLength; ++i)
            name += NativeChar(kRandomCharacters[pick(entropy)]);
        created = directoryOf(target) / name;
        listForRemovalOnInterrupt(created);
        const int fd = createNewFile(created);
        if (fd >= 0) return fd;
        const int error = errno;
        unlistForRemovalOnInterrupt(created);
        if (error != EEXIST) {
            errno = error;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

void removeTemporary(const std::filesystem::path& created) {
    std::error_code ignored;
    std::filesystem::remove(created, ignored);
    unlistForRemovalOnInterrupt(created);
}

namespace {

bool hasTemporaryName(const NativeString& text, const NativeString& prefix) {
    if (text.size() != prefix.size() + kRandomPartLength || !text.starts_with(prefix)) {
        return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(prefix.size()), text.end(),
                       [](NativeChar c) {
                           return codeUnit(c) < 0x80 &&
                                  kRandomCharacters.find(static_cast<char>(c)) != std::string::npos;
                       });
}

}  // namespace

std::optional<TemporaryKind> temporaryKindOf(const std::filesystem::path& name,
                                             const std::filesystem::path& target) {
    for (const TemporaryKind kind : {TemporaryKind::newContent, TemporaryKind::keptAside}) {
        if (hasTemporaryName(name.native(), prefixOf(target, kind))) return kind;
    }
    return std::nullopt;
}

std::vector<Leftover> findLeftovers(const std::filesystem::path& target) {
    std::vector<Leftover> found;
    std::error_code error;
    std::filesystem::directory_iterator entries(directoryOf(target), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const auto& entry = *entries;
        const auto kind = temporaryKindOf(entry.path().filename(), target);
        if (!kind) continue;
        std::error_code entryError;
        if (entry.is_symlink(entryError) || !entry.is_regular_file(entryError)) continue;
        found.push_back({entry.path(), *kind});
    }
    return found;
}

}  // namespace gridforge
