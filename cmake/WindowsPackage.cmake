# What a Windows build ships: the two game programs with the puzzle libraries
# and a read-me beside them, in one folder (the game looks beside itself
# first).  `cpack` makes the portable zip; the target windows_installer the
# NSIS installer.  Both land in packages/ of the build tree.
set(windows_version 1.00)
set(package_dir "${PROJECT_BINARY_DIR}/packages")

foreach(program sudoku sudoku_gb)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION .)
    endif()
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/packaging/windows/README.txt" DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Sudoku)
set(CPACK_PACKAGE_VENDOR Brightfold)
set(CPACK_PACKAGE_VERSION ${windows_version})
set(CPACK_PACKAGE_FILE_NAME Sudoku-${windows_version}-win64)
set(CPACK_OUTPUT_FILE_PREFIX "${package_dir}")
set(CPACK_STRIP_FILES ON)
include(CPack)

# The installer is written from its own script rather than CPack's template: a
# 64-bit installer (Wine without 32-bit support runs it; Windows puts it in
# Program Files, not Program Files (x86)) with only the pages it needs.
find_program(MAKENSIS makensis REQUIRED)
set(staging "${PROJECT_BINARY_DIR}/installer-staging")
set(installer "${package_dir}/Sudoku-${windows_version}-setup.exe")
add_custom_target(windows_installer
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${staging}"
    COMMAND "${CMAKE_COMMAND}" --install "${PROJECT_BINARY_DIR}" --prefix "${staging}" --strip
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${package_dir}"
    COMMAND "${MAKENSIS}" -V2 -DVERSION=${windows_version} "-DSTAGING=${staging}"
            "-DOUTFILE=${installer}" "${PROJECT_SOURCE_DIR}/packaging/windows/sudoku.nsi"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}/packaging/windows"
    COMMENT "Building the installer ${installer}"
    VERBATIM)
add_dependencies(windows_installer puzzle_libraries)
if(TARGET sudoku AND TARGET sudoku_gb)
    add_dependencies(windows_installer sudoku sudoku_gb)
endif()
