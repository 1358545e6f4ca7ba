// Encoding library files and replacing them on disk without a half-written state.
#include "library/library_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "library/platform_file.h"

namespace library {
namespace {

void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::string failure(const std::filesystem::path& path, const char* what, int error) {
    return path.string() + ": " + what + ": " + std::strerror(error);
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // One call writes at most 1 GiB: Windows counts the bytes in an unsigned int.
        const auto chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
        const auto written = ::write(fd, bytes.data(), chunk);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodeLibraryHeader(const LibraryHeader& header) {
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderSize);
    appendLittleEndian(out, static_cast<std::uint32_t>(kMagic), 4);
    out.push_back(kFormatVersion);
    out.push_back(header.fileLevel);
    appendLittleEndian(out, static_cast<std::uint32_t>(kRecordSize), 2);
    appendLittleEndian(out, static_cast<std::uint32_t>(header.recordCount), 4);
    appendLittleEndian(out, header.generatorSeed, 4);
    return out;
}

std::vector<std::uint8_t> encodeLibrary(std::uint8_t fileLevel,
                                        std::span<const PuzzleRecord> records,
                                        std::uint32_t generatorSeed) {
    auto out =
        encodeLibraryHeader({fileLevel, static_cast<std::int32_t>(records.size()), generatorSeed});
    const auto* first = reinterpret_cast<const std::uint8_t*>(records.data());
    out.insert(out.end(), first, first + records.size_bytes());
    return out;
}

WriteResult writeFileAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes) {
    const auto directory = path.has_parent_path() ? path.parent_path() : ".";
    // A hidden name beside the target, so the rename stays within one file system.
    std::filesystem::path temporary;
    const int fd = createUniqueFile(directory, path.filename(), temporary);
    if (fd < 0) return {false, failure(path, "cannot create a temporary file beside it", errno)};

    std::error_code ignored;
    int error = 0;
    if (!writeAll(fd, bytes) || syncToDisk(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        std::filesystem::remove(temporary, ignored);
        return {false, failure(path, "cannot write", error)};
    }
    // The temporary file is created private to its owner; a library is for every player to read.
    std::filesystem::permissions(temporary, std::filesystem::perms(0644), ignored);
    if (replaceFile(temporary, path) != 0) {
        const int renameError = errno;
        std::filesystem::remove(temporary, ignored);
        return {false, failure(path, "cannot replace", renameError)};
    }
    return {true, {}};
}

}  // namespace library
