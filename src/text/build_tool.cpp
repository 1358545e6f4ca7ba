// buildToolLine from the compiler and target the build system reports.
#include "text/build_tool.h"

#include <charconv>
#include <utility>

#include "text/build_info.h"

namespace text {
namespace {

// Display names of the compiler ids; any other id is shown as it is.
std::string_view compilerName(std::string_view id) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"GNU", "GCC"}, {"Clang", "Clang"}, {"AppleClang", "Apple Clang"}, {"MSVC", "MSVC"}};
    for (const auto& [key, name] : kNames) {
        if (key == id) return name;
    }
    return id;
}

// The processor as the target's suffix names it: x64 for every 64-bit x86 spelling.
std::string_view processorName(std::string_view processor) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"x86_64", "x64"},    {"AMD64", "x64"},   {"amd64", "x64"},  {"x64", "x64"},
        {"aarch64", "arm64"}, {"ARM64", "arm64"}, {"arm64", "arm64"}};
    for (const auto& [key, name] : kNames) {
        if (key == processor) return name;
    }
    return processor;
}

std::string_view systemName(std::string_view system) {
    return system == "Darwin" ? "macOS" : system;
}

// The leading number of text (0 when there is none) and the text after its dot.
int leadingNumber(std::string_view& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) value = 0;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (!text.empty() && text.front() == '.') text.remove_prefix(1);
    return value;
}

}  // namespace

BuildTool thisBuild() {
    return {SUDOKU_COMPILER_ID, SUDOKU_COMPILER_VERSION, SUDOKU_TARGET_SYSTEM,
            SUDOKU_TARGET_PROCESSOR};
}

std::string buildToolLine(const BuildTool& tool) {
    constexpr int kTwoDigits = 10;
    std::string_view version = tool.compilerVersion;
    const int major = leadingNumber(version);
    const int minor = leadingNumber(version);
    std::string line(compilerName(tool.compilerId));
    line += ' ' + std::to_string(major) + '.';
    if (minor < kTwoDigits) line += '0';
    line += std::to_string(minor);
    line += " (";
    line += systemName(tool.targetSystem);
    line += '-';
    line += processorName(tool.targetProcessor);
    line += ')';
    return line;
}

}  // namespace text
