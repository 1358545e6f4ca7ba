// buildToolLine: the line naming the build tool in the About dialog, e.g.
// "GCC 12.02 (Linux-x64)" or, from a MinGW build, "GCC 12.02 (Windows-x64)".
#pragma once

#include <string>
#include <string_view>

namespace text {

// What the build system knows about the compiler and the target it builds for.
struct BuildTool {
    std::string_view compilerId;       // CMake's id: "GNU", "Clang", "MSVC", ...
    std::string_view compilerVersion;  // "12.2.0"
    std::string_view targetSystem;     // CMake's system name: "Linux", "Windows", ...
    std::string_view targetProcessor;  // "x86_64", "AMD64", "aarch64", ...
};

// The compiler and target of this very program, as CMake found them.
BuildTool thisBuild();

// Name, blank, major version, ".", minor version in two digits, then the target
// system and processor in brackets: "GCC 12.02 (Linux-x64)", "MSVC 19.38 (Windows-x64)".
std::string buildToolLine(const BuildTool& tool);

}  // namespace text
