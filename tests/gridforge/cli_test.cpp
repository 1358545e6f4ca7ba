// The command line run in-process: output formats, exit statuses and error
// messages of every command.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/puzzle_text.h"
#include "engine/generator.h"
#include "gridforge.h"
#include "output/directory_lock.h"
#include "support/temp_directory.h"
#include "test_grids.h"

namespace gridforge {
namespace {

// The status starts at -1 and holds the command's own result only once runGridforge has returned.
struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs one command as the program would, with strings in place of the standard streams. The
// arguments start with the command, without a program name, and input is what the command reads as
// standard input.
CliResult gridforge(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    Console console{in, out, err, false};
    CliResult run;
    run.status = runGridforge(args, console);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Reads unformatted bytes, so blanks and line breaks are kept. A file that cannot be opened gives
// an empty vector, which fails a comparison with real contents.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// rate and solve print each puzzle back in formatGrid's form, with a dot for an empty cell,
// whichever way the input wrote it. Expected lines are therefore built through this, not from the
// raw input.
std::string dotted(std::string_view text) {
    return formatGrid(testing::gridOf(text));
}

TEST(RateCommand, FixedPuzzles) {
    std::string oneMissing(testing::kClassicSolution);
    // Index 40 is the middle cell. With one cell open, a single naked single, code 1, solves the
    // grid, so both the hardest code and the list of steps read 1.
    oneMissing[40] = '0';
    const std::string input = std::string(testing::kClassicSolution) + "\n" + oneMissing + "\n" +
                              std::string(81, '.') + "\n" + std::string(testing::kClashingGivens) +
                              "\n";
    const CliResult run = gridforge({"rate"}, input);
    // A stuck or invalid puzzle is a verdict, not a failure of the command, so the status stays
    // OK.
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.err, "");
    // Each line holds the puzzle, the verdict, the hardest code and the steps. Where no step was
    // taken these last two are 0 and a dash, as for the full grid, the empty one and the clashing
    // one.
    EXPECT_EQ(run.out, dotted(testing::kClassicSolution) + " solved 0 -\n" + dotted(oneMissing) +
                           " solved 1 1\n" + std::string(81, '.') + " stuck 0 -\n" +
                           dotted(testing::kClashingGivens) + " invalid 0 -\n");
}

TEST(RateCommand, StepsEndWithTheHardestAndRespectTheBound) {
    // The generator's record carries its own hardest technique, so rate is compared with a value
    // it did not compute in this run.
    const auto record = generatePuzzles({3, 1, 8, 1, false}).front();
    const std::string puzzle = formatGrid(record.givens);
    const CliResult full = gridforge({"rate", "-"}, puzzle + "\n");
    const std::string hardest = std::to_string(record.hardestTechnique);
    ASSERT_TRUE(full.out.starts_with(puzzle + " solved " + hardest + " ")) << full.out;
    // The separators make this a match of a whole code: ",1" alone would also be found in ",10".
    // The code may stand inside the list or at its end.
    EXPECT_TRUE(contains(full.out, "," + hardest + ",") ||
                contains(full.out, "," + hardest + "\n"));

    const CliResult bounded = gridforge({"rate", "--max-level", "medium"}, puzzle + "\n");
    ASSERT_TRUE(bounded.out.starts_with(puzzle + " stuck ")) << bounded.out;
    // Medium stops at code 5, hidden pair, so none of the codes 6 to 11 may appear among the
    // steps, and the puzzle ends stuck.
    for (const char* code : {",6", ",7", ",8", ",9", ",10", ",11"}) {
        EXPECT_FALSE(contains(bounded.out, code)) << bounded.out;
    }
}

TEST(RateCommand, MalformedLinesAreReportedAndTheRestRated) {
    const std::string good(testing::kClassicPuzzle);
    const std::string input =
        good + "\n" + good.substr(0, 80) + "\n\n" + "?" + good.substr(1) + "\n" + good + "\r\n";
    const CliResult run = gridforge({"rate"}, input);
    EXPECT_EQ(run.status, kExitProblem);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);
    EXPECT_TRUE(contains(run.err, "standard input:2: expected 81 cells, found 80 characters"));
    EXPECT_TRUE(contains(run.err, "standard input:4: unexpected '?' at column 1"));
    EXPECT_FALSE(contains(run.err, ":3:"));
}

// A line longer than any padded puzzle line is malformed as soon as it passes
// the limit; the line at the limit is still read, and so are the lines after.
TEST(RateCommand, ALineBeyondTheLimitIsMalformed) {
    const std::string good(testing::kClassicPuzzle);
    // 81 cells and 943 spaces make exactly 1024 characters, the longest line still read.
    const std::string padded = good + std::string(1024 - 81, ' ');
    const std::string input =
        padded + "\n" + std::string(100'000, '1') + "\n" + good + " \n" + std::string(2000, '.');
    // Both commands take puzzle lines under the same limit; only the command's name in the message
    // differs.
    for (const char* command : {"rate", "solve"}) {
        const CliResult run = gridforge({command}, input);
        EXPECT_EQ(run.status, kExitProblem);
        EXPECT_EQ(run.err, "gridforge " + std::string(command) +
                               ": standard input:2: the line is longer than 1024 characters\n"
                               "gridforge " +
                               command +
                               ": standard input:4: the line is longer than 1024 characters\n");
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
    }
}

TEST(RateCommand, ReadsAFileAndNamesOneItCannotRead) {
    TempDirectory dir;
    const auto path = dir.path() / "puzzles.txt";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the command opens it.
    std::ofstream(path) << testing::kClassicPuzzle << "\n";
    const CliResult run = gridforge({"rate", path.string()});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_TRUE(run.out.starts_with(dotted(testing::kClassicPuzzle) + " solved "));

    const CliResult missing = gridforge({"rate", (dir.path() / "absent.txt").string()});
    // An unreadable input counts as a problem met while running, not as a usage error.
    EXPECT_EQ(missing.status, kExitProblem);
    EXPECT_TRUE(contains(missing.err, "cannot read " + (dir.path() / "absent.txt").string()));
}

TEST(SolveCommand, UniqueMultipleAndNone) {
    const std::string input = std::string(testing::kClassicPuzzle) + "\n" +
                              std::string(testing::kTwoSolutions) + "\n" +
                              std::string(testing::kNoSolution) + "\n";
    const CliResult run = gridforge({"solve"}, input);
    EXPECT_EQ(run.status, kExitOk);
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, dotted(testing::kClassicPuzzle) + " unique " +
                        std::string(testing::kClassicSolution));
    std::getline(lines, line);
    // Only the start is compared for several solutions, so the test does not depend on what is
    // printed after the verdict.
    EXPECT_TRUE(line.starts_with(dotted(testing::kTwoSolutions) + " multiple ")) << line;
    std::getline(lines, line);
    // Without a solution a dash takes the place of the solved grid.
    EXPECT_EQ(line, dotted(testing::kNoSolution) + " none -");
}

TEST(GenerateCommand, AllLevelsPassCheckAndShow) {
    TempDirectory dir;
    // One run writes all four levels, each to its own file in the directory, and those files feed
    // the check and show commands below.
    const CliResult generated = gridforge(
        {"generate", "--all", "--count", "2", "--dir", dir.path().string(), "--seed", "3"});
    ASSERT_EQ(generated.status, kExitOk) << generated.err;
    EXPECT_TRUE(contains(generated.out, "moeilijk.sdb: 2 Hard puzzles"));
    // The seed was given, so it is not repeated; a run that chooses its own prints it, as a later
    // test shows.
    EXPECT_FALSE(contains(generated.out, "seed"));

    std::vector<std::string> checkArgs = {"check"};
    for (const char* name : {"makkelijk.sdb", "gemiddeld.sdb", "moeilijk.sdb", "expert.sdb"}) {
        checkArgs.push_back((dir.path() / name).string());
    }
    // All four files go into one call, so this also covers check with several files.
    const CliResult checked = gridforge(checkArgs);
    EXPECT_EQ(checked.status, kExitOk) << checked.out;
    for (const char* summary : {"2 Easy puzzles, all sound", "2 Medium puzzles, all sound",
                                "2 Hard puzzles, all sound", "2 Expert puzzles, all sound"}) {
        EXPECT_TRUE(contains(checked.out, summary)) << checked.out;
    }

    // Indexes start at 0, so 1 is the second and last of the two records.
    const CliResult shown = gridforge({"show", (dir.path() / "expert.sdb").string(), "1"});
    EXPECT_EQ(shown.status, kExitOk);
    EXPECT_TRUE(shown.out.starts_with("1 ")) << shown.out;
    // An Expert puzzle's hardest technique is one of these two. The line break ties the name to
    // the end of the line.
    EXPECT_TRUE(contains(shown.out, "XY-Wing\n") || contains(shown.out, "XYZ-Wing\n")) << shown.out;
}

TEST(GenerateCommand, SameSeedSameBytesForAnyJobs) {
    TempDirectory dir;
    const auto one = dir.path() / "one.sdb";
    const auto three = dir.path() / "three.sdb";
    // Only the number of jobs differs between the two runs. Dividing the work must affect neither
    // which puzzles are made nor their order in the file.
    for (const auto& [path, jobs] : {std::pair{one, "1"}, std::pair{three, "3"}}) {
        ASSERT_EQ(gridforge({"generate", "--level", "4", "--count", "3", "--out", path.string(),
                             "--seed", "12", "--jobs", jobs})
                      .status,
                  kExitOk);
    }
    EXPECT_EQ(bytesOf(one), bytesOf(three));
    // 16 bytes of header and three records of 164 bytes: 508 in all.
    EXPECT_EQ(bytesOf(one).size(), 16u + 3u * 164u);
}

TEST(GenerateCommand, PrintsTheSeedItChose) {
    TempDirectory dir;
    // No --seed here, so the command picks one and has to print it, or the run could not be
    // repeated.
    const CliResult run = gridforge({"generate", "--level", "easy", "--count", "1", "--out",
                                     (dir.path() / "easy.sdb").string()});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_TRUE(run.out.starts_with("seed ")) << run.out;
}

// While another run holds the directory, a second one refuses at once and
// writes nothing there.
TEST(GenerateCommand, RefusesADirectoryAnotherRunIsWriting) {
    TempDirectory dir;
    // Before the two colons only namespaces, types and templates are looked up, so the helper
    // function of the same name does not hide the namespace.
    const gridforge::DirectoryLock otherRun(dir.path());
    // Without the lock really held, the refusal below would prove nothing.
    ASSERT_EQ(otherRun.state(), gridforge::DirectoryLock::State::held);
    const CliResult run = gridforge(
        {"generate", "--all", "--count", "1", "--dir", dir.path().string(), "--seed", "1"});
    EXPECT_EQ(run.status, kExitProblem);
    EXPECT_TRUE(contains(run.err, dir.path().string() + ": another gridforge run is writing"))
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "makkelijk.sdb"));
}

