# Cross-building for 64-bit Windows with Debian's MinGW-w64 (posix threads).
# Programs link statically, so they import only Windows system DLLs; tests run
# under Wine through scripts/wine-run.sh, with a Wine prefix inside the build tree.
#   SUDOKU_MINGW_PREFIX   where the cross-built libpng and GoogleTest are installed
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# The prefix reaches try_compile projects too, which read this file again.
set(SUDOKU_MINGW_PREFIX "${SUDOKU_MINGW_PREFIX}" CACHE PATH
    "Prefix holding the cross-built libraries (libpng, GoogleTest)")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SUDOKU_MINGW_PREFIX)

# Headers and libraries come from the MinGW sysroot and our own prefix only;
# programs (code generators, the resource compiler) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
if(SUDOKU_MINGW_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH "${SUDOKU_MINGW_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# zlib's import library sits beside the static one; take the static one.
set(ZLIB_USE_STATIC_LIBS ON)

# libstdc++, libgcc and winpthread are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Built programs run under Wine, each build tree with its own prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh;${CMAKE_BINARY_DIR}/wine")
