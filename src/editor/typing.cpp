/*
 * Handles typing, deleting and backspacing within a field, a run of unprotected cells on one line.
 * Insertions and deletions shift characters together with their flag bytes, no further than the
 * end given by field_last_column, so protected cells and other lines stay untouched. Changed cells
 * are recoloured before they are shown.
 */
#include "editor/typing.h"

#include "editor/cursor_movement.h"
#include "editor/editor.h"
#include "editor/editor_screen.h"
#include "forms/form_model.h"
#include "shell/program.h"

namespace qlwn {

namespace {

bool is_protected(const Program& p, int line, int column) {
  return (p.form.flag(line, column) & CellFlags::Protected) != 0;
}

// Shows the cells of a field after they moved.
void show_run(Program& p, int line, int first, int last) {
  for (int c = first; c <= last; ++c) {
    cell_recolour(p.form, p.config.colors, line, c);
    editor_show_cell(p, line, c);
  }
}

// Removes the cell at `column` from its field: the cells after it move one
// left and the field's last cell becomes an empty cell.
void delete_in_field(Program& p, int line, int column) {
  int last = field_last_column(p, line, column);
  if (last < column) {
    error_beep(p);
    return;
  }
  Form& f = p.form;
  // Runs left to right so that each cell is read before it is overwritten: deleting B from "ABCD"
  // gives "ACD" and a blank.
  for (int c = column; c < last; ++c) {
    f.cell(line, c).ch = f.cell(line, c + 1).ch;
    f.flag(line, c) = f.flag(line, c + 1);
  }
  f.cell(line, last).ch = CHAR_BLANK;
  f.flag(line, last) = 0;
  show_run(p, line, column, last);
}

}  // namespace

// A result of column - 1 means that no editable field starts here; callers test for last < column.
int field_last_column(const Program& p, int line, int column) {
  const int columns = p.form.settings.columns;
  if (line < 0 || line >= p.form.settings.lines || column < 0 || column >= columns) return column - 1;
  if (is_protected(p, line, column)) return column - 1;
  int last = column;
  while (last + 1 < columns && !is_protected(p, line, last + 1)) ++last;
  // The last form column belongs to the border: with 80 columns, a run reaching column 79 ends at
  // 78.
  if (p.editor.has_border && last == columns - 1) --last;
  return last;
}

void type_key(Program& p, int key) {
  int line = current_line(p);
  int column = current_column(p);
  // A refused key still moves the cursor on; key 0 does so without a beep.
  if (key < 32 || key > 255 || is_protected(p, line, column)) {
    if (key != 0) error_beep(p);
    cursor_right(p);
    return;
  }
  Form& f = p.form;
  if (f.view.insert_mode) {
    int last = field_last_column(p, line, column);
    if (last > column) {
      // Runs right to left so that no cell is overwritten before it is copied. The character in
      // the field's last cell is lost.
      for (int c = last; c > column; --c) {
        f.cell(line, c).ch = f.cell(line, c - 1).ch;
        f.flag(line, c) = f.flag(line, c - 1);
      }
      f.flag(line, column) = 0;
      show_run(p, line, column + 1, last);
    } else if (last == column) {
      f.flag(line, column) = 0;
    }
  }
  f.cell(line, column).ch = static_cast<uint8_t>(key);
  // When overwriting, codes below 127 keep the cell's flag byte.
  if (key >= 127) f.flag(line, column) = 0;
  cell_recolour(p.form, p.config.colors, line, column);
  editor_show_cell(p, line, column);
  cursor_right(p);
}

void delete_at_cursor(Program& p) {
  int line = current_line(p);
  int column = current_column(p);
  if (is_protected(p, line, column)) {
    error_beep(p);
    return;
  }
  delete_in_field(p, line, column);
}

void backspace(Program& p) {
  int first = p.editor.has_border ? 1 : 0;
  if (current_column(p) <= 0) {
    // Nothing lies left of the first column: the cell under the cursor stays.
    error_beep(p);
    return;
  }
  // The cursor moves before the test, so the position is read afterwards and a refused deletion
  // still leaves the cursor moved.
  cursor_left(p);
  int line = current_line(p);
  int column = current_column(p);
  if (column >= first && !is_protected(p, line, column))
    delete_in_field(p, line, column);
  else
    error_beep(p);
}

}  // namespace qlwn
