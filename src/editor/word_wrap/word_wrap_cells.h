// The cell work around the word-wrap mode: which block it may run in, the
// field block a completed form marks by itself, and what entering and
// leaving the mode do to the block's cells.
#pragma once

#include "editor/blocks/block_rect.h"
#include "forms/form_model.h"

namespace qlwn {

// The unprotected rectangle around (line, column): the run of unprotected
// cells of the cursor's line between protected cells (or the form's edges),
// extended up and down over the lines whose cells in that run are all
// unprotected. Invalid when the cell itself is protected.
BlockRect field_block_around(const Form& f, int line, int column);

// Word wrap may start: a block is marked, lies inside the form, holds no
// protected cell, and contains (line, column).
bool word_wrap_allowed(const Form& f, int line, int column);

// Entering: field markers in the block become empty cells, and every blank
// line gets a paragraph mark in its first column.
void word_wrap_enter_cells(Form& f, const BlockRect& b);
// Leaving: every paragraph mark in the block becomes an empty cell.
void word_wrap_leave_cells(Form& f, const BlockRect& b);

}  // namespace qlwn