// The files a killed run left are named, each with what it is and that it is
// removed; a user's file that merely looks alike stays.
TEST(GenerateCommand, SaysWhatAnInterruptedRunLeftAndRemovesIt) {
    TempDirectory dir;
    // The first two names carry the marks .gridforge-tmp. and .gridforge-old. after a library's
    // name. The third also starts with a dot and a library's name but has neither mark, so it
    // belongs to the user.
    const auto temporary = dir.write(".expert.sdb.gridforge-tmp.ab12cd", {1});
    const auto keptAside = dir.write(".makkelijk.sdb.gridforge-old.x9y8z7", {2});
    const auto users = dir.write(".expert.sdb.backup", {3});
    const CliResult run = gridforge(
        {"generate", "--all", "--count", "1", "--dir", dir.path().string(), "--seed", "1"});
    // Finding leftovers does not fail the run; they are only mentioned on the error stream.
    ASSERT_EQ(run.status, kExitOk) << run.err;
    EXPECT_TRUE(contains(run.err, "found " + temporary.string() +
                                      ", a temporary file of an interrupted run: removed\n"))
        << run.err;
    EXPECT_TRUE(contains(run.err, "found " + keptAside.string() +
                                      ", the old makkelijk.sdb kept aside by a run killed"))
        << run.err;
    EXPECT_FALSE(contains(run.err, users.string())) << run.err;
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_FALSE(std::filesystem::exists(keptAside));
    EXPECT_TRUE(std::filesystem::exists(users));
}

