// The Windows side of the library files: the program finds its own path, and
// a library file is kept from other openers only while the game reads it.
#include <gtest/gtest.h>
#include <windows.h>

#include "game_window.h"
#include "library/platform_file.h"

namespace win32test {
namespace {

HANDLE openShared(const std::filesystem::path& path) {
    return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST(LibraryFileOnWindows, IsOpenedWithoutSharingUntilClosed) {
    TempDirectory temp;
    const auto folder = temp.path() / L"Puzzels \u2013 \u00e9";
    std::filesystem::create_directory(folder);
    writeLibrary(folder, 1, {30});
    const auto path = folder / library::puzzleFileName(1);

    std::FILE* file = library::openForReading(path);
    ASSERT_NE(file, nullptr);
    const HANDLE other = openShared(path);
    EXPECT_EQ(other, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    std::fclose(file);

    const HANDLE after = openShared(path);
    EXPECT_NE(after, INVALID_HANDLE_VALUE);
    CloseHandle(after);
}

TEST(LibraryFileOnWindows, TheProgramKnowsItsOwnFile) {
    const auto program = library::runningProgramPath();
    EXPECT_TRUE(std::filesystem::is_regular_file(program));
    EXPECT_EQ(program.filename(), L"win32_tests.exe");
}

}  // namespace
}  // namespace win32test
