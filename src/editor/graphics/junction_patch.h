// Joining lines where they meet: one cell (junction_at) or the whole form in
// the patch order (patch_cells).
#pragma once

#include <cstdint>

#include "forms/form_model.h"

namespace qlwn {

// The character of a cell, or a blank for a position outside the form (a
// neighbour of an edge cell), so no look-up wraps into another line.
uint8_t char_or_blank(const Form& f, int line, int column);

// The junction character for the cell from its current neighbours.
uint8_t junction_for_cell(const Form& f, int line, int column);

// Unless the cell is protected or outside the form: its character becomes
// the junction of its neighbours and its flag byte 0.
void junction_at(Form& f, int line, int column);

// Patches every unprotected cell in place, so later cells see the results of
// earlier ones: the four corners, then the first and last column of each
// inner line, then the first and last line of each inner column, then the
// inner cells line by line. Flag bytes are kept.
void patch_cells(Form& f);

}  // namespace qlwn
