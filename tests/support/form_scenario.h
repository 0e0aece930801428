// Form pictures for table tests: rows of cell text in which three characters
// are marks, not cells. '@' stands before the cursor's cell, '{' before the
// block's top-left cell and '}' after its bottom-right cell:
//
//   {"{abc",      the block is lines 0 to 1, columns 0 to 2,
//    "de@f}"}     the cursor on line 1, column 2 ('f').
//
// An optional grid of the same shape gives each cell's flags: '.' none,
// 'p' protected, 'b' bold, 'u' underline, '1' to '4' user attributes ('?' in
// a rendered grid: a combination of these). Rows compare without their
// trailing blanks (text) or trailing dots (flags).
#pragma once

#include <string>
#include <vector>

#include "forms/form_model.h"

namespace qlwn::test {

struct CellPos {
  int line = -1;
  int column = -1;
  bool operator==(const CellPos&) const = default;
};

using Picture = std::vector<std::string>;

// Writes the rows' cells into the form from line 0, column 0 (the rest of
// each line keeps its cells) with the flags of `flags` (0 where it has
// none); sets the block marks when the picture has them. Returns the cursor
// mark's cell ({-1, -1} without one).
CellPos load_picture(Form& form, const Picture& rows, const Picture& flags = {});

// The first `lines` lines of the form, `columns` cells wide, with the block
// marks when the block is marked and the cursor mark at `cursor`; the rows
// joined by line feeds, for comparison with picture_text(expected).
std::string form_picture(const Form& form, int lines, int columns, CellPos cursor = {});
// The flag grid of the same cells, joined the same way.
std::string flags_picture(const Form& form, int lines, int columns);

// Expected rows joined as form_picture / flags_picture join them, padded to
// `lines` rows.
std::string picture_text(const Picture& rows, int lines, char trailing = ' ');

}  // namespace qlwn::test
