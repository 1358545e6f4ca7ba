/*
 * Starts every part from the same full solution, which the caller must keep alive.
 */
#include "engine/dug_puzzle.h"

namespace gridforge {

DugPuzzle::DugPuzzle(const Grid& solution)
    : solution_(solution),
      puzzle_(solution),
      singles_(solution),
      unavoidable_(solution),
      start_(solution) {}

}  // namespace gridforge
