/*
 * Keeps the block marks in the form's view and the colours of the cells in step. The commands work
 * out a new rectangle and pass it to block_set, which stores it and recolours the old and the new
 * area. Recolouring updates the form's cells first and then the part visible in the window.
 */
#include "editor/blocks/block_marks.h"

#include "editor/cursor_movement.h"
#include "editor/editor_screen.h"
#include "shell/program.h"

namespace qlwn {

void marks_set_first(EditorView& v, int line, int column) {
  v.block_first_line = line;
  v.block_first_column = column;
  // Both coordinates of the other corner move even if only one is out of order. With the last
  // corner at (8, 20), a first corner set to (6, 25) pulls it to (6, 25), a block of one cell.
  if (v.block_last_line < line || v.block_last_column < column) {
    v.block_last_line = line;
    v.block_last_column = column;
  }
}

void marks_set_last(EditorView& v, int line, int column) {
  v.block_last_line = line;
  v.block_last_column = column;
  if (v.block_first_line > line || v.block_first_column > column) {
    v.block_first_line = line;
    v.block_first_column = column;
  }
}

void editor_recolour_rect(Program& p, const BlockRect& r) {
  BlockRect c = clip_rect(r, FORM_MAX_LINES, FORM_MAX_COLUMNS);
  for (int line = c.first_line; line <= c.last_line; ++line)
    for (int column = c.first_column; column <= c.last_column; ++column)
      cell_recolour(p.form, p.config.colors, line, column);
  // Only the part in the window reaches the screen image.
  const EditorView& v = p.form.view;
  BlockRect shown = clip_rect(c, v.top_line + p.editor.view_rows, v.left_column + p.editor.view_columns);
  // If the rectangle lies outside the window, first ends up beyond last and the loops do nothing.
  shown.first_line = std::max(shown.first_line, v.top_line);
  shown.first_column = std::max(shown.first_column, v.left_column);
  for (int line = shown.first_line; line <= shown.last_line; ++line)
    for (int column = shown.first_column; column <= shown.last_column; ++column) editor_show_cell(p, line, column);
}

void block_set(Program& p, bool marked, const BlockRect& r) {
  EditorView& v = p.form.view;
  bool was_marked = v.block_marked;
  // The old rectangle must be read before the marks are overwritten, or its cells would keep the
  // block colour.
  BlockRect old = block_marks(v);
  v.block_marked = marked;
  set_block_marks(v, r);
  if (was_marked && old.valid()) editor_recolour_rect(p, old);
  if (marked && r.valid()) editor_recolour_rect(p, r);
}

void block_mark_start(Program& p) {
  // This is a copy of the view on purpose: block_set still has to find the old marks in the form
  // to recolour them.
  EditorView v = p.form.view;
  marks_set_first(v, current_line(p), current_column(p));
  block_set(p, true, block_marks(v));
}

void block_mark_end(Program& p) {
  EditorView v = p.form.view;
  marks_set_last(v, current_line(p), current_column(p));
  block_set(p, true, block_marks(v));
}

void block_hide(Program& p) { block_set(p, false, block_marks(p.form.view)); }

void block_show(Program& p) {
  BlockRect r = block_marks(p.form.view);
  BlockRect inside = clip_to_form(r, p.form.settings);
  if (!r.valid() || !inside.valid()) {
    error_beep(p);
    return;
  }
  block_set(p, true, inside);
}

}  // namespace qlwn
