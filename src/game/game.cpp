// Digit entry, the help commands and dealing a new puzzle.
#include "game/game.h"

#include <vector>

namespace game {
namespace {

// Player actions change the game state first and then ask the view to repaint, so the board is
// drawn from finished data. The dealt record's solution is the reference for checking, hints and
// completion, all through isWrongOrEmpty. Dealing fills the cell tables and resets the per-puzzle
// flags; only enterDigit tests for a completed grid. Message boxes and the About dialog go through
// a guard that keeps boxOpen set while they wait.
std::size_t slot(CellIndex cell) {
    return static_cast<std::size_t>(cell);
}

// Marks a box open for as long as it lives; boxes do not nest, for no command
// runs while one is open.
class OpenBox {
  public:
    explicit OpenBox(Game& game) : game_(game) { game_.boxOpen = true; }
    // The destructor clears the flag on every way out of the scope, also when the view throws, so
    // commands cannot stay blocked.
    ~OpenBox() { game_.boxOpen = false; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

  private:
    Game& game_;
};

}  // namespace

void showMessage(Game& game, const std::string& text, MessageIcon icon) {
    const OpenBox open(game);
    game.view.showMessage(text::kAppName, text, icon);
}

void showAbout(Game& game) {
    const OpenBox open(game);
    game.view.showAboutDialog();
}

void selectCell(Game& game, CellIndex cell) {
    game.state.selectedCell = cell;
    game.view.repaintBoard();
}

void enterDigit(Game& game, std::int64_t digit) {
    GameState& state = game.state;
    // Only givens are locked. A revealed cell can be overwritten and keeps its kind, since just
    // the value and the mark change below.
    if (state.puzzleLoaded == 0 || state.kinds[slot(state.selectedCell)] == kGiven) return;
    state.values[slot(state.selectedCell)] = digit;
    state.wrongMarks[slot(state.selectedCell)] = 0;
    // Repaint first: the digit just typed shows behind the message box.
    game.view.repaintBoard();
    if (digit != 0 && state.congratulated == 0 && state.solutionShown == 0 && isSolved(state)) {
        // Set before the box opens, because showMessage returns only after the player closes it;
        // the flag then already holds for anything that runs meanwhile.
        state.congratulated = 1;
        showMessage(game, game.texts.congratulations, MessageIcon::Information);
    }
}

bool isSolved(const GameState& state) {
    for (CellIndex cell = kFirstCell; cell <= kLastCell; ++cell) {
        if (isWrongOrEmpty(state, cell)) return false;
    }
    return true;
}

std::int64_t markMistakes(Game& game) {
    GameState& state = game.state;
    std::int64_t count = 0;
    for (CellIndex cell = kFirstCell; cell <= kLastCell; ++cell) {
        // Empty cells are skipped, so they are neither marked nor counted, though isWrongOrEmpty
        // is true for them. Marks are only set here; entering a digit, revealing a cell or a new
        // deal clears them.
        if (state.kinds[slot(cell)] != kGiven && state.values[slot(cell)] != 0 &&
            isWrongOrEmpty(state, cell)) {
            state.wrongMarks[slot(cell)] = 1;
            ++count;
        }
    }
    game.view.repaintBoard();
    return count;
}

void revealCell(GameState& state, CellIndex cell) {
    state.values[slot(cell)] = solutionDigit(state, cell);
    state.kinds[slot(cell)] = kRevealed;
    state.wrongMarks[slot(cell)] = 0;
}

void giveHint(Game& game) {
    GameState& state = game.state;
    const CellIndex selected = state.selectedCell;
    if (state.kinds[slot(selected)] != kGiven && isWrongOrEmpty(state, selected)) {
        revealCell(state, selected);
    } else {
        std::vector<CellIndex> wrongOrEmpty;
        for (CellIndex cell = kFirstCell; cell <= kLastCell; ++cell) {
            if (isWrongOrEmpty(state, cell)) wrongOrEmpty.push_back(cell);
        }
        // This return also protects the draw below, which needs a range of at least 1. With three
        // candidates the pick is 0, 1 or 2, a valid index into the list.
        if (wrongOrEmpty.empty()) return;  // the grid is already correct
        const auto pick = game.random.below(static_cast<std::int64_t>(wrongOrEmpty.size()));
        state.selectedCell = wrongOrEmpty[static_cast<std::size_t>(pick)];
        revealCell(state, state.selectedCell);
    }
    game.view.repaintBoard();
    game.view.focusBoard();
}

void showSolution(Game& game) {
    GameState& state = game.state;
    // From here until the next deal enterDigit shows no congratulations, even if the player clears
    // a cell and types its digit again.
    state.solutionShown = 1;
    for (CellIndex cell = kFirstCell; cell <= kLastCell; ++cell) {
        if (isWrongOrEmpty(state, cell)) revealCell(state, cell);
    }
    game.view.repaintBoard();
}

core::Level checkedLevel(const GameView& view) {
    for (core::Level level = core::kEasy; level <= core::kExpert; ++level) {
        if (view.isLevelChecked(level)) return level;
    }
    return 0;
}

core::Level selectedLevel(const GameView& view) {
    const core::Level level = checkedLevel(view);
    // The 0 that stands for no checked option is not a level, so it falls back to Easy here.
    return core::isLevel(level) ? level : core::kEasy;
}

void startNewPuzzle(Game& game) {
    const core::Level level = selectedLevel(game.view);
    // The record is read into a local, so a read that fails halfway leaves the puzzle on the board
    // untouched.
    library::PuzzleRecord dealt;
    std::int64_t index = -1;
    {
        const auto file =
            library::openPuzzleLibrary(library::resolvePuzzlePath(level, game.locations));
        if (!file) {
            showMessage(game, game.texts.missingFileWarning(level), MessageIcon::Warning);
            return;
        }
        index = library::loadRandomPuzzle(file.get(), dealt, game.random);
    }                       // the file is closed here, whatever was read
    if (index < 0) return;  // an empty library or a record cut short: nothing changes

    GameState& state = game.state;
    state.record = dealt;
    for (CellIndex cell = kFirstCell; cell <= kLastCell; ++cell) {
        // Record bytes count from 0 and cell tables from 1: cell 1 takes givens[0] and cell 81
        // takes givens[80].
        const std::int64_t given = dealt.givens[static_cast<std::size_t>(cell - 1)];
        state.values[slot(cell)] = given;
        state.wrongMarks[slot(cell)] = 0;
        state.kinds[slot(cell)] = given != 0 ? kGiven : kOpen;
    }
    state.puzzleLoaded = 1;
    state.congratulated = 0;
    state.solutionShown = 0;
    state.currentLevel = level;

    // The index counts from 0 and is negative on failure, so the first record appears in the title
    // as number 1.
    game.view.setWindowTitle(game.texts.windowTitle(level, index + 1));
    game.view.setInfoText(game.texts.infoText(dealt.givenCount, dealt.hardestTechnique));
    game.view.repaintBoard();
    game.view.focusBoard();
}

}  // namespace game