TEST(GenerateCommand, RefusesAnUnwritablePlaceBeforeGenerating) {
    TempDirectory dir;
    const auto notADirectory = dir.path() / "plain";
    std::ofstream(notADirectory) << "x";
    // The first target's folder does not exist, and the second's is an ordinary file. Both must be
    // refused with the folder named, since that is what is wrong in either case.
    for (const auto& target : {dir.path() / "absent" / "x.sdb", notADirectory / "x.sdb"}) {
        const CliResult run = gridforge(
            {"generate", "--level", "1", "--count", "1", "--out", target.string(), "--seed", "1"});
        EXPECT_EQ(run.status, kExitProblem);
        EXPECT_TRUE(contains(run.err, target.parent_path().string())) << run.err;
        // exists() also returns false, without throwing, when part of the path is an ordinary
        // file.
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

#ifndef _WIN32  // symbolic links need privileges there
// A link is replaced by the new file, never written through: one that names a
// device (as /dev/stdout does) or a file outside the directory is refused,
// with what it names, and left as it was; one to a library beside it is taken.
TEST(GenerateCommand, TakesOnlyALinkToAFileBesideIt) {
    TempDirectory dir;
    TempDirectory elsewhere;
    // The single bytes 7 and 8 mark the linked files, so a write through a link would show as
    // changed contents.
    const auto outside = elsewhere.write("kept.sdb", {7});
    const auto beside = dir.write("beside.sdb", {8});
    struct LinkCase {
        std::filesystem::path target;
        const char* refusal;  // empty: taken
    };
    const LinkCase cases[] = {
        {"/dev/null", "which is not a regular file"},
        {outside, "outside its directory"},
        {beside, ""},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.target);
        const auto link = dir.path() / "out.sdb";
        // Removes the link or the file that the case before left. On a link this deletes the link
        // itself and not its target, and in the first round, with nothing there, it simply returns
        // false.
        std::filesystem::remove(link);
        std::filesystem::create_symlink(c.target, link);
        const CliResult run = gridforge(
            {"generate", "--level", "1", "--count", "1", "--out", link.string(), "--seed", "1"});
        if (*c.refusal == '\0') {
            EXPECT_EQ(run.status, kExitOk) << run.err;
            // The new library took the link's place as a regular file, and the file it named still
            // holds its one byte.
            EXPECT_FALSE(std::filesystem::is_symlink(link));
            EXPECT_EQ(bytesOf(beside), std::vector<std::uint8_t>{8});
            continue;
        }
        EXPECT_EQ(run.status, kExitProblem);
        EXPECT_TRUE(contains(run.err, link.string() + ": is a symbolic link to " +
                                          c.target.string() + ", " + c.refusal))
            << run.err;
        // After a refusal the link is still a link, so the command did not replace it before
        // deciding.
        EXPECT_TRUE(std::filesystem::is_symlink(link));
    }
    EXPECT_EQ(bytesOf(outside), std::vector<std::uint8_t>{7});
}
#endif

// A bad command line and a fragment its message must contain, usually the offending value in
// quotes.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* errMentions;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const UsageCase& usage, std::ostream* out) {
    *out << usage.name;
}

