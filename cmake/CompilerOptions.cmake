# Warning and sanitizer flags shared by every target of the project.
add_library(sudoku_options INTERFACE)
target_compile_options(sudoku_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                       -Wno-sign-conversion)
if(SUDOKU_WERROR)
    target_compile_options(sudoku_options INTERFACE -Werror)
endif()
if(SUDOKU_SANITIZE)
    set(sanitize_flags -fsanitize=address,undefined -fno-omit-frame-pointer
                       -fno-sanitize-recover=undefined)
    target_compile_options(sudoku_options INTERFACE ${sanitize_flags})
    target_link_options(sudoku_options INTERFACE ${sanitize_flags})
endif()

# sudoku_module(NAME SOURCES...) adds a static library src/NAME with the project's options.
function(sudoku_module name)
    add_library(sudoku_${name} STATIC ${ARGN})
    target_include_directories(sudoku_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(sudoku_${name} PUBLIC sudoku_options)
endfunction()
