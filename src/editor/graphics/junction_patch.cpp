/*
 * Replaces a cell's character with one that joins its four neighbours, reading them through a
 * look-up that gives a blank beyond the edge. A single cell is written through graphics_put, while
 * the whole-form pass stores the character itself.
 */
#include "editor/graphics/junction_patch.h"

#include "editor/graphics/box_junctions.h"
#include "editor/graphics/line_cells.h"

namespace qlwn {

uint8_t char_or_blank(const Form& f, int line, int column) {
  return cell_in_form(f, line, column) ? f.cell(line, column).ch : CHAR_BLANK;
}

uint8_t junction_for_cell(const Form& f, int line, int column) {
  return junction_char(char_or_blank(f, line, column - 1), char_or_blank(f, line - 1, column),
                       char_or_blank(f, line, column + 1), char_or_blank(f, line + 1, column),
                       char_or_blank(f, line, column));
}

void junction_at(Form& f, int line, int column) { graphics_put(f, line, column, junction_for_cell(f, line, column)); }

namespace {

void patch_one(Form& f, int line, int column) {
  if (!cell_in_form(f, line, column) || (f.flag(line, column) & CellFlags::Protected)) return;
  // Written directly because graphics_put would also zero the flag byte.
  f.cell(line, column).ch = junction_for_cell(f, line, column);
}

}  // namespace

void patch_cells(Form& f) {
  const int last_line = f.settings.lines - 1;
  const int last_column = f.settings.columns - 1;
  patch_one(f, 0, 0);
  patch_one(f, 0, last_column);
  patch_one(f, last_line, 0);
  patch_one(f, last_line, last_column);
  for (int line = 1; line < last_line; ++line) {
    patch_one(f, line, 0);
    patch_one(f, line, last_column);
  }
  for (int column = 1; column < last_column; ++column) {
    patch_one(f, 0, column);
    patch_one(f, last_line, column);
  }
  for (int line = 1; line < last_line; ++line)
    for (int column = 1; column < last_column; ++column) patch_one(f, line, column);
}

}  // namespace qlwn
