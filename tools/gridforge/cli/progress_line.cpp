// Formatting the progress line.
#include "cli/progress_line.h"

#include <cmath>
#include <cstdio>

namespace gridforge {
namespace {

// Builds the text of one progress report from the counts and the elapsed seconds, adding speed and
// time left once both can be computed.
constexpr int kSecondsPerMinute = 60;

std::string formatDuration(double seconds) {
    // Rounding up turns 3.2 seconds into 0:04, so 0:00 is not shown while work remains.
    const auto whole = static_cast<long long>(std::ceil(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / kSecondsPerMinute,
                  whole % kSecondsPerMinute);
    return text;
}

}  // namespace

std::string progressLine(std::string_view label, const Progress& progress) {
    std::string line(label);
    line += "  " + std::to_string(progress.done) + "/" + std::to_string(progress.total);
    // Both divisions below depend on this: seconds divides done, and the resulting rate divides
    // left.
    if (progress.seconds <= 0 || progress.done == 0) return line;
    const double rate = progress.done / progress.seconds;
    char text[32];
    std::snprintf(text, sizeof text, "  %.1f/s", rate);
    line += text;
    const int left = progress.total - progress.done;
    if (left > 0) line += "  " + formatDuration(left / rate) + " left";
    return line;
}

}  // namespace gridforge
