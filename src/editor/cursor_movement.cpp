/*
 * Moves the cursor and the window over the form. The position is kept as the window's top-left
 * cell plus the cursor's offset in the window, so a step changes one or the other. The functions
 * only update these numbers in the form's view and draw nothing. They rely on the window size and
 * border flag in the editor state being current.
 */
#include "editor/cursor_movement.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/view_follow.h"
#include "forms/form_model.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// The largest top line and left column the view can take.
int max_top(const Program& p) { return p.form.settings.lines - p.editor.view_rows; }
int max_left(const Program& p) { return p.form.settings.columns - p.editor.view_columns; }
// With a border the first and last line and column hold the frame.
int first_cell(const Program& p) { return p.editor.has_border ? 1 : 0; }

}  // namespace

int current_line(const Program& p) { return p.form.view.top_line + p.form.view.cursor_row; }
int current_column(const Program& p) { return p.form.view.left_column + p.form.view.cursor_column; }

void cursor_right(Program& p) {
  EditorView& v = p.form.view;
  const EditorState& e = p.editor;
  // Scrolling starts two columns before the window's edge. With 80 columns shown of 100, the
  // cursor stays at offset 77 while left_column rises to 20, then walks on to 79 and stops there.
  if (v.cursor_column >= e.view_columns - 3 && v.left_column < max_left(p))
    ++v.left_column;
  else if (v.cursor_column < e.view_columns - 1)
    ++v.cursor_column;
}

void cursor_left(Program& p) {
  EditorView& v = p.form.view;
  if ((v.cursor_column == 0 || v.cursor_column == 2) && v.left_column > 0)
    --v.left_column;
  else if (v.cursor_column > 0)
    --v.cursor_column;
}

void cursor_up(Program& p) {
  EditorView& v = p.form.view;
  // Row 1 holds the cursor while lines remain above the window; only with top_line at 0 does it
  // step up to row 0.
  if (v.cursor_row > 1)
    --v.cursor_row;
  else if (v.top_line > 0)
    --v.top_line;
  else if (v.cursor_row > 0)
    --v.cursor_row;
}

void cursor_down(Program& p) {
  EditorView& v = p.form.view;
  const EditorState& e = p.editor;
  if (v.cursor_row >= e.view_rows - 2 && v.top_line < max_top(p))
    ++v.top_line;
  else if (v.cursor_row < e.view_rows - 1)
    ++v.cursor_row;
}

void page_up(Program& p) {
  EditorView& v = p.form.view;
  v.top_line = std::clamp(v.top_line - p.editor.view_rows, 0, max_top(p));
}

void page_down(Program& p) {
  EditorView& v = p.form.view;
  v.top_line = std::clamp(v.top_line + p.editor.view_rows, 0, max_top(p));
}

// Goes to the corner of the window, not of the form. The frame is stepped over only on a side
// where the window touches the form's edge.
void view_home(Program& p) {
  EditorView& v = p.form.view;
  v.cursor_row = 0;
  v.cursor_column = 0;
  if (p.editor.has_border) {
    if (v.left_column == 0) v.cursor_column = 1;
    if (v.top_line == 0) v.cursor_row = 1;
  }
}

void view_end(Program& p) {
  EditorView& v = p.form.view;
  const EditorState& e = p.editor;
  v.cursor_row = e.view_rows - 1;
  v.cursor_column = 0;
  if (e.has_border) {
    v.cursor_column = 1;
    // The form's last line is in the window here and holds the frame, so the cursor stops one row
    // above it.
    if (v.top_line + e.view_rows >= p.form.settings.lines) v.cursor_row = std::max(0, e.view_rows - 2);
  }
}

void form_home(Program& p) {
  EditorView& v = p.form.view;
  v.top_line = 0;
  v.left_column = 0;
  v.cursor_row = first_cell(p);
  v.cursor_column = first_cell(p);
}

void form_end(Program& p) {
  EditorView& v = p.form.view;
  v.top_line = max_top(p);
  v.left_column = 0;
  // With 20 rows this gives 18 inside a border and 19 without one. The lower bound of 0 covers a
  // window too small to have a row inside the frame.
  v.cursor_row = std::max(0, p.editor.view_rows - 1 - first_cell(p));
  v.cursor_column = first_cell(p);
}

void jump_top(Program& p) {
  EditorView& v = p.form.view;
  v.top_line = 0;
  v.cursor_row = first_cell(p);
}

void jump_bottom(Program& p) {
  EditorView& v = p.form.view;
  v.top_line = max_top(p);
  v.cursor_row = std::max(0, p.editor.view_rows - 1 - first_cell(p));
}

void jump_left(Program& p) {
  EditorView& v = p.form.view;
  v.left_column = 0;
  v.cursor_column = first_cell(p);
}

void jump_right(Program& p) {
  EditorView& v = p.form.view;
  v.left_column = max_left(p);
  v.cursor_column = std::max(0, p.editor.view_columns - 1 - first_cell(p));
}

void editor_view_follow(Program& p, int line, int column) {
  EditorView& v = p.form.view;
  // view_follow works on its own struct, so the position is copied in and the result copied back.
  // All four values must return together, as window and offset are only right as a pair.
  FormView fv;
  fv.first_line = v.top_line;
  fv.first_col = v.left_column;
  fv.height = p.editor.view_rows;
  fv.width = p.editor.view_columns;
  fv.line_offset = v.cursor_row;
  fv.col_offset = v.cursor_column;
  view_follow(fv, p.form.settings.lines, p.form.settings.columns, line, column);
  v.top_line = fv.first_line;
  v.left_column = fv.first_col;
  v.cursor_row = fv.line_offset;
  v.cursor_column = fv.col_offset;
}

}  // namespace qlwn
