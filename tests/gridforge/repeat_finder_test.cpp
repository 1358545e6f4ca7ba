// The repeat finder and its sort, with runs small enough that every path
// through the temporary file is taken.
#include "check/repeat_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

#include "check/library_check.h"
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

#ifndef _WIN32  // TMPDIR and /proc are Linux's
// TMPDIR set for as long as it lives, then as it was.
class ScopedTmpdir {
  public:
    explicit ScopedTmpdir(const std::filesystem::path& directory) {
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        ::setenv("TMPDIR", directory.c_str(), 1);
    }
    ~ScopedTmpdir() {
        if (old_) {
            ::setenv("TMPDIR", old_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    ScopedTmpdir(const ScopedTmpdir&) = delete;
    ScopedTmpdir& operator=(const ScopedTmpdir&) = delete;

  private:
    std::optional<std::string> old_;
};

// Whether this process holds a file open that is (or was) in directory.
bool holdsAFileIn(const std::filesystem::path& directory) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto opened = std::filesystem::read_symlink(entry.path(), error);
        if (!error && opened.string().starts_with((directory / "").string())) return true;
    }
    return false;
}

std::vector<SortEntry> descending(int count) {
    std::vector<SortEntry> entries;
    for (int i = 0; i < count; ++i) entries.push_back({static_cast<std::uint64_t>(count - i), i});
    return entries;
}

// The runs go to a scratch file where TMPDIR says; where none can be made
// there, the sort gives up and says why rather than keep every entry in memory.
TEST(SpilledSort, SpillsWhereTmpdirSaysOrGivesUp) {
    TempDirectory dir;
    {
        const ScopedTmpdir tmpdir(dir.path());
        SpilledSort sort(4);
        for (const SortEntry& entry : descending(20)) sort.add(entry);
        EXPECT_TRUE(holdsAFileIn(dir.path()));
        std::vector<SortEntry> back;
        for (SortEntry entry; sort.next(entry);) back.push_back(entry);
        auto expected = descending(20);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(back, expected);
        EXPECT_EQ(sort.problem(), "");
    }
    const auto missing = dir.path() / "missing";
    const ScopedTmpdir tmpdir(missing);
    SpilledSort sort(4);
    for (const SortEntry& entry : descending(20)) sort.add(entry);
    SortEntry entry;
    EXPECT_FALSE(sort.next(entry));
    EXPECT_EQ(sort.problem(),
              "cannot make a scratch file in " + missing.string() + ": No such file or directory");
}

TEST(CheckLibrary, WithoutAScratchFileSaysRepeatsWereNotLookedFor) {
    TempDirectory dir;
    const auto path = dir.write("makkelijk.sdb",
                                library::encodeLibrary(1, std::vector<library::PuzzleRecord>(6)));
    const ScopedTmpdir tmpdir(dir.path() / "missing");
    const LibraryCheck check = checkLibrary(path, 2);
    ASSERT_FALSE(check.problems.empty());
    EXPECT_EQ(check.problems.front(),
              "repeated records not looked for: cannot make a scratch file in " +
                  (dir.path() / "missing").string() +
                  ": No such file or directory (TMPDIR names the directory)");
}
#endif

}  // namespace
}  // namespace gridforge
