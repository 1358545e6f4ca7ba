#include "engine/dug_puzzle.h"

namespace gridforge {

DugPuzzle::DugPuzzle(const Grid& solution)
    : tables_(rater::gridTables()),
      solution_(solution),
      puzzle_(solution),
      unavoidable_(solution),
      start_(solution) {
    constexpr std::uint16_t kAllPositions = 511;
    rowUsed_.fill(kAllDigits);
    columnUsed_.fill(kAllDigits);
    boxUsed_.fill(kAllDigits);
    for (auto* with : {&rowsWith_, &columnsWith_, &boxesWith_}) with->fill(kAllPositions);
}

}  // namespace gridforge
