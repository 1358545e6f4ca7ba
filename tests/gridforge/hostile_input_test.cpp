// gridforge under hostile files and surroundings: output that cannot be
// written, libraries whose header claims more than the file holds, files that
// are not regular files.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>
#include <streambuf>

#include "check/library_check.h"
#include "gridforge.h"
#include "library/library_encoder.h"
#ifndef _WIN32
#include "support/fifo.h"
#endif
#include "support/puzzle_fixture.h"
#include "support/temp_directory.h"
#include "test_grids.h"

namespace gridforge {
namespace {

// A stream buffer that refuses every byte, as a full disk does.
class FullDevice : public std::streambuf {
  protected:
    // Returning end-of-file makes the stream set its error state. Single characters arrive here
    // because the buffer has no space of its own, while strings go through xsputn, so both have to
    // refuse.
    int overflow(int) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The caller supplies the output stream, which may be one that fails, so the out field of the
// result stays empty here. Errors go to a string stream of their own and can still be read when
// standard output is broken.
CliRun gridforgeInto(std::ostream& out, std::vector<std::string> args,
                     const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream err;
    Console console{in, out, err, false};
    CliRun run;
    run.status = runGridforge(args, console);
    run.err = err.str();
    return run;
}

CliRun gridforge(std::vector<std::string> args, const std::string& input = "") {
    std::ostringstream out;
    CliRun run = gridforgeInto(out, std::move(args), input);
    // The text is taken out after the run, when the command has written all of it.
    run.out = out.str();
    return run;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::filesystem::path writeLibrary(const TempDirectory& dir, const std::string& name, int count) {
    // All the records are copies of one puzzle, so in a library of more than one the later records
    // are repeats. That suits tests that look at printing and not at the contents.
    const std::vector<library::PuzzleRecord> records(static_cast<std::size_t>(count),
                                                     fixture::record(27, 1));
    return dir.write(name, library::encodeLibrary(1, records));
}

TEST(OutputErrors, EveryCommandThatPrintsFailsWhenStandardOutputRefuses) {
    TempDirectory dir;
    const std::string library = writeLibrary(dir, "makkelijk.sdb", 3).string();
    const std::string puzzle = std::string(testing::kClassicPuzzle) + "\n";
    // Each case pairs the arguments with the text for standard input, which is empty for commands
    // that take a file or make their own puzzle.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"show", library}, ""},  {{"show", library, "1"}, ""},
        {{"check", library}, ""}, {{"solve"}, puzzle},
        {{"rate"}, puzzle},       {{"minimal", "--count", "1", "--seed", "3"}, ""},
        {{"--help"}, ""},
    };
    for (const auto& [args, input] : cases) {
        // A stream stays in its error state once a write has failed, so each command gets a new
        // device and stream.
        FullDevice device;
        std::ostream out(&device);
        const CliRun run = gridforgeInto(out, args, input);
        EXPECT_EQ(run.status, kExitProblem) << args.front();
        // The status alone could come from some other problem; the message ties the failure to
        // standard output.
        EXPECT_TRUE(contains(run.err, "standard output")) << args.front() << ": " << run.err;
    }
}

// A sparse file: its apparent size claims records that take no disk space and
// read as zeros.
std::filesystem::path sparseLibrary(const TempDirectory& dir, std::int32_t count) {
    auto path = dir.write("sparse.sdb", library::encodeLibraryHeader({1, count, 0}));
    // The size is worked out in 64 bits, because a large count times the record size would not fit
    // in 32. Growing the file fills the new part with zeros, so the header's count matches the
    // size of the file.
    std::filesystem::resize_file(path,
                                 library::kHeaderSize + std::int64_t{count} * library::kRecordSize);
    return path;
}

TEST(CheckLibrary, StreamsASparseFileKeepingOnlyTheFirstProblems) {
    TempDirectory dir;
    constexpr std::int32_t kCount = 200'000;  // 32 MB that take no room on disk
    const LibraryCheck check = checkLibrary(sparseLibrary(dir, kCount));
    EXPECT_EQ(check.recordsRead, kCount);
    // Record 0 has 81 solution bytes that are no digit; every other record
    // repeats it and is not checked again.
    EXPECT_EQ(check.problemCount, 81 + (kCount - 1));
    // All 200,080 problems are counted, but the list stops growing at its limit, which keeps
    // memory bounded however damaged the file is.
    EXPECT_EQ(check.problems.size(), kProblemsKept);
}

TEST(CheckLibrary, AHeaderClaimingMoreRecordsThanThereAreIsReportedOnce) {
    TempDirectory dir;
    auto bytes = library::encodeLibraryHeader({1, INT32_MAX, 0});
    const auto record = library::encodeLibrary(1, std::vector{fixture::record(27, 1)});
    // The record is cut out of a complete one-record library by skipping that library's header.
    // The result is a header claiming 2147483647 records followed by a single one.
    bytes.insert(bytes.end(), record.begin() + library::kHeaderSize, record.end());
    const LibraryCheck check = checkLibrary(dir.write("claims.sdb", bytes));
    EXPECT_EQ(check.recordsRead, 1);
    ASSERT_FALSE(check.problems.empty());
    // The missing range runs from the number of records read, 1, to the claimed count less one,
    // 2147483646. It is one message for the whole range and comes last, after any findings about
    // the records themselves.
    EXPECT_EQ(check.problems.back(),
              "records 1..2147483646 are missing: the header claims 2147483647 records, the "
              "file holds 1");
}

TEST(CheckLibrary, ARepeatedRecordIsReportedAsARepeatOnly) {
    TempDirectory dir;
    const std::vector<library::PuzzleRecord> records = {fixture::record(27, 1),
                                                        fixture::record(27, 1)};
    const LibraryCheck check =
        checkLibrary(dir.write("twice.sdb", library::encodeLibrary(1, records)));
    std::vector<std::string> second;
    for (const std::string& problem : check.problems) {
        // The colon belongs to the prefix: it keeps out messages about a range of records or about
        // an index that merely begins with 1.
        if (problem.starts_with("record 1:")) second.push_back(problem);
    }
    // The list must match exactly, so a repeat may not also carry findings of its own.
    EXPECT_EQ(second, std::vector<std::string>{"record 1: repeats record 0"});
}

TEST(CheckCommand, WarnsWhenTheNameIsAnotherLevelsLibrary) {
    TempDirectory dir;
    const auto path =
        dir.write("makkelijk.sdb", library::encodeLibrary(4, std::vector{fixture::record(27, 1)}));
    const CliRun run = gridforge({"check", path.string()});
    EXPECT_TRUE(contains(run.out,
                         "warning: the header says level 4, but the game deals the puzzles "
                         "of makkelijk.sdb as level 1"))
        << run.out;
    const auto named =
        dir.write("expert.sdb", library::encodeLibrary(4, std::vector{fixture::record(27, 1)}));
    // When name and header agree on level 4, the word must not appear in the output at all.
    EXPECT_FALSE(contains(gridforge({"check", named.string()}).out, "warning")) << named;
}

TEST(ShowCommand, StopsWhereTheRecordsEndAndSaysTheHeaderClaimsMore) {
    TempDirectory dir;
    auto bytes = library::encodeLibraryHeader({1, INT32_MAX, 0});
    const auto record = library::encodeLibrary(1, std::vector{fixture::record(27, 1)});
    bytes.insert(bytes.end(), record.begin() + library::kHeaderSize, record.end());
    const auto path = dir.write("claims.sdb", bytes);  // 180 bytes
    const CliRun run = gridforge({"show", path.string()});
    EXPECT_EQ(run.status, kExitProblem);
    // One line means one record printed: the loop ends with the data and does not run on to the
    // header's count.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    EXPECT_TRUE(run.out.starts_with("0 ")) << run.out;
    EXPECT_TRUE(
        contains(run.err, "the header claims 2147483647 records, but the file holds only 1"))
        << run.err;
    // An index beyond the records is measured against what the file holds, as
    // check counts it, not against the header's claim.
    const CliRun beyond = gridforge({"show", path.string(), "9999"});
    EXPECT_EQ(beyond.status, kExitProblem);
    EXPECT_EQ(beyond.err,
              "gridforge show: " + path.string() + ": no record 9999 (the file holds 1)\n");
}

// A byte that no character of a printed grid can stand for is reported with
// the record's index, and the record is not printed.
TEST(ShowCommand, ReportsARecordWhoseBytesAreNoDigits) {
    TempDirectory dir;
    std::vector<library::PuzzleRecord> records(3, fixture::record(27, 1));
    // Cells count from 0 along the rows: givens 0 and 80 are r1c1 and r9c9, and solution cell 4 is
    // r1c5. Record 0 stays sound, record 1 is bad in its givens and record 2 only in its solution.
    records[1].givens[0] = 254;
    records[1].givens[80] = 10;
    records[2].solution[4] = 255;
    const auto path = dir.write("bad.sdb", library::encodeLibrary(1, records)).string();
    struct ShowCase {
        std::vector<std::string> args;
        int status;
        std::vector<std::string> indexesShown;
        std::string err;
    };
    const std::string prefix = "gridforge show: " + path + ": ";
    // The first case prints record 2 although its solution is bad, because without --solution only
    // the givens are shown. The second asks for the solution and prints nothing. The third names
    // records 2 and 0, which come out in the order asked, with no word about record 1, which was
    // not requested.
    const ShowCase cases[] = {
        {{"show", path},
         kExitProblem,
         {"0", "2"},
         prefix + "record 1: given at r1c1 is 254, not a digit\n" + prefix +
             "record 1: given at r9c9 is 10, not a digit\n"},
        {{"show", path, "2", "--solution"},
         kExitProblem,
         {},
         prefix + "record 2: solution at r1c5 is 255, not a digit 1-9\n"},
        {{"show", path, "2", "0"}, kExitOk, {"2", "0"}, ""},
    };
    for (const ShowCase& c : cases) {
        const CliRun run = gridforge(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back();
        EXPECT_EQ(run.err, c.err);
        std::vector<std::string> shown;
        std::istringstream lines(run.out);
        // The first character is the whole index here, since the indexes are below 10.
        for (std::string line; std::getline(lines, line);) shown.push_back(line.substr(0, 1));
        EXPECT_EQ(shown, c.indexesShown) << run.out;
    }
}

// Every output is looked at before generating.  Without --seed, generate
// prints the seed it chose as it starts, so an empty standard output shows
// that the refusal came first.
TEST(GenerateCommand, RefusesAnUnusableOutputBeforeGenerating) {
    TempDirectory dir;
    const std::string directory = dir.path().string();
    const std::vector<std::vector<std::string>> cases = {
        {"--level", "1", "--out", directory},
        {"--level", "1", "--out", directory + "/"},
        {"--level", "1", "--out="},
        {"--level", "1", "--out", directory + "/.gridforge.lock"},
        {"--all", "--dir", directory},  // moeilijk.sdb is a directory
    };
    // The directory has to exist before the loop runs. It spoils just one of the files that --all
    // would write, which is enough to refuse the whole set.
    std::filesystem::create_directory(dir.path() / "moeilijk.sdb");
    for (const auto& outputs : cases) {
        std::vector<std::string> args = {"generate", "--count", "3"};
        args.insert(args.end(), outputs.begin(), outputs.end());
        const CliRun run = gridforge(args);
        EXPECT_EQ(run.status, kExitProblem) << outputs.back() << ": " << run.err;
        EXPECT_EQ(run.out, "") << outputs.back();
    }
    // Nothing was written, not even the levels whose files could have been.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "makkelijk.sdb"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "gemiddeld.sdb"));
}

#ifndef _WIN32  // Windows has no FIFOs in the file system
TEST(CheckCommand, RefusesAFifoWithoutWaitingForAWriter) {
    TempDirectory dir;
    const GuardedFifo fifo(dir.path() / "makkelijk.sdb");
    const CliRun run = gridforge({"check", fifo.path().string()});
    // Opening a FIFO for reading normally waits until a writer opens it, so the check has to find
    // out what the path is without such an open.
    EXPECT_FALSE(fifo.blockedAReader());
    EXPECT_EQ(run.status, kExitProblem);
    EXPECT_TRUE(contains(run.out, "not a regular file")) << run.out;
}

TEST(GenerateCommand, LeavesAFifoGivenAsTheOutputAlone) {
    TempDirectory dir;
    const auto fifo = dir.path() / "out.sdb";
    // If the FIFO could not be made, the path would be free and generate would have no reason to
    // refuse, so the test stops here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const CliRun run = gridforge({"generate", "--level", "1", "--count", "3", "--out", fifo});
    EXPECT_EQ(run.status, kExitProblem);
    EXPECT_TRUE(contains(run.err, "is not a regular file")) << run.err;
    // The path must still be a FIFO afterwards, which rules out that a finished file was renamed
    // over it.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}
#endif

}  // namespace
}  // namespace gridforge
