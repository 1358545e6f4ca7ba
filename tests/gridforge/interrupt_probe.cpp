// A stand-in for gridforge in the test of Ctrl+Break during the renames of a
// set of library files: it replaces the four libraries in FOLDER, sends its
// own console group Ctrl+Break right after gemiddeld.sdb is in place (or runs
// the interrupt handler as Windows would, where that event cannot be raised),
// and writes how the interrupt came and what the writer reports to REPORT
// before the interrupt ends it.
//   interrupt_probe FOLDER REPORT
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "output/file_set_writer.h"
#include "output/interrupt_cleanup.h"

namespace {

constexpr int kNoInterrupt = 3;

// How the interrupt came, for the report.
const char* gHowInterrupted = "";

bool interruptArrives(int tries) {
    for (int tried = 0; tried < tries; ++tried) {
        if (gridforge::interruptWaiting()) return true;
        Sleep(10);
    }
    return gridforge::interruptWaiting();
}

int replaceThenInterrupt(const std::filesystem::path& from, const std::filesystem::path& to) {
    const int result = gridforge::replaceFile(from, to);
    if (to.filename() != "gemiddeld.sdb") return result;
    GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, GetCurrentProcessId());
    // The handler runs on a thread of its own and notes the interrupt at once.
    if (interruptArrives(100)) {
        gHowInterrupted = "interrupt: a console event\n";
        return result;
    }
    // Where no console event can be raised (Wine without a console), the
    // handler is run as Windows runs it, on a new thread.
    std::thread([] { gridforge::onConsoleControl(CTRL_BREAK_EVENT); }).detach();
    if (!interruptArrives(1000)) std::exit(kNoInterrupt);
    gHowInterrupted = "interrupt: the handler called directly\n";
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    // Console control events need a console; a test runner may give none.
    if (GetConsoleWindow() == nullptr) AllocConsole();
    gridforge::removeListedFilesOnInterrupt();
    const std::filesystem::path folder = argv[1];
    const std::vector<std::uint8_t> bytes = {9, 9};
    std::vector<gridforge::FileToWrite> files;
    for (const char* name : {"makkelijk.sdb", "gemiddeld.sdb", "moeilijk.sdb", "expert.sdb"})
        files.push_back({folder / name, bytes});
    std::string result;
    gridforge::whileInterruptsHeld([&] {
        result = gridforge::writeFilesTogether(files, replaceThenInterrupt);
        if (std::FILE* report = std::fopen(argv[2], "w")) {
            std::fputs(gHowInterrupted, report);
            std::fputs(result.c_str(), report);
            std::fclose(report);
        }
    });
    return result.empty() ? 0 : 1;
}
