# Install layout (Debian's for games, freedesktop's for desktop integration)
# and the Debian package; Windows builds ship a zip and an installer instead.
if(WIN32)
    include(cmake/WindowsPackage.cmake)
    return()
endif()

# Debian keeps games apart from other programs, and a package of its games
# section puts all its programs there, gridforge with the game it serves.
set(SUDOKU_INSTALL_GAMESDIR games CACHE STRING "Where the programs go (relative to the prefix)")
GNUInstallDirs_get_absolute_install_dir(games_directory SUDOKU_INSTALL_GAMESDIR GAMESDIR)
# A stripped install (the Debian package's) also drops the sections Debian
# strips besides the symbols: the compilers' .comment and the .note section.
foreach(program sudoku sudoku_gb gridforge)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${SUDOKU_INSTALL_GAMESDIR})
        install(CODE "if(CMAKE_INSTALL_DO_STRIP)
            cmake_path(APPEND CMAKE_INSTALL_PREFIX [[${SUDOKU_INSTALL_GAMESDIR}]]
                       [[$<TARGET_FILE_NAME:${program}>]] OUTPUT_VARIABLE installed)
            execute_process(COMMAND [[${CMAKE_STRIP}]] --remove-section=.comment
                                    --remove-section=.note \"\$ENV{DESTDIR}\${installed}\"
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()")
    endif()
endforeach()

# The desktop entries start the games by their installed path, which a desktop
# session's search path may lack.
set(app_id nl.brightfold.Sudoku)
set(sudoku_desktop_entries "${PROJECT_BINARY_DIR}/packaging/${app_id}.desktop"
                           "${PROJECT_BINARY_DIR}/packaging/${app_id}.Dutch.desktop")
foreach(entry IN LISTS sudoku_desktop_entries)
    get_filename_component(name "${entry}" NAME)
    configure_file("${PROJECT_SOURCE_DIR}/packaging/${name}.in" "${entry}" @ONLY)
endforeach()
install(FILES ${sudoku_desktop_entries} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/${app_id}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 256)
    install(FILES "${PROJECT_SOURCE_DIR}/assets/icons/sudoku-${size}.png"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${app_id}.png)
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/assets/logo.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${app_id}.svg)

# One manual page per edition from one template, naming the directory the
# libraries are installed in.
set(documents "${PROJECT_BINARY_DIR}/packaging")
foreach(edition "sudoku_gb;English;sudoku;Dutch" "sudoku;Dutch;sudoku_gb;English")
    list(GET edition 0 manual_program)
    list(GET edition 1 manual_language)
    list(GET edition 2 manual_other_program)
    list(GET edition 3 manual_other_language)
    string(TOUPPER "${manual_program}" manual_title)
    configure_file("${PROJECT_SOURCE_DIR}/packaging/sudoku.6.in"
                   "${documents}/${manual_program}.6" @ONLY)
endforeach()
configure_file("${PROJECT_SOURCE_DIR}/packaging/gridforge.1" "${documents}/gridforge.1" COPYONLY)
configure_file("${PROJECT_SOURCE_DIR}/packaging/debian/changelog" "${documents}/changelog" COPYONLY)

# Debian wants manual pages and the changelog compressed at the highest level,
# without a time stamp so that the package is the same from build to build.
find_program(GZIP gzip REQUIRED)
set(compressed_documents)
foreach(document sudoku.6 sudoku_gb.6 gridforge.1 changelog)
    add_custom_command(OUTPUT "${documents}/${document}.gz"
                       COMMAND "${GZIP}" -9 -n -f -k "${documents}/${document}"
                       DEPENDS "${documents}/${document}"
                       COMMENT "Compressing ${document}"
                       VERBATIM)
    list(APPEND compressed_documents "${documents}/${document}.gz")
endforeach()
add_custom_target(compressed_documents ALL DEPENDS ${compressed_documents})
install(FILES "${documents}/sudoku.6.gz" "${documents}/sudoku_gb.6.gz"
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES "${documents}/gridforge.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES "${documents}/changelog.gz" "${PROJECT_SOURCE_DIR}/packaging/debian/copyright"
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES "${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME sudoku)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sudoku)
set(CPACK_PACKAGE_VENDOR Brightfold)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop puzzle game with four levels of difficulty")
# Lines stay under 80 characters; CPack indents them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Fill a 9 x 9 board so that every row, column and box holds the digits\n\
1 to 9. The game deals puzzles of four levels (Easy, Medium, Hard, Expert)\n\
from libraries of puzzles rated by the hardest human solving technique\n\
they need, from naked singles to XYZ-Wing, and offers Check, Hint and Show\n\
solution. It comes in an English (sudoku_gb) and a Dutch (sudoku) edition.\n\
.\n\
The package also holds gridforge, the program that generates, rates and\n\
checks the puzzle libraries.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brightfold <games@brightfold.nl>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
