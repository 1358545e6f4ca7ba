// The streams a command talks through and the exit statuses it ends with, so
// that tests run every command in-process.
#pragma once

#include <iosfwd>

namespace gridforge {

// Exit statuses, documented in every help text.
inline constexpr int kExitOk = 0;
inline constexpr int kExitProblem =
    1;                                // a check failed, bad input lines, a file not read or written
inline constexpr int kExitUsage = 2;  // the command line itself is wrong

struct Console {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal = false;  // progress lines only go to a terminal
};

}  // namespace gridforge
