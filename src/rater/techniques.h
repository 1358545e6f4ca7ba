// The rater's eleven human solving techniques.  Each works on the caller's
// grid and returns kChanged (1) when it changed it (placed a digit or removed at
// least one candidate) and kUnchanged (0) when it changed nothing - which always
// leaves the grid bit for bit as it was.  Except naked singles, each call
// applies only the first pattern instance, in the technique's scan order, whose
// eliminations change the grid.  None detects a contradiction or a finished
// grid.
#pragma once

#include "rater/candidate_grid.h"

namespace rater {

// Code 1. One sweep over pos 0..80 placing every cell with a single candidate;
// a cell that becomes single through an earlier placement of the sweep is
// placed in the same call.
int applyNakedSingles(CandidateGrid& grid);

// Code 2. Units 0..26, digits 1..9 inside each: places the first digit that has
// exactly one candidate cell in its unit.
int applyHiddenSingle(CandidateGrid& grid);

// Code 3. Pointing (boxes 0..8, digits 1..9: a digit confined to one row and/or
// column of a box leaves the rest of that line), then box-line reduction (rows,
// then columns, digits 1..9: a digit confined to one box of a line leaves the
// rest of that box).
int applyPointingBoxLine(CandidateGrid& grid);

// Codes 4 (size 2) and 6 (size 3). Units 0..26, position sets ascending: size
// empty cells whose candidates together hold size digits remove those digits
// from the rest of the unit.  Sizes outside 1..9 find nothing.
int applyNakedSubset(CandidateGrid& grid, int size);

// Codes 5 (size 2) and 7 (size 3). Units 0..26, digit sets ascending, none of
// them placed in the unit: digits whose candidates lie in exactly size cells
// strip every other candidate from those cells.  Sizes outside 1..9 find nothing.
int applyHiddenSubset(CandidateGrid& grid, int size);

// Codes 8 (size 2, X-Wing) and 9 (size 3, Swordfish).
int applyFish(CandidateGrid& grid, int size);

// Code 10. XY-Wing: a pivot cell with candidates {x, y} and two of its peers,
// pincer a with {x, z} and pincer b with {y, z}; whichever of x and y the pivot
// takes, one pincer holds z, so every cell other than a and b that sees both
// pincers loses z.  Pivots 0..80 with exactly two candidates; pincer a, then b,
// in the ascending order of the pivot's peers.
int applyXYWing(CandidateGrid& grid);

// Code 11. XYZ-Wing: a pivot cell with candidates {x, y, z} and two of its
// peers with {x, z} and {y, z}; z lies in one of the three cells, so every
// other cell that sees all three loses z.  Pivots 0..80 with exactly three
// candidates; each pair of pincers once, the second after the first in the
// ascending order of the pivot's peers.
int applyXYZWing(CandidateGrid& grid);

}  // namespace rater
