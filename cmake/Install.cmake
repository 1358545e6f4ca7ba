# Install layout (freedesktop conventions) and the Debian package; Windows
# builds ship a zip and an installer instead.
if(WIN32)
    include(cmake/WindowsPackage.cmake)
    return()
endif()

foreach(program sudoku sudoku_gb gridforge)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()

set(app_id nl.brightfold.Sudoku)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/${app_id}.desktop"
              "${PROJECT_SOURCE_DIR}/packaging/${app_id}.Dutch.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/${app_id}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 256)
    install(FILES "${PROJECT_SOURCE_DIR}/assets/icons/sudoku-${size}.png"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${app_id}.png)
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/assets/logo.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${app_id}.svg)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/gridforge.1" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sudoku)
set(CPACK_PACKAGE_VENDOR Brightfold)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku game with four levels of difficulty")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Sudoku game with four levels of difficulty\n\
 A desktop sudoku game for one player in English (sudoku_gb) and Dutch (sudoku)\n\
 editions. Puzzles come rated by the hardest human solving technique they need,\n\
 from naked singles to XYZ-Wing. Includes gridforge, the puzzle library generator.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brightfold <games@brightfold.nl>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
