/*
 * Flips flag bits of the cell under the cursor and switches between insert and overwrite. After a
 * flip the cell is recoloured and shown, and the cursor steps right, so repeating the key works
 * along a line.
 */
#include "editor/cell_toggles.h"

#include "editor/cursor_movement.h"
#include "editor/editor_screen.h"
#include "forms/form_model.h"
#include "shell/program.h"

namespace qlwn {

namespace {

void flip_and_show(Program& p, int line, int column, uint8_t bit) {
  p.form.flag(line, column) ^= bit;
  cell_recolour(p.form, p.config.colors, line, column);
  editor_show_cell(p, line, column);
  cursor_right(p);
}

}  // namespace

void toggle_cell_flag(Program& p, uint8_t bit) {
  int line = current_line(p);
  int column = current_column(p);
  uint8_t ch = p.form.cell(line, column).ch;
  // Line graphics and the printer command characters take no attributes.
  if ((p.form.flag(line, column) & CellFlags::Protected) || (ch >= 176 && ch <= 238)) {
    error_beep(p);
    return;
  }
  flip_and_show(p, line, column, bit);
}

void toggle_protection(Program& p) {
  if (p.form.settings.type != FORM_COMPLETED) {
    error_beep(p);
    return;
  }
  // This skips the check in toggle_cell_flag, which refuses protected cells and would make it
  // impossible to lift a protection.
  flip_and_show(p, current_line(p), current_column(p), CellFlags::Protected);
}

void toggle_insert_mode(Program& p) {
  p.form.view.insert_mode = p.form.view.insert_mode ? 0 : 1;
  editor_show_mode(p);
}

}  // namespace qlwn
