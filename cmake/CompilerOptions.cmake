# Warning and sanitizer flags shared by every target of the project:
# sudoku_warnings holds the warnings alone (for code that must not carry the
# sanitizers, such as a preloaded library), sudoku_options everything.
include(CheckCXXCompilerFlag)

add_library(sudoku_warnings INTERFACE)
add_library(sudoku_options INTERFACE)
target_link_libraries(sudoku_options INTERFACE sudoku_warnings)

# sudoku_accepted_flags(OUT FLAG...) sets OUT to the flags the compiler takes,
# leaving out the others, so a compiler without one of them still builds.
function(sudoku_accepted_flags out)
    set(taken)
    foreach(flag IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "sudoku_cxx_accepts${flag}" accepted)
        check_cxx_compiler_flag("${flag}" ${accepted})
        if(${accepted})
            list(APPEND taken "${flag}")
        endif()
    endforeach()
    set(${out} ${taken} PARENT_SCOPE)
endfunction()

if(MSVC)
    # cl and clang-cl spell warnings their own way; -Wall would mean every warning there is.
    set(warning_flags /W4)
    set(warnings_as_errors /WX)
else()
    set(warning_flags -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
    set(warnings_as_errors -Werror)
endif()
sudoku_accepted_flags(accepted_warning_flags ${warning_flags})
target_compile_options(sudoku_warnings INTERFACE ${accepted_warning_flags})
if(SUDOKU_WERROR)
    target_compile_options(sudoku_warnings INTERFACE ${warnings_as_errors})
endif()

if(SUDOKU_SANITIZE)
    set(sanitize_flags -fsanitize=address,undefined -fno-omit-frame-pointer
                       -fno-sanitize-recover=undefined)
    target_compile_options(sudoku_options INTERFACE ${sanitize_flags})
    target_link_options(sudoku_options INTERFACE ${sanitize_flags})
endif()

# The fuzz build instruments every library of the project, not only the fuzz
# targets: coverage feedback from the code under test steers the fuzzer, and
# both sanitizers catch its faults.  The fuzzer's runtime itself is linked only
# into the fuzz programs (tests/fuzz).
if(SUDOKU_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "SUDOKU_FUZZ needs clang (libFuzzer), not ${CMAKE_CXX_COMPILER_ID}")
    endif()
    set(fuzz_flags -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                   -fno-omit-frame-pointer -g)
    target_compile_options(sudoku_options INTERFACE ${fuzz_flags})
    target_link_options(sudoku_options INTERFACE -fsanitize=address,undefined)
endif()

# sudoku_module(NAME SOURCES...) adds a static library src/NAME with the project's options.
function(sudoku_module name)
    add_library(sudoku_${name} STATIC ${ARGN})
    target_include_directories(sudoku_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(sudoku_${name} PUBLIC sudoku_options)
endfunction()
