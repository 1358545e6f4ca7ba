# sudoku_windows_resources(TARGET EDITION) links the program resources of
# packaging/windows (icon group, version block, manifest) into a Windows
# program; EDITION is the SUDOKU_LANGUAGE_EDITION value: 0 English, 1 Dutch.
# The resource script is compiled by the MinGW resource compiler into an object
# file of its own per edition.  tests/packaging reads the resources back from
# every program listed in the global property sudoku_windows_programs.
set(windows_resource_dir "${PROJECT_SOURCE_DIR}/packaging/windows")

# The toolchain names the resource compiler; a native MinGW calls it windres.
if(CMAKE_RC_COMPILER)
    set(resource_compiler_name "${CMAKE_RC_COMPILER}")
else()
    set(resource_compiler_name windres)
endif()
find_program(SUDOKU_RESOURCE_COMPILER NAMES "${resource_compiler_name}"
             DOC "Resource compiler that links icon, version block and manifest into the programs")
# Without one the programs still build and run, with the system's default icon
# and look; the tests that read the resources back report themselves skipped.
# sudoku_resource_compiler is what those tests run: the one found, or the name.
if(SUDOKU_RESOURCE_COMPILER)
    set(sudoku_resource_compiler "${SUDOKU_RESOURCE_COMPILER}")
else()
    message(WARNING "No resource compiler (${resource_compiler_name}) found: the Windows programs "
                    "are built without their icon, version block and manifest, and the "
                    "windows_resources_in_* tests are skipped.")
    set(sudoku_resource_compiler "${resource_compiler_name}")
endif()

function(sudoku_windows_resources target edition)
    if(NOT edition MATCHES "^[01]$")
        message(FATAL_ERROR "sudoku_windows_resources: edition is 0 or 1, not '${edition}'")
    endif()
    set_property(GLOBAL APPEND PROPERTY sudoku_windows_programs "${target}=${edition}")
    if(NOT SUDOKU_RESOURCE_COMPILER)
        return()
    endif()
    set(object "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.o")
    add_custom_command(
        OUTPUT "${object}"
        COMMAND "${SUDOKU_RESOURCE_COMPILER}" "--preprocessor=${CMAKE_CXX_COMPILER}"
                --preprocessor-arg=-E --preprocessor-arg=-xc-header --preprocessor-arg=-DRC_INVOKED
                -DSUDOKU_LANGUAGE_EDITION=${edition} -I "${windows_resource_dir}"
                -i "${windows_resource_dir}/sudoku.rc" -O coff -o "${object}"
        DEPENDS "${windows_resource_dir}/sudoku.rc" "${windows_resource_dir}/sudoku.ico"
                "${windows_resource_dir}/sudoku.manifest"
        COMMENT "Compiling the Windows resources of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE "${object}")
endfunction()
