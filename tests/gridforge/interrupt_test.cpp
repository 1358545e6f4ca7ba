// Ctrl+Break during the renames of a set of library files on Windows: the
// files already replaced are put back and the report says so file by file,
// then the program ends as an interrupted console program does.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "library/platform_file.h"
#include "support/temp_directory.h"

namespace {

std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the probe in a console group of its own, so that its Ctrl+Break
// reaches nobody else; its exit code, or -1 when it could not be run.
long runProbe(const std::filesystem::path& folder, const std::filesystem::path& report) {
    // Built beside this test program.
    const auto probe = library::runningProgramPath().parent_path() / "interrupt_probe.exe";
    std::wstring command =
        L"\"" + probe.wstring() + L"\" \"" + folder.wstring() + L"\" \"" + report.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NEW_PROCESS_GROUP,
                        nullptr, nullptr, &startup, &process)) {
        return -1;
    }
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<long>(code);
}

TEST(ConsoleInterrupt, DuringTheRenamesPutsTheOldSetBack) {
    TempDirectory dir;
    const auto folder = dir.path() / "libraries";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "makkelijk.sdb", std::ios::binary) << "easy";
    std::ofstream(folder / "gemiddeld.sdb", std::ios::binary) << "medium";
    const auto report = dir.path() / "report.txt";

    EXPECT_EQ(runProbe(folder, report), static_cast<long>(STATUS_CONTROL_C_EXIT));
    const std::string said = contentOf(report);
    std::cout << said.substr(0, said.find('\n')) << "\n";  // how the interrupt came
    for (const char* part :
         {"moeilijk.sdb: not replaced: interrupted", "\n  makkelijk.sdb: the old file is back",
          "\n  gemiddeld.sdb: the old file is back", "\n  moeilijk.sdb: unchanged",
          "\n  expert.sdb: unchanged"}) {
        EXPECT_NE(said.find(part), std::string::npos) << part << " in " << said;
    }
    EXPECT_EQ(contentOf(folder / "makkelijk.sdb"), "easy");
    EXPECT_EQ(contentOf(folder / "gemiddeld.sdb"), "medium");
    // Nothing else: no temporary file, no old file kept aside.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

}  // namespace
