// Game states the board tests paint: one digit of each kind in the first row.
#pragma once

#include "game/game_state.h"

namespace fixture {

// Cell 1 holds a given 5, cell 2 a revealed 7 (revealed, whoever typed the
// digit now shown), cell 3 the player's 3 with a wrong mark; no puzzle loaded.
inline game::GameState digitsOfEachKind() {
    game::GameState state;
    state.values[1] = 5;
    state.kinds[1] = game::kGiven;
    state.values[2] = 7;
    state.kinds[2] = game::kRevealed;
    state.values[3] = 3;
    state.wrongMarks[3] = 1;
    return state;
}

}  // namespace fixture
