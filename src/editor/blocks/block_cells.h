// The cell logic of the block and line commands, on the form alone: copy,
// move and delete a block, insert and delete a line. Protected cells never
// change; cells outside the form's size are never written (except where a
// command clears the whole planes). Callers recolour what changed.
#pragma once

#include "editor/blocks/block_rect.h"

namespace qlwn {

// Copies the cells of `source` to the rectangle of the same size whose
// top-left cell is (line, column): each target cell inside the form that is
// not protected receives the source character and flags (without
// Protected). The whole source is read before any target cell is written,
// so overlapping rectangles copy correctly. Returns the target rectangle
// clipped to the form: the block after the copy.
BlockRect block_copy_cells(Form& form, const BlockRect& source, int line, int column);

// As block_copy_cells, but only unprotected source cells are taken, and each
// becomes a blank with flags 0 as it is taken; a target cell whose source
// cell is protected becomes a blank with flags 0.
BlockRect block_move_cells(Form& form, const BlockRect& source, int line, int column);

// Every unprotected cell of the rectangle becomes a blank with flags 0.
void block_delete_cells(Form& form, const BlockRect& r);

// Shifts the lines from `line` down by one within the form, keeping
// protected cells: text above a protected cell is lost, a cell below a
// protected cell is blanked. Then the unprotected cells of `line` are
// blanked. The last line's text is pushed out of the form.
void line_insert_cells(Form& form, int line);

// Shifts the lines below `line` up by one within the form, keeping protected
// cells (an unprotected cell above a protected one is blanked), then blanks
// the unprotected cells of the form's last line.
void line_delete_cells(Form& form, int line);

}  // namespace qlwn
