// The file operations that differ between Linux and Windows: a folder name
// outside any narrow code page, and the running program's own path.
#include "library/platform_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "library/library_encoder.h"
#include "library/library_reader.h"
#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

// Letters of three scripts: a narrow (ANSI) file call cannot name this folder on Windows.
const fs::path kForeignFolder = u8"Puzzels – é Σ 数独";

TEST(PlatformFile, FindAndReadALibraryInAForeignFolder) {
    TempDirectory dir;
    const fs::path folder = dir.path() / kForeignFolder;
    ASSERT_TRUE(fs::create_directory(folder));
    const fs::path file = folder / "makkelijk.sdb";
    std::vector<library::PuzzleRecord> records(3);
    records[2].givenCount = 17;

    const auto bytes = library::encodeLibrary(1, records);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));

    EXPECT_EQ(library::resolvePuzzlePath(1, {folder, dir.path() / "fallback"}), file);
    const auto opened = library::openPuzzleLibrary(file);
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(library::puzzleCount(opened.get()), 3);
    library::PuzzleRecord read;
    ASSERT_TRUE(library::readPuzzleRecord(opened.get(), 2, read));
    EXPECT_EQ(read, records[2]);
}

TEST(PlatformFile, NamesTheRunningProgram) {
    const fs::path program = library::runningProgramPath();
    EXPECT_TRUE(fs::is_regular_file(program)) << program;
    EXPECT_EQ(program.stem(), "library_tests");
}

#ifdef SUDOKU_LOCATIONS_PROBE
// The game's own locations follow its folder when that is renamed while it
// runs: the probe, a copy of which runs from a fresh folder, takes them once
// at start as the game does, resolves, renames its folder and resolves again.
TEST(PlatformFile, TheProgramsFolderIsLookedUpAnewAtEveryDeal) {
    TempDirectory dir;
    const fs::path before = dir.path() / "before";
    const fs::path after = dir.path() / "after";
    fs::create_directory(before);
    fs::copy_file(SUDOKU_LOCATIONS_PROBE, before / "locations_probe");
    std::ofstream(before / "makkelijk.sdb") << "x";
    const std::string command = (before / "locations_probe").string() + " " + before.string() +
                                " " + after.string() + " > " + (dir.path() / "out.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream out(dir.path() / "out.txt");
    std::string first, second;
    std::getline(out, first);
    std::getline(out, second);
    EXPECT_EQ(first, (before / "makkelijk.sdb").string());
    EXPECT_EQ(second, (after / "makkelijk.sdb").string());
}
#endif

}  // namespace
