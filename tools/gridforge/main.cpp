// gridforge's entry point: hands the arguments and the standard streams to the
// command line.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "gridforge.h"
#include "output/interrupt_cleanup.h"

int main(int argc, char** argv) {
    // An interrupted generate leaves no temporary file beside the library.
    gridforge::removeListedFilesOnInterrupt();
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    gridforge::Console console{std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
    // runGridforge flushes standard output and reports when it failed.
    return gridforge::runGridforge(args, console);
}
