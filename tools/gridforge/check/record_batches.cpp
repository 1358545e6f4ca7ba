// Batches of records: one read for thousands of records, memory fixed.
#include "check/record_batches.h"

#include <algorithm>
#include <vector>

#include "library/platform_file.h"

namespace gridforge {

namespace {
// Walks a library file's records through one reused buffer, handing each to the caller's function
// until the asked count is reached or a read comes up short.
constexpr std::int64_t kBatchRecords = 4096;
}

std::int64_t forEachRecord(
    std::FILE* file, std::int64_t count,
    const std::function<void(const library::PuzzleRecord&, std::int64_t index)>& visit) {
    std::vector<library::PuzzleRecord> batch(kBatchRecords);
    std::int64_t index = 0;
    while (index < count) {
        const auto wanted =
            static_cast<std::size_t>(std::min<std::int64_t>(count - index, kBatchRecords));
        if (!library::seekTo(file, library::kHeaderSize + index * library::kRecordSize)) break;
        const std::size_t got = std::fread(batch.data(), sizeof batch[0], wanted, file);
        // Index moves on with each visit, so it is also the count returned: with 5000 asked and
        // 4500 present, the reads give 4096, then 404 of 904.
        for (std::size_t k = 0; k < got; ++k, ++index) visit(batch[k], index);
        if (got < wanted) break;
    }
    return index;
}

}  // namespace gridforge
