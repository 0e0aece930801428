/*
 * Rewrites characters in the form's planes while leaving protected cells alone; marker changes
 * stop at the form's size, but clearing covers the whole planes.
 */
#include "editor/form_commands/form_cells.h"

#include <algorithm>

namespace qlwn {

namespace {

void replace_unprotected(Form& f, uint8_t from, uint8_t to) {
  // Limiting the size to the plane dimensions keeps the cell lookups within the planes.
  const int lines = std::min<int>(f.settings.lines, FORM_MAX_LINES);
  const int columns = std::min<int>(f.settings.columns, FORM_MAX_COLUMNS);
  for (int line = 0; line < lines; ++line)
    for (int column = 0; column < columns; ++column) {
      FormCell& c = f.cell(line, column);
      if (c.ch == from && !(f.flag(line, column) & CellFlags::Protected)) c.ch = to;
    }
}

}  // namespace

void clear_unprotected_cells(Form& f) {
  for (int i = 0; i < FORM_CELLS; ++i) {
    // The test comes first because clearing the flags would erase the protection bit itself.
    if (f.flags[i] & CellFlags::Protected) continue;
    f.chars[i].ch = CHAR_BLANK;
    f.flags[i] = 0;
  }
}

void add_field_markers(Form& f) { replace_unprotected(f, CHAR_BLANK, CHAR_FIELD_MARKER); }

void delete_field_markers(Form& f) { replace_unprotected(f, CHAR_FIELD_MARKER, CHAR_BLANK); }

}  // namespace qlwn
