// Fuzz target: arbitrary bytes as a library file for `gridforge check`.  The
// verdict is compared with what the bytes say: a valid header, how many whole
// records the file holds against the count it claims, repeated givens, and a
// bounded list of problems however many there are.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "check/library_check.h"
#include "fuzz_target.h"
#include "library_bytes.h"
#include "scratch_file.h"

namespace fuzz {

const char* const kTargetName = "library_check";

namespace {

// Two of the records the check reads have the same givens.
bool givensRepeat(Bytes bytes, std::int64_t records) {
    std::set<std::string> seen;
    for (std::int64_t index = 0; index < records; ++index) {
        const auto offset = static_cast<std::size_t>(recordOffset(index));
        const char* givens = reinterpret_cast<const char*>(bytes.data() + offset);
        if (!seen.emplace(givens, 81).second) return true;
    }
    return false;
}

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
    const std::int64_t count = claimedRecordCount(input);
    FUZZ_EXPECT(check.recordCount == count);
    if (count <= 0) {
        FUZZ_EXPECT(check.problemCount == 1 && check.recordsRead == 0);
        return;
    }
    const std::int64_t present = std::min(count, wholeRecords(input));
    FUZZ_EXPECT(check.recordsRead == present);
    // A header that claims more records than there are, or a file with bytes
    // beyond the records, or repeated givens, is never sound.
    const bool sizeDiffers = static_cast<std::int64_t>(input.size()) != recordOffset(count);
    if (sizeDiffers || givensRepeat(input, present)) FUZZ_EXPECT(check.problemCount > 0);
}

}  // namespace fuzz
