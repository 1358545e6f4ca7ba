// Replacing library files without leaving partial or temporary ones, alone or
// as a set, and clearing what an interrupted run left.
#include "output/file_set_writer.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "library/library_reader.h"
#include "library/platform_file.h"
#include "output/interrupt_cleanup.h"
#include "output/leftovers.h"
#include "support/temp_directory.h"

namespace {

std::vector<std::uint8_t> contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string writeOne(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const gridforge::FileToWrite file{path, bytes};
    return gridforge::writeFilesTogether(std::span(&file, 1));
}

// In a folder whose name no narrow (ANSI) file call can spell on Windows.
TEST(WriteFilesTogether, CreatesAndReplacesAFileAndLeavesNothingElse) {
    TempDirectory dir;
    const auto folder = dir.path() / std::filesystem::path(u8"Puzzels – é Σ 数独");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const auto path = folder / "lib.sdb";
    ASSERT_EQ(writeOne(path, std::vector<std::uint8_t>{1, 2, 3}), "");
    const std::vector<std::uint8_t> bytes = {9, 8, 7, 6};
    const auto result = writeOne(path, bytes);
    ASSERT_EQ(result, "");

    EXPECT_EQ(contentOf(path), bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
#ifndef _WIN32  // Windows files carry no Unix mode bits
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0644));
#endif
}

TEST(WriteFilesTogether, ReportsAnUnwritableDirectoryByPath) {
    TempDirectory dir;
    const auto missing = dir.path() / "no-such-directory" / "lib.sdb";
    const auto result = writeOne(missing, std::vector<std::uint8_t>{1});
    EXPECT_NE(result.find(missing.string()), std::string::npos) << result;
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// What an interrupted run left is named; its temporary files of new content
// are removed, an old file it kept aside stays until this run's files are in
// place.  A user's own files that merely look alike and other targets'
// temporary files stay.
TEST(ClearLeftovers, RemovesOnlyTemporaryFilesOfItsOwnTargets) {
    TempDirectory dir;
    struct Leftover {
        const char* name;
        bool named;
        bool removed;
    };
    const Leftover leftovers[] = {
        {".out.sdb.gridforge-tmp.ab12cd", true, true},
        {".out.sdb.gridforge-tmp.x9y8z7", true, true},
        {".out.sdb.gridforge-old.ab12cd", true, false},
        {".out.sdb.gridforge-bak.ab12cd", false, false},
        {".other.sdb.gridforge-tmp.ab12cd", false, false},
        {".out.sdb.gridforge-tmp.ab12cde", false, false},
        {".out.sdb.gridforge-tmp.ab-2cd", false, false},
        {".out.sdb.backup", false, false},
        {".out.sdb.Ab12Cd", false, false},
    };
    for (const Leftover& leftover : leftovers) dir.write(leftover.name, {1});
    std::ostringstream report;
    const auto keptAside = gridforge::clearLeftovers(std::vector{dir.path() / "out.sdb"}, report);
    for (const Leftover& leftover : leftovers) {
        EXPECT_NE(std::filesystem::exists(dir.path() / leftover.name), leftover.removed)
            << leftover.name;
        EXPECT_EQ(report.str().find(leftover.name) != std::string::npos, leftover.named)
            << leftover.name;
    }
    EXPECT_NE(report.str().find(".out.sdb.gridforge-old.ab12cd, the old out.sdb kept aside by a "
                                "run killed while replacing files (the files there may be of two "
                                "runs until this one is done): kept until this run's files are "
                                "in place\n"),
              std::string::npos)
        << report.str();

    // A file kept aside after the look, as this run's own would be, is no
    // killed run's: it is neither named as such nor removed.
    dir.write(".out.sdb.gridforge-old.cd34ef", {1});
    std::ostringstream afterwards;
    gridforge::removeKeptAside(keptAside, afterwards);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ".out.sdb.gridforge-old.ab12cd"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / ".out.sdb.gridforge-old.cd34ef"));
    EXPECT_EQ(afterwards.str(), (dir.path() / ".out.sdb.gridforge-old.ab12cd").string() +
                                    ", the old out.sdb kept aside by a killed run: removed\n");
}