class UsageErrors : public ::testing::TestWithParam<UsageCase> {};

// The problem goes to the error stream alone; standard output stays empty, so a usage error cannot
// be taken for results.
TEST_P(UsageErrors, ExitTwoNamingTheProblem) {
    const CliResult run = gridforge(GetParam().args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_TRUE(contains(run.err, GetParam().errMentions)) << run.err;
    EXPECT_EQ(run.out, "");
}

// The function at the end turns each case's name into its test name. GoogleTest accepts only
// letters, digits and underscores there and wants each name once, which a new case has to respect.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageErrors,
    ::testing::Values(
        UsageCase{"no_command", {}, "Usage:"},
        UsageCase{"unknown_command", {"make"}, "unknown command 'make'"},
        UsageCase{"unknown_option", {"generate", "--colour", "red"}, "unknown option '--colour'"},
        UsageCase{
            "bad_count", {"generate", "--level", "1", "--out", "x", "--count", "many"}, "'many'"},
        UsageCase{"no_count", {"generate", "--level", "1", "--out", "x"}, "--count N is required"},
        UsageCase{"bad_level", {"generate", "--level", "5", "--out", "x", "--count", "1"}, "'5'"},
        UsageCase{
            "level_and_all", {"generate", "--level", "1", "--all", "--count", "1"}, "choose one"},
        UsageCase{"bad_seed",
                  {"generate", "--all", "--dir", ".", "--count", "1", "--seed", "-4"},
                  "'-4'"},
        UsageCase{"bad_jobs", {"minimal", "--count", "1", "--jobs", "0"}, "'0'"},
        UsageCase{"bad_max_level", {"rate", "--max-level", "9"}, "'9'"},
        UsageCase{"two_inputs", {"solve", "a", "b"}, "one input at a time"},
        UsageCase{"check_nothing", {"check"}, "name at least one FILE"},
        UsageCase{"bad_index", {"show", "lib.sdb", "first"}, "'first' is not a record index"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Help, EveryCommandDocumentsItsUsageAndExitStatus) {
    for (const char* command : {"generate", "minimal", "rate", "solve", "check", "show"}) {
        const CliResult run = gridforge({command, "--help"});
        EXPECT_EQ(run.status, kExitOk) << command;
        EXPECT_TRUE(run.out.starts_with("Usage: gridforge " + std::string(command))) << command;
        EXPECT_TRUE(contains(run.out, "Exit status")) << command;
        std::istringstream lines(run.out);
        // Checks each line of the help separately, so the failure message can show the one that is
        // too wide. 79 characters still pass.
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(line.size(), 79u) << command << ": " << line;
        }
    }
    EXPECT_TRUE(contains(gridforge({"--help"}).out, "Exit status"));
}

// Standard output failing (a full disk, a closed pipe): every command exits
// 1 and says so, its help lists that status, and rate and solve stop reading
// at once instead of working through the rest of an input that may not end.
TEST(FailedOutput, EveryCommandExitsOneAsItsHelpSays) {
    TempDirectory dir;
    // check and show need a real library, or they would fail over the file before they had
    // anything to print. The same options go to both calls, so the encoded file agrees with its
    // puzzles.
    const auto library =
        dir.write("makkelijk.sdb",
                  encodeGenerated({1, 1, 3, 1, false}, generatePuzzles({1, 1, 3, 1, false})));
    std::string manyLines;
    // 5000 lines of 82 characters make 410,000 characters, far more than a command needs to read
    // before it notices the first failed write.
    for (int i = 0; i < 5000; ++i) manyLines += std::string(testing::kClassicPuzzle) + "\n";
    const std::vector<std::vector<std::string>> commands = {
        {"generate", "--level", "1", "--count", "1", "--seed", "1", "--out",
         (dir.path() / "out.sdb").string()},
        {"minimal", "--count", "1", "--seed", "1"},
        {"rate"},
        {"solve"},
        {"check", library.string()},
        {"show", library.string()},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args.front());
        // Each command gets its own streams, since one that has failed or been read from would
        // affect the next.
        std::istringstream in(manyLines);
        // A stream without a buffer is in the bad state from the start.
        std::ostream out(nullptr);  // every write fails
        std::ostringstream err;
        Console console{in, out, err, false};
        EXPECT_EQ(runGridforge(args, console), kExitProblem);
        EXPECT_TRUE(contains(err.str(), "cannot write to standard output")) << err.str();
        // The flag is set only when a read reaches the end, so it stays clear if rate and solve
        // stop early. The other commands do not take their input from here.
        EXPECT_FALSE(in.eof()) << "read on after the output failed";
        const std::string help = gridforge({args.front(), "--help"}).out;
        // Cuts off everything before the exit statuses, so that a "1 " elsewhere in the help
        // cannot satisfy the check. If the heading were absent, substr would throw and the test
        // would fail.
        const std::string statuses = help.substr(help.find("Exit status"));
        EXPECT_TRUE(contains(statuses, "1 ") && contains(statuses, "standard output")) << statuses;
    }
}

