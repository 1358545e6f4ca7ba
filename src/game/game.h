// The game's rules: digit entry, Check, Hint, Show solution and dealing.
// Each operation works on one Game, which ties the state to the window, the
// texts of the edition, the random source and where the library files are.
#pragma once

#include <cstdint>
#include <string>

#include "core/random_source.h"
#include "game/game_state.h"
#include "game/game_view.h"
#include "library/library_reader.h"
#include "text/text_catalogue.h"

namespace game {

struct Game {
    GameState state;
    GameView& view;
    const text::TextCatalogue& texts;
    core::RandomSource& random;
    library::PuzzleLocations locations;
    // True while a box the game opened (a message, About) waits for the
    // player; the window's commands do nothing meanwhile.
    bool boxOpen = false;
};

// The game's message box (caption "Sudoku") and About dialog, through the
// view; each returns once the player closed it, and marks the box open until then.
void showMessage(Game& game, const std::string& text, MessageIcon icon);
void showAbout(Game& game);

// Moves the selection to a cell 1..81 and repaints, with or without a puzzle.
void selectCell(Game& game, CellIndex cell);

// Puts digit 0..9 (0 clears) into the selected cell unless it is a given or no
// puzzle is loaded; congratulates once when that completes the grid.
void enterDigit(Game& game, std::int64_t digit);

// True when every cell holds its solution digit.
bool isSolved(const GameState& state);

// Marks every wrong player digit, repaints, and returns how many cells are wrong.
std::int64_t markMistakes(Game& game);

// Puts the solution digit into a cell and makes it a revealed cell; no repaint.
void revealCell(GameState& state, CellIndex cell);

// Reveals the selected cell when it is wrong or empty, else a random wrong or
// empty cell (which becomes selected); nothing at all on a correct grid.
void giveHint(Game& game);

// Reveals every wrong or empty cell; the puzzle is no longer congratulated.
void showSolution(Game& game);

// Deals a random puzzle of the checked level from its library file.  A failed
// deal changes nothing in the state; a missing or invalid file is reported.
void startNewPuzzle(Game& game);

// The first checked level option 1..4, or 0 when none is checked.
core::Level checkedLevel(const GameView& view);

// The checked level option, Easy when none is checked.
core::Level selectedLevel(const GameView& view);

}  // namespace game