#ifndef _WIN32  // Windows limits a whole path to 260 characters, far less than this
// A name as long as a file name may be (255 bytes) is written; its temporary
// file carries a shortened name, and a leftover one of those is found again.
TEST(WriteFilesTogether, WritesAFileWithTheLongestName) {
    TempDirectory dir;
    const std::string name = std::string(251, 'n') + ".sdb";
    dir.write("." + name.substr(0, 233) + ".gridforge-tmp.abc123", {1});
    std::ostringstream report;
    gridforge::clearLeftovers(std::vector{dir.path() / name}, report);
    const auto result = writeOne(dir.path() / name, std::vector<std::uint8_t>{5});
    ASSERT_EQ(result, "");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / name));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}
#endif

TEST(WriteFilesTogether, ReplacesNoneWhenOneCannotBeWritten) {
    TempDirectory dir;
    const auto first = dir.write("makkelijk.sdb", {1, 2, 3});
    const std::vector<std::uint8_t> bytes = {9, 8, 7, 6};
    const std::vector<gridforge::FileToWrite> files = {{first, bytes},
                                                       {dir.path() / "gemiddeld.sdb", bytes},
                                                       {dir.path() / "gone" / "x.sdb", bytes}};
    const auto result = gridforge::writeFilesTogether(files);
    EXPECT_NE(result.find("gone"), std::string::npos) << result;

    std::ifstream in(first, std::ios::binary);
    const std::vector<std::uint8_t> read((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(read, (std::vector<std::uint8_t>{1, 2, 3}));
    // Neither the second file nor any temporary file is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A rename that fails part-way through a set puts back every file already
// replaced, removes every temporary file still waiting, and says where each
// file stands.
TEST(WriteFilesTogether, AFailedRenamePutsTheOldSetBack) {
    TempDirectory dir;
    const auto easy = dir.write("makkelijk.sdb", {1, 2, 3});
    const auto expert = dir.write("expert.sdb", {4});
    const auto blocking = dir.path() / "moeilijk.sdb";  // a directory: no file replaces it
    std::filesystem::create_directory(blocking);
    dir.write("moeilijk.sdb/inside", {5});
    const std::vector<std::uint8_t> bytes = {9, 8, 7, 6};
    const std::vector<gridforge::FileToWrite> files = {
        {easy, bytes}, {dir.path() / "gemiddeld.sdb", bytes}, {blocking, bytes}, {expert, bytes}};

    const auto result = gridforge::writeFilesTogether(files);
    for (const char* part :
         {"moeilijk.sdb: cannot replace: ", "\n  makkelijk.sdb: the old file is back",
          "\n  gemiddeld.sdb: the new file is removed again", "\n  moeilijk.sdb: unchanged",
          "\n  expert.sdb: unchanged"}) {
        EXPECT_NE(result.find(part), std::string::npos) << part << " in " << result;
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"expert.sdb", "makkelijk.sdb", "moeilijk.sdb"}));
    EXPECT_EQ(contentOf(easy), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(contentOf(expert), (std::vector<std::uint8_t>{4}));
}

#ifdef _WIN32  // only Windows lets a program hold a file so that it cannot be replaced
// A library another program holds open, as the game does while it deals,
// cannot be replaced: the set stays as it was, and nothing is left beside it
// for a later run to mistake for the leftover of a killed one.
TEST(WriteFilesTogether, LeavesNothingBesideAFileAnotherProgramHoldsOpen) {
    TempDirectory dir;
    const auto easy = dir.write("makkelijk.sdb", {1});
    const auto medium = dir.write("gemiddeld.sdb", {2});
    const library::LibraryFile held(library::openForReading(medium));
    ASSERT_NE(held, nullptr);
    const std::vector<std::uint8_t> bytes = {9};
    const std::vector<gridforge::FileToWrite> files = {{easy, bytes}, {medium, bytes}};
    const std::string result = gridforge::writeFilesTogether(files);
    for (const char* part :
         {"gemiddeld.sdb: cannot replace: ", "\n  makkelijk.sdb: the old file is back",
          "\n  gemiddeld.sdb: unchanged"}) {
        EXPECT_NE(result.find(part), std::string::npos) << part << " in " << result;
    }
    EXPECT_EQ(contentOf(easy), std::vector<std::uint8_t>{1});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}
#endif

#ifndef _WIN32  // Windows files carry no owner the writer keeps
// Run as root, a replaced file keeps its owner, group and mode: a user's
// library regenerated by root stays theirs, and readable to them.
TEST(WriteFilesTogether, AsRootKeepsTheOwnerOfAReplacedFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    constexpr uid_t kOther = 65534;  // nobody
    TempDirectory dir;
    const auto path = dir.write("lib.sdb", {1});
    ASSERT_EQ(::chown(path.c_str(), kOther, kOther), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_EQ(writeOne(path, std::vector<std::uint8_t>{2}), "");
    struct stat replaced {};
    ASSERT_EQ(::stat(path.c_str(), &replaced), 0);
    EXPECT_EQ(replaced.st_uid, kOther);
    EXPECT_EQ(replaced.st_gid, kOther);
    EXPECT_EQ(replaced.st_mode & 0777, 0600u);
    EXPECT_EQ(contentOf(path), std::vector<std::uint8_t>{2});
}
#endif

#ifndef _WIN32  // POSIX signals
// The signal an interrupted rename step raises, as a Ctrl+C or a kill at the
// moment gemiddeld.sdb has just been replaced would.
int gInterruptToRaise = 0;

int replaceThenInterrupt(const std::filesystem::path& from, const std::filesystem::path& to) {
    const int result = gridforge::replaceFile(from, to);
    if (to.filename() == "gemiddeld.sdb") ::raise(gInterruptToRaise);
    return result;
}

extern "C" void ignoreSignal(int) {}

// An interrupt between two renames, by any signal that ends a program (Ctrl+C,
// kill, Ctrl+\, a closed terminal or pipe, a user signal), puts back the
// files already replaced, says where each file stands, and is left waiting
// for the caller, who ends the program with it once the message is out.
TEST(WriteFilesTogether, AnInterruptDuringTheRenamesPutsTheOldSetBack) {
    for (const int interrupt : {SIGTERM, SIGINT, SIGQUIT, SIGHUP, SIGPIPE, SIGUSR1, SIGALRM}) {
        SCOPED_TRACE(interrupt);
        // Caught (and then taken back unhandled), so that a test runner that
        // ignores the signal does not discard it.
        struct sigaction catching {};
        struct sigaction previous {};
        catching.sa_handler = ignoreSignal;
        ::sigaction(interrupt, &catching, &previous);

        TempDirectory dir;
        const auto easy = dir.write("makkelijk.sdb", {1});
        const auto medium = dir.write("gemiddeld.sdb", {2});
        const auto hard = dir.write("moeilijk.sdb", {3});
        const std::vector<std::uint8_t> bytes = {9, 9};
        const std::vector<gridforge::FileToWrite> files = {
            {easy, bytes}, {medium, bytes}, {hard, bytes}, {dir.path() / "expert.sdb", bytes}};
        gInterruptToRaise = interrupt;
        std::string result;
        bool stillWaiting = false;
        gridforge::whileInterruptsHeld([&] {
            result = gridforge::writeFilesTogether(files, replaceThenInterrupt);
            stillWaiting = gridforge::interruptWaiting();
            sigset_t waiting;
            sigemptyset(&waiting);
            sigaddset(&waiting, interrupt);
            const timespec noWait{};
            ::sigtimedwait(&waiting, nullptr, &noWait);
        });
        ::sigaction(interrupt, &previous, nullptr);

        EXPECT_TRUE(stillWaiting);
        for (const char* part :
             {"moeilijk.sdb: not replaced: interrupted", "\n  makkelijk.sdb: the old file is back",
              "\n  gemiddeld.sdb: the old file is back", "\n  moeilijk.sdb: unchanged",
              "\n  expert.sdb: unchanged"}) {
            EXPECT_NE(result.find(part), std::string::npos) << part << " in " << result;
        }
        EXPECT_EQ(contentOf(easy), std::vector<std::uint8_t>{1});
        EXPECT_EQ(contentOf(medium), std::vector<std::uint8_t>{2});
        EXPECT_EQ(contentOf(hard), std::vector<std::uint8_t>{3});
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
    }
}
#endif

}  // namespace