// rate's help names every code it prints, filled to the help's width with no
// code parted from its name, descriptive names lower-case inside the sentence.
TEST(Help, RateNamesEveryTechniqueCode) {
    const std::string help = gridforge({"rate", "--help"}).out;
    // The line breaks are part of the expected text. A name may be split, as "naked pair" is, but
    // the number 4 stays on the line where its name begins.
    EXPECT_TRUE(contains(help,
                         "\nCodes: 1 naked single, 2 hidden single, 3 pointing / box-line, 4 naked "
                         "pair,\n5 hidden pair, 6 naked triple, 7 hidden triple, 8 X-Wing, 9 "
                         "Swordfish,\n10 XY-Wing, 11 XYZ-Wing.\n\nOptions:\n"))
        << help;
}

// The help line of an option and the usage error for a bad value show the same range.
TEST(Help, OptionRangesMatchTheirErrors) {
    struct RangeCase {
        std::vector<std::string> args;  // the command first, the bad option last
        const char* helpRange;
        const char* errorRange;
    };
    // Each value lies just outside its range: 257 is one above the limit of 256, and 0 is one
    // below the lowest count and level.
    const RangeCase cases[] = {
        {{"minimal", "--count", "1", "--jobs", "257"}, "1..256", "from 1 to 256"},
        {{"generate", "--all", "--dir", ".", "--count", "0"}, "1..1000000", "from 1 to 1000000"},
        {{"rate", "--max-level", "0"},
         "1..4 or easy, medium, hard, expert",
         "1..4 or easy, medium, hard, expert"},
    };
    for (const RangeCase& c : cases) {
        // The bad value is last, so its option is the argument before it: in "rate --max-level 0"
        // that is index 1 of 3.
        const std::string& option = c.args[c.args.size() - 2];
        // The option's entry, its wrapped lines joined by single spaces.
        const std::string help = gridforge({c.args.front(), "--help"}).out;
        // The line break and two spaces find the option's own entry, not a mention of it in the
        // usage line.
        const auto start = help.find("\n  " + option + " ");
        ASSERT_NE(start, std::string::npos) << option;
        // The entry ends where the next option begins. The search starts one character further on,
        // or it would find this entry again; for the last option the rest of the help is taken.
        std::istringstream words(help.substr(start, help.find("\n  --", start + 1) - start));
        std::string entry;
        // Reading word by word drops line breaks and indentation, so a range that wraps in the
        // help is still found as one phrase.
        for (std::string word; words >> word;) entry += word + " ";
        EXPECT_TRUE(contains(entry, c.helpRange)) << entry;
        const CliResult run = gridforge(c.args);
        EXPECT_EQ(run.status, kExitUsage) << option;
        EXPECT_TRUE(contains(run.err, option + " needs")) << run.err;
        EXPECT_TRUE(contains(run.err, c.errorRange)) << run.err;
    }
}

