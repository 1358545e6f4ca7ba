// gridforge under hostile files and surroundings: output that cannot be
// written, libraries whose header claims more than the file holds, files that
// are not regular files.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "cli.h"
#include "library/library_writer.h"
#include "support/fifo.h"
#include "support/puzzle_fixture.h"
#include "support/temp_directory.h"
#include "test_grids.h"

namespace gridforge {
namespace {

// A stream buffer that refuses every byte, as a full disk does.
class FullDevice : public std::streambuf {
  protected:
    int overflow(int) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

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

[[maybe_unused]] CliRun gridforge(std::vector<std::string> args, const std::string& input = "") {
    std::ostringstream out;
    CliRun run = gridforgeInto(out, std::move(args), input);
    run.out = out.str();
    return run;
}

[[maybe_unused]] bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::filesystem::path writeLibrary(const TempDirectory& dir, const std::string& name, int count) {
    const std::vector<library::PuzzleRecord> records(static_cast<std::size_t>(count),
                                                     fixture::record(27, 1));
    return dir.write(name, library::encodeLibrary(1, records));
}

TEST(OutputErrors, EveryCommandThatPrintsFailsWhenStandardOutputRefuses) {
    TempDirectory dir;
    const std::string library = writeLibrary(dir, "makkelijk.sdb", 3).string();
    const std::string puzzle = std::string(testing::kClassicPuzzle) + "\n";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"show", library}, ""},  {{"show", library, "1"}, ""},
        {{"check", library}, ""}, {{"solve"}, puzzle},
        {{"rate"}, puzzle},       {{"minimal", "--count", "1", "--seed", "3"}, ""},
        {{"--help"}, ""},
    };
    for (const auto& [args, input] : cases) {
        FullDevice device;
        std::ostream out(&device);
        const CliRun run = gridforgeInto(out, args, input);
        EXPECT_EQ(run.status, kExitProblem) << args.front();
        EXPECT_TRUE(contains(run.err, "standard output")) << args.front() << ": " << run.err;
    }
}

TEST(CheckCommand, RefusesAFifoWithoutWaitingForAWriter) {
    TempDirectory dir;
    const GuardedFifo fifo(dir.path() / "makkelijk.sdb");
    const CliRun run = gridforge({"check", fifo.path().string()});
    EXPECT_FALSE(fifo.blockedAReader());
    EXPECT_EQ(run.status, kExitProblem);
    EXPECT_TRUE(contains(run.out, "not a regular file")) << run.out;
}

}  // namespace
}  // namespace gridforge
