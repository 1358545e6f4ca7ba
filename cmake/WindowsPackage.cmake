# What a Windows build ships: the two game programs with the puzzle libraries
# beside them, in one folder (the game looks beside itself first).
foreach(program sudoku sudoku_gb)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION .)
    endif()
endforeach()