TEST(ShowCommand, NamesRecordsItDoesNotHaveAndFilesItCannotRead) {
    TempDirectory dir;
    const auto path = dir.path() / "easy.sdb";
    ASSERT_EQ(gridforge({"generate", "--level", "1", "--count", "2", "--out", path.string(),
                         "--seed", "4"})
                  .status,
              kExitOk);
    // The file has records 0 and 1. Index 0 is shown and 2 is reported: a missing record makes the
    // status a problem but does not hold back the others.
    const CliResult run = gridforge({"show", path.string(), "0", "2"});
    EXPECT_EQ(run.status, kExitProblem);
    EXPECT_TRUE(run.out.starts_with("0 ")) << run.out;
    EXPECT_TRUE(contains(run.err, "no record 2 (the file holds 2)")) << run.err;

    const CliResult all = gridforge({"show", path.string(), "--solution"});
    EXPECT_EQ(all.status, kExitOk);
    // Without indexes all records are shown, and the solution does not add a line of its own.
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 2);

    const CliResult unreadable = gridforge({"show", (dir.path() / "absent.sdb").string()});
    EXPECT_EQ(unreadable.status, kExitProblem);
    EXPECT_TRUE(contains(unreadable.err, "absent.sdb"));
}

TEST(CheckCommand, ExitsWithProblemsForADamagedFile) {
    TempDirectory dir;
    // The 16 bytes of a header that announces one record, with nothing after it. check therefore
    // names the missing range as 0..0, a first and last index that are the same.
    const auto path =
        dir.write("broken.sdb", {'S', 'D', 'K', 'U', 1, 3, 164, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    const CliResult run = gridforge({"check", path.string()});
    EXPECT_EQ(run.status, kExitProblem);
    // What check finds in a file is its result, so it is read from standard output here, not from
    // the error stream.
    EXPECT_TRUE(contains(run.out, "records 0..0 are missing")) << run.out;
}

TEST(MinimalCommand, PrintsTheWantedNumberOfPuzzleLines) {
    const CliResult run = gridforge({"minimal", "--count", "3", "--seed", "6", "--jobs", "2"});
    EXPECT_EQ(run.status, kExitOk);
    std::istringstream lines(run.out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        // Every line must parse as a bare puzzle, so any heading or extra word would fail here. A
        // blank line would fail too, as its kind is Blank.
        EXPECT_EQ(parsePuzzleLine(line).kind, ParsedLine::Kind::Puzzle) << line;
        ++count;
    }
    EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace gridforge
