// Reading library files: header rules, counts, records, random picks, and
// every kind of damaged file.
#include "library/library_reader.h"

#include <gtest/gtest.h>

#include <set>

#include "library/library_encoder.h"
#include "library/platform_file.h"
#ifndef _WIN32
#include "support/fifo.h"
#endif
#include "support/temp_directory.h"

namespace {

using library::PuzzleRecord;
using Bytes = std::vector<std::uint8_t>;

PuzzleRecord numberedRecord(std::uint8_t n) {
    PuzzleRecord record;
    record.givens.fill(n);
    record.solution.fill(static_cast<std::uint8_t>(n + 1));
    record.givenCount = n;
    record.hardestTechnique = static_cast<std::uint8_t>(n % 12);
    return record;
}

std::vector<PuzzleRecord> numberedRecords(int count) {
    std::vector<PuzzleRecord> records;
    for (int i = 0; i < count; ++i)
        records.push_back(numberedRecord(static_cast<std::uint8_t>(i + 1)));
    return records;
}

Bytes libraryBytes(int recordCount, std::uint8_t level = 1) {
    return library::encodeLibrary(level, numberedRecords(recordCount));
}

Bytes withByte(Bytes bytes, std::size_t at, std::uint8_t value) {
    bytes.at(at) = value;
    return bytes;
}

Bytes withCount(Bytes bytes, std::int32_t count) {
    const auto value = static_cast<std::uint32_t>(count);
    for (int i = 0; i < 4; ++i)
        bytes.at(8 + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

Bytes truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

struct HeaderCase {
    const char* name;
    Bytes bytes;
    bool accepted;
};

TEST(OpenPuzzleLibrary, AcceptsOnlyValidHeaders) {
    const Bytes valid = libraryBytes(1);
    const std::vector<HeaderCase> cases = {
        {"valid level 1", valid, true},
        {"valid level 4", libraryBytes(1, 4), true},
        {"empty file", {}, false},
        {"shorter than the magic", truncated(valid, 3), false},
        {"cut before the record size", truncated(valid, 6), false},
        {"cut inside the record size, high byte 0", truncated(valid, 7), true},
        {"wrong magic", withByte(valid, 0, 'X'), false},
        {"magic in the other byte order", {'U', 'K', 'D', 'S', 1, 1, 164, 0}, false},
        {"version 0", withByte(valid, 4, 0), false},
        {"version 2", withByte(valid, 4, 2), false},
        {"level 0", withByte(valid, 5, 0), false},
        {"level 5", withByte(valid, 5, 5), false},
        {"record size 163", withByte(valid, 6, 163), false},
        {"record size 164 + 256", withByte(valid, 7, 1), false},
        {"header only, count 0", withCount(truncated(valid, 16), 0), true},
        {"count cut short", truncated(valid, 10), true},
    };
    TempDirectory dir;
    for (const auto& c : cases) {
        const auto path = dir.write("case.sdb", c.bytes);
        EXPECT_EQ(library::openPuzzleLibrary(path) != nullptr, c.accepted) << c.name;
    }
}

TEST(OpenPuzzleLibrary, RejectsMissingFilesAndDirectories) {
    TempDirectory dir;
    EXPECT_EQ(library::openPuzzleLibrary(dir.path() / "missing.sdb"), nullptr);
    std::filesystem::create_directory(dir.path() / "folder.sdb");
    EXPECT_EQ(library::openPuzzleLibrary(dir.path() / "folder.sdb"), nullptr);
}

TEST(ReadLibraryHeader, ReturnsTheFieldsItValidated) {
    TempDirectory dir;
    const auto bytes = library::encodeLibrary(3, numberedRecords(2), 0xA1B2C3D4);
    const auto file = library::openLibraryFile(dir.write("hard.sdb", bytes));
    ASSERT_NE(file, nullptr);
    const auto header = library::readLibraryHeader(file.get());
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(*header, (library::LibraryHeader{3, 2, 0xA1B2C3D4}));

    const auto damaged = library::openLibraryFile(dir.write("bad.sdb", withByte(bytes, 5, 0)));
    ASSERT_NE(damaged, nullptr);
    EXPECT_FALSE(library::readLibraryHeader(damaged.get()).has_value());
}

struct CountCase {
    const char* name;
    Bytes bytes;
    std::int64_t count;
};

// The open itself refuses what is not a regular file, so a file swapped for a
// FIFO after the path was looked at cannot make the game wait.
TEST(OpenForReading, RefusesAnythingButARegularFileWithoutWaiting) {
    TempDirectory dir;
#ifndef _WIN32  // Windows has no FIFOs in the file system
    const GuardedFifo fifo(dir.path() / "fifo.sdb");
    std::FILE* fromFifo = library::openForReading(fifo.path());
    EXPECT_EQ(fromFifo, nullptr);
    EXPECT_FALSE(fifo.blockedAReader());
    if (fromFifo != nullptr) std::fclose(fromFifo);

    for (const std::filesystem::path& other : {dir.path(), std::filesystem::path("/dev/null")}) {
#else
    for (const std::filesystem::path& other : {dir.path(), std::filesystem::path("NUL")}) {
#endif
        std::FILE* file = library::openForReading(other);
        EXPECT_EQ(file, nullptr) << other;
        if (file != nullptr) std::fclose(file);
    }
    std::FILE* regular = library::openForReading(dir.write("plain.sdb", libraryBytes(1)));
    ASSERT_NE(regular, nullptr);
    EXPECT_TRUE(library::readLibraryHeader(regular).has_value());
    std::fclose(regular);
}

TEST(PuzzleCount, ReadsTheSignedCountAndZerosMissingBytes) {
    const std::vector<CountCase> cases = {
        {"three records", libraryBytes(3), 3},
        {"negative", withCount(libraryBytes(0), -5), -5},
        {"largest", withCount(libraryBytes(0), INT32_MAX), INT32_MAX},
        {"cut after the first count byte", truncated(withCount(libraryBytes(0), 0x0201), 9), 1},
    };
    TempDirectory dir;
    for (const auto& c : cases) {
        const auto file = library::openPuzzleLibrary(dir.write("count.sdb", c.bytes));
        ASSERT_NE(file, nullptr) << c.name;
        EXPECT_EQ(library::puzzleCount(file.get()), c.count) << c.name;
    }
}

TEST(ReadPuzzleRecord, ReadsWholeRecordsInsideTheCountOnly) {
    // The count claims 10 records, but only 3 whole ones and part of a fourth are there.
    auto bytes = withCount(libraryBytes(4), 10);
    bytes.resize(bytes.size() - 1);
    TempDirectory dir;
    const auto file = library::openPuzzleLibrary(dir.write("short.sdb", bytes));
    ASSERT_NE(file, nullptr);

    PuzzleRecord record;
    for (int index = 0; index < 3; ++index) {
        ASSERT_TRUE(library::readPuzzleRecord(file.get(), index, record));
        EXPECT_EQ(record, numberedRecord(static_cast<std::uint8_t>(index + 1)));
    }
    for (const std::int64_t index :
         std::initializer_list<std::int64_t>{3, 4, 9, 10, -1, INT64_MAX / 164, INT64_MIN}) {
        EXPECT_FALSE(library::readPuzzleRecord(file.get(), index, record)) << index;
    }
}

TEST(ReadPuzzleRecord, StopsAtTheCountWhenMoreRecordsFollow) {
    // Four whole records are stored, but the header counts only two.
    TempDirectory dir;
    const auto file =
        library::openPuzzleLibrary(dir.write("extra.sdb", withCount(libraryBytes(4), 2)));
    ASSERT_NE(file, nullptr);
    PuzzleRecord record;
    EXPECT_TRUE(library::readPuzzleRecord(file.get(), 1, record));
    EXPECT_EQ(record, numberedRecord(2));
    EXPECT_FALSE(library::readPuzzleRecord(file.get(), 2, record));
    EXPECT_FALSE(library::readPuzzleRecord(file.get(), 3, record));
}

TEST(LoadRandomPuzzle, FailsOnEmptyNegativeAndCutLibraries) {
    const std::vector<CountCase> cases = {
        {"count 0", libraryBytes(0), -1},
        {"count -1", withCount(libraryBytes(2), -1), -1},
        {"count far beyond the file", withCount(libraryBytes(0), 1'000'000), -1},
        {"one record cut short", truncated(libraryBytes(1), 16 + 100), -1},
        {"one whole record", libraryBytes(1), 0},
    };
    TempDirectory dir;
    core::RandomSource random(1);
    for (const auto& c : cases) {
        const auto file = library::openPuzzleLibrary(dir.write("random.sdb", c.bytes));
        ASSERT_NE(file, nullptr) << c.name;
        PuzzleRecord record;
        for (int draw = 0; draw < 5; ++draw) {
            EXPECT_EQ(library::loadRandomPuzzle(file.get(), record, random), c.count) << c.name;
        }
    }
}

TEST(LoadRandomPuzzle, PicksEveryRecordAndReturnsItsIndex) {
    TempDirectory dir;
    const auto file = library::openPuzzleLibrary(dir.write("five.sdb", libraryBytes(5)));
    ASSERT_NE(file, nullptr);
    core::RandomSource random(3);
    std::set<std::int64_t> seen;
    for (int draw = 0; draw < 200; ++draw) {
        PuzzleRecord record;
        const auto index = library::loadRandomPuzzle(file.get(), record, random);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 5);
        EXPECT_EQ(record, numberedRecord(static_cast<std::uint8_t>(index + 1)));
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST(PuzzleFileName, NamesTheFourLevelsAndNothingElse) {
    const std::vector<std::pair<std::int64_t, std::string>> cases = {{1, "makkelijk.sdb"},
                                                                     {2, "gemiddeld.sdb"},
                                                                     {3, "moeilijk.sdb"},
                                                                     {4, "expert.sdb"},
                                                                     {0, ""},
                                                                     {5, ""},
                                                                     {-1, ""}};
    for (const auto& [level, name] : cases)
        EXPECT_EQ(library::puzzleFileName(level), name) << level;
}

TEST(ResolvePuzzlePath, PrefersANonEmptyFileBesideTheProgram) {
    TempDirectory program, fallback;
    const library::PuzzleLocations where{program.path(), fallback.path()};
    const auto fallbackPath = fallback.path() / "gemiddeld.sdb";

    EXPECT_EQ(library::resolvePuzzlePath(2, where), fallbackPath) << "missing beside the program";
    program.write("gemiddeld.sdb", {});
    EXPECT_EQ(library::resolvePuzzlePath(2, where), fallbackPath) << "empty beside the program";
    program.write("gemiddeld.sdb", {0});
    EXPECT_EQ(library::resolvePuzzlePath(2, where), program.path() / "gemiddeld.sdb");
    std::filesystem::create_directory(program.path() / "expert.sdb");
    EXPECT_EQ(library::resolvePuzzlePath(4, where), fallback.path() / "expert.sdb")
        << "a directory";
}

// When the program's own path cannot be had (a path longer than Linux gives
// out), the file of that name in the working directory is not taken for it.
TEST(ResolvePuzzlePath, WithoutAProgramDirectoryGoesToTheFallback) {
    TempDirectory work, fallback;
    work.write("makkelijk.sdb", {1});
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(work.path());
    const auto resolved = library::resolvePuzzlePath(1, {std::filesystem::path(), fallback.path()});
    std::filesystem::current_path(previous);
    EXPECT_EQ(resolved, fallback.path() / "makkelijk.sdb");
}

}  // namespace
