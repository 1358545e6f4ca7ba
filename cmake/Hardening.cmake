# The hardening Debian builds its packages with, for the optimised builds a
# player runs (the release build and the Debian package): what dpkg-buildflags
# gives with hardening=+all (fortified libc calls, strong stack protector, PIE,
# read-only relocations bound at start-up), and the stack clash and
# control-flow protection of later Debian releases.  Windows programs take the
# stack protector and fortified calls of MinGW-w64's runtime; the linker
# already marks them for ASLR and DEP (the test windows_pe_hardening_* guards
# that).
#
# The instrumented builds leave it out: the sanitizers check more than these
# flags do, and a fortified call goes to a checking variant of the libc
# function that AddressSanitizer does not intercept.
include(CheckLinkerFlag)

if(MSVC OR SUDOKU_SANITIZE OR SUDOKU_FUZZ)
    return()
endif()

if(WIN32)
    set(hardening_compile_flags -fstack-protector-strong)
    # MinGW-w64 keeps the stack guard and the fortified functions in libssp,
    # which the compiler driver links only when told so at the link too.
    set(hardening_link_flags -fstack-protector-strong)
else()
    set(hardening_compile_flags -fstack-protector-strong -fstack-clash-protection -fcf-protection
                                -fPIE)
    set(hardening_link_flags -pie LINKER:-z,relro LINKER:-z,now)
endif()

# _FORTIFY_SOURCE needs the optimiser; glibc warns without it.
set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
target_compile_definitions(sudoku_options INTERFACE "$<${optimised}:_FORTIFY_SOURCE=2>")

sudoku_accepted_flags(accepted_compile_flags ${hardening_compile_flags})
target_compile_options(sudoku_options INTERFACE "$<${optimised}:${accepted_compile_flags}>")
foreach(flag IN LISTS hardening_link_flags)
    string(MAKE_C_IDENTIFIER "sudoku_linker_accepts${flag}" accepted)
    check_linker_flag(CXX "${flag}" ${accepted})
    if(${accepted})
        target_link_options(sudoku_options INTERFACE "$<${optimised}:${flag}>")
    endif()
endforeach()
