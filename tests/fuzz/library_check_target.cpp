// Fuzz target: arbitrary bytes as a library file for `gridforge check`.  The
// verdict is compared with what the bytes say: a valid header, how many whole
// records the file holds against the count it claims, repeated givens, and a
// bounded list of problems however many there are.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fuzz_target.h"
#include "library/puzzle_record.h"
#include "library_check.h"

namespace fuzz {

const char* const kTargetName = "library_check";

namespace {

using Bytes = std::span<const std::uint8_t>;

std::uint32_t byteAt(Bytes bytes, std::size_t offset) {
    return offset < bytes.size() ? bytes[offset] : 0U;
}

std::uint32_t littleEndian(Bytes bytes, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value |= byteAt(bytes, offset + i) << (8 * i);
    return value;
}

// The header rules, written from the file layout independently of the reader.
bool headerIsValid(Bytes bytes) {
    const auto level = byteAt(bytes, 5);
    return static_cast<std::int32_t>(littleEndian(bytes, 0, 4)) == library::kMagic &&
           byteAt(bytes, 4) == library::kFormatVersion && level >= 1 && level <= 4 &&
           static_cast<std::int16_t>(littleEndian(bytes, 6, 2)) == library::kRecordSize;
}

std::int64_t claimedCount(Bytes bytes) {
    return static_cast<std::int32_t>(littleEndian(bytes, 8, 4));
}

std::int64_t wholeRecords(Bytes bytes) {
    const auto size = static_cast<std::int64_t>(bytes.size());
    return size < library::kHeaderSize ? 0 : (size - library::kHeaderSize) / library::kRecordSize;
}

// Two of the records the check reads have the same givens.
bool givensRepeat(Bytes bytes, std::int64_t records) {
    std::set<std::string> seen;
    for (std::int64_t index = 0; index < records; ++index) {
        const auto offset =
            static_cast<std::size_t>(library::kHeaderSize + index * library::kRecordSize);
        const char* givens = reinterpret_cast<const char*>(bytes.data() + offset);
        if (!seen.emplace(givens, 81).second) return true;
    }
    return false;
}

class ScratchFile {
  public:
    ScratchFile() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/fuzzcheckXXXXXX";
        descriptor_ = mkstemp(pattern.data());
        FUZZ_EXPECT(descriptor_ >= 0);
        path_ = pattern;
    }
    ~ScratchFile() {
        close(descriptor_);
        unlink(path_.c_str());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    void replaceWith(Bytes bytes) {
        FUZZ_EXPECT(ftruncate(descriptor_, 0) == 0);
        const auto written = pwrite(descriptor_, bytes.data(), bytes.size(), 0);
        FUZZ_EXPECT(written == static_cast<ssize_t>(bytes.size()));
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    int descriptor_ = -1;
    std::filesystem::path path_;
};

}  // namespace

void runOneInput(Bytes input) {
    static ScratchFile scratch;
    scratch.replaceWith(input);
    const gridforge::LibraryCheck check = gridforge::checkLibrary(scratch.path());

    FUZZ_EXPECT(check.problems.size() <= gridforge::kProblemsKept);
    FUZZ_EXPECT(static_cast<std::int64_t>(check.problems.size()) ==
                std::min<std::int64_t>(check.problemCount, gridforge::kProblemsKept));
    FUZZ_EXPECT(check.readable == headerIsValid(input));
    if (!check.readable) {
        FUZZ_EXPECT(check.problemCount == 1 && check.recordsRead == 0);
        return;
    }
    const std::int64_t count = claimedCount(input);
    FUZZ_EXPECT(check.recordCount == count);
    if (count <= 0) {
        FUZZ_EXPECT(check.problemCount == 1 && check.recordsRead == 0);
        return;
    }
    const std::int64_t present = std::min(count, wholeRecords(input));
    FUZZ_EXPECT(check.recordsRead == present);
    // A header that claims more records than there are, or a file with bytes
    // beyond the records, or repeated givens, is never sound.
    const bool sizeDiffers = static_cast<std::int64_t>(input.size()) !=
                             library::kHeaderSize + count * library::kRecordSize;
    if (sizeDiffers || givensRepeat(input, present)) FUZZ_EXPECT(check.problemCount > 0);
}

}  // namespace fuzz
