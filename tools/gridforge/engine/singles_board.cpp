#include "engine/singles_board.h"

namespace gridforge {

using namespace bands;

SinglesBoard::SinglesBoard(const Grid& solution)
    : tables_(rater::gridTables()), solution_(solution) {
    constexpr std::uint16_t kAllPositions = 511;
    for (auto* used : {&rowUsed_, &columnUsed_, &boxUsed_}) {
        used->fill(static_cast<std::uint16_t>(rater::kAllDigits));
    }
    for (auto* with : {&rowsWith_, &columnsWith_, &boxesWith_}) with->fill(kAllPositions);
    for (int cell = 0; cell < kCellCount; ++cell) {
        solutionCells_[solution[cell] - 1][cell / kBandCells] |= 1u << (cell % kBandCells);
    }
}

namespace {

// A digit's part of a round: adds its false candidates (the empty cells
// outside its solution cells that none of its placed cells sees) to
// falseCandidates, and places its hidden singles at once, so that the digits
// after it already see them.  Returns whether it placed any.
bool placeHiddenSingles(const BandCells& cells, BandCells& empty, BandCells& falseCandidates) {
    const BandCells open = {cells[0] & empty[0], cells[1] & empty[1], cells[2] & empty[2]};
    if ((open[0] | open[1] | open[2]) == 0) return false;  // every cell of the digit placed
    std::uint32_t placedColumns = 0;
    for (int b = 0; b < kBands; ++b) placedColumns |= columnsOf(cells[b] & ~empty[b]);
    BandCells others{};
    for (int b = 0; b < kBands; ++b) {
        const std::uint32_t placed = cells[b] & ~empty[b];
        const std::uint32_t seen =
            rowCells(rowsOf(placed)) | boxCells(boxesOf(placed)) | columnCells(placedColumns);
        others[b] = empty[b] & ~seen & ~cells[b];
        falseCandidates[b] |= others[b];
    }
    // The rows, columns and boxes where the digit has no false candidate.
    const std::uint32_t cleanColumns = ~columnsOf(others[0] | others[1] | others[2]) & kNineBits;
    bool placedAny = false;
    for (int b = 0; b < kBands; ++b) {
        const std::uint32_t clean = rowCells(~rowsOf(others[b]) & 7) |
                                    boxCells(~boxesOf(others[b]) & 7) | columnCells(cleanColumns);
        const std::uint32_t hidden = open[b] & clean;
        placedAny = placedAny || hidden != 0;
        empty[b] &= ~hidden;
    }
    return placedAny;
}

}  // namespace

// Each round places every single of the grid.  Knowing the solution makes
// both kinds one mask per digit: its false candidates.  A cell is a naked
// single when it is no digit's false candidate; a digit's solution cell is a
// hidden single when one of its units holds none of that digit's false
// candidates.  False candidates gathered before a later digit's placements
// can only hide a naked single until the next round.
bool SinglesBoard::fillsBySingles() const {
    BandCells empty = emptyCells_;
    for (;;) {
        BandCells falseCandidates{};
        bool placedAny = false;
        for (const BandCells& cells : solutionCells_) {
            placedAny = placeHiddenSingles(cells, empty, falseCandidates) || placedAny;
        }
        for (int b = 0; b < kBands; ++b) {
            const std::uint32_t naked = empty[b] & ~falseCandidates[b];
            placedAny = placedAny || naked != 0;
            empty[b] &= ~naked;
        }
        if ((empty[0] | empty[1] | empty[2]) == 0) return true;
        if (!placedAny) return false;
    }
}

}  // namespace gridforge
