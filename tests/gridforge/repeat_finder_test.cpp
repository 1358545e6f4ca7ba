// The repeat finder and its sort, with runs small enough that every path
// through the temporary file is taken.
#include "check/repeat_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "check/spilled_sort.h"
#include "library/library_encoder.h"
#include "library/library_reader.h"
#include "support/temp_directory.h"

namespace gridforge {
namespace {

TEST(SpilledSort, GivesBackEveryEntryInOrder) {
    struct Case {
        std::size_t count;
        std::size_t runEntries;
        bool spills;
    };
    const Case cases[] = {
        {0, 4, false}, {1, 4, false},   {3, 4, false},         {4, 4, true},
        {5, 4, true},  {1000, 7, true}, {1000, 100000, false},
    };
    std::mt19937_64 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " entries, runs of " << c.runEntries);
        std::vector<SortEntry> entries;
        // Few keys, so equal keys meet across runs and the values decide.
        for (std::size_t i = 0; i < c.count; ++i)
            entries.push_back({random() % 50, static_cast<std::int64_t>(random() % 1000)});
        SpilledSort sort(c.runEntries);
        for (const SortEntry& entry : entries) sort.add(entry);
        std::vector<SortEntry> back;
        for (SortEntry entry; sort.next(entry);) back.push_back(entry);
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(back, entries);
        EXPECT_EQ(sort.spilledRuns() > 0, c.spills);
    }
}

// Record i has the givens of record i % 13: each record from 13 on repeats
// exactly that first one, whether the sorts spill or not.  The header claims
// more records than the file holds; those are never asked about.
TEST(RepeatFinder, NamesTheFirstRecordWithTheSameGivens) {
    constexpr int kDistinct = 13;
    constexpr int kRecords = 60;
    std::vector<library::PuzzleRecord> records(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        records[i].givens[i % kDistinct] = static_cast<std::uint8_t>(1 + i % kDistinct % 9);
        records[i].givens[80] = static_cast<std::uint8_t>(i % kDistinct);
    }
    TempDirectory dir;
    const auto path = dir.write("repeats.sdb", library::encodeLibrary(1, records));
    for (const std::size_t runEntries : {std::size_t{3}, SpilledSort::kRunEntries}) {
        SCOPED_TRACE(runEntries);
        const library::LibraryFile file = library::openLibraryFile(path);
        ASSERT_TRUE(file);
        RepeatFinder repeats(file.get(), kRecords + 5, runEntries);
        for (int i = 0; i < kRecords; ++i) {
            EXPECT_EQ(repeats.earlierWith(records[i].givens, i), i < kDistinct ? -1 : i % kDistinct)
                << "record " << i;
        }
    }
}

}  // namespace
}  // namespace gridforge
