// Encoding library files and replacing them on disk without a half-written
// state, alone or as a set.
#include "library/library_writer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "library/platform_file.h"
#include "library/temporary_file.h"

namespace library {
namespace {

// Encodes library files and puts files on disk in two phases. First each file's bytes go into a
// temporary file beside its target, are flushed and closed; only when all of them are ready are
// they renamed into place, in the order given. A failure in either phase stops the work, removes
// the temporaries still waiting and returns a message with the path and the system's reason.
// Writing a single file is the same path with a set of one.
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
        // A signal that interrupts the call before it wrote anything is no failure; the same chunk
        // is tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // A write may take fewer bytes than asked, so the loop goes on from the first byte not yet
        // written.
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
    // The records go out as their raw memory, directly behind the 16 header bytes.
    const auto* first = reinterpret_cast<const std::uint8_t*>(records.data());
    out.insert(out.end(), first, first + records.size_bytes());
    return out;
}

namespace {

// When this run began: temporary files of ours older than that were left by
// an earlier run that was interrupted.
const auto kRunStart = std::filesystem::file_time_type::clock::now();

// One file on its way: its temporary file, written whole, waits for the rename.
struct Pending {
    // The rename's target.
    std::filesystem::path path;
    // Filled in when the temporary file is created; cleanup after a failure finds the file by it.
    std::filesystem::path temporary;
};

// Writes bytes to a new temporary file beside path, flushed to disk.
WriteResult prepare(const FileToWrite& file, Pending& pending) {
    // Runs before this file's own temporary exists, with the start of the run as the age limit.
    removeStaleTemporaries(file.path, kRunStart);
    pending.path = file.path;
    const int fd = createTemporaryBeside(file.path, pending.temporary);
    if (fd < 0)
        return {false, failure(file.path, "cannot create a temporary file beside it", errno)};

    int error = 0;
    // The steps stop at the first failure, so a flush is tried only after a complete write.
    if (keepModeOf(fd, file.path) != 0 || !writeAll(fd, file.bytes) || syncToDisk(fd) != 0) {
        // Saved at once, because the close below can change errno.
        error = errno;
    }
    // The descriptor is closed whether or not the write worked. A close error counts too, but does
    // not hide an earlier one.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        removeTemporary(pending.temporary);
        return {false, failure(file.path, "cannot write", error)};
    }
    return {true, {}};
}

WriteResult commit(const Pending& pending) {
    if (moveTemporaryIntoPlace(pending.temporary, pending.path) != 0) {
        // Kept before the cleanup, whose own system calls could overwrite errno.
        const int error = errno;
        removeTemporary(pending.temporary);
        return {false, failure(pending.path, "cannot replace", error)};
    }
    return {true, {}};
}

}  // namespace

WriteResult writeFileAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes) {
    // Holds only a view of the bytes; the caller's buffer must stay alive until the call returns.
    const FileToWrite file{path, bytes};
    return writeFilesTogether(std::span(&file, 1));
}

WriteResult writeFilesTogether(std::span<const FileToWrite> files) {
    // Entry i belongs to files[i], so both loops can tell by index which temporaries exist.
    std::vector<Pending> pending(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const WriteResult prepared = prepare(files[i], pending[i]); !prepared.ok) {
            // The failing prepare has dealt with its own temporary, so only the earlier ones are
            // left: a failure at index 2 removes those of 0 and 1.
            for (std::size_t done = 0; done < i; ++done) removeTemporary(pending[done].temporary);
            return prepared;
        }
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (const WriteResult committed = commit(pending[i]); !committed.ok) {
            // Starts after i because commit has removed the failing file's temporary itself.
            for (std::size_t rest = i + 1; rest < pending.size(); ++rest) {
                removeTemporary(pending[rest].temporary);
            }
            return committed;
        }
    }
    return {true, {}};
}

}  // namespace library
