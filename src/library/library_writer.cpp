// Encoding library files and replacing them on disk without a half-written state.
#include "library/library_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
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
    std::string hiddenName = ".";
    hiddenName += path.filename().string();
    hiddenName += ".XXXXXX";
    std::string temporary = (directory / hiddenName).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return {false, failure(path, "cannot create a temporary file beside it", errno)};

    int error = 0;
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return {false, failure(path, "cannot write", error)};
    }
    // mkstemp creates the file private to its owner; a library is for every player to read.
    ::chmod(temporary.c_str(), 0644);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return {false, failure(path, "cannot replace", renameError)};
    }
    return {true, {}};
}

}  // namespace library
