/*
 * Moves the cursor for Tab, Shift+Tab and Enter, choosing by form type. In a completed form the
 * protection flags show where fields begin and end; in other forms Tab goes to fixed stops within
 * the line. Field jumps go through editor_view_follow, while tab stops and Enter set the view's
 * left column and cursor column directly, whose sum is the form column.
 */
#include "editor/tab_enter.h"

#include <algorithm>

#include "editor/cursor_movement.h"
#include "editor/editor.h"
#include "forms/form_model.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr int TAB_WIDTH = 8;

// Cells of a completed form are read line by line as one sequence of
// lines x columns positions.
struct CellWalk {
  const Program& p;
  int columns;
  int total;
  bool is_protected(int index) const {
    return (p.form.flag(index / columns, index % columns) & CellFlags::Protected) != 0;
  }
};

CellWalk walk_of(const Program& p) {
  int columns = p.form.settings.columns;
  return CellWalk{p, columns, p.form.settings.lines * columns};
}

void next_field(Program& p) {
  CellWalk w = walk_of(p);
  // The first loop leaves the current field, the second skips the protected cells behind it. From
  // a protected cell the first loop ends at once.
  int index = current_line(p) * w.columns + current_column(p);
  while (index < w.total && !w.is_protected(index)) ++index;
  while (index < w.total && w.is_protected(index)) ++index;
  if (index >= w.total) return;
  editor_view_follow(p, index / w.columns, index % w.columns);
}

void previous_field(Program& p) {
  CellWalk w = walk_of(p);
  int index = current_line(p) * w.columns + current_column(p);
  // To the first cell of the field the cursor is in.
  while (index > 0 && !w.is_protected(index) && !w.is_protected(index - 1)) --index;
  // Steps off the field's first cell, so that the next loop searches the cells before it.
  --index;
  while (index >= 0 && w.is_protected(index)) --index;
  if (index < 0) return;
  while (index > 0 && !w.is_protected(index - 1)) --index;
  editor_view_follow(p, index / w.columns, index % w.columns);
}

void next_tab_stop(Program& p) {
  EditorView& v = p.form.view;
  const int columns = p.form.settings.columns;
  // Stops lie at columns 7, 15, 23 and so on: column 6 gives 7, column 7 gives 8 / 8 * 8 + 7 = 15.
  int stop = (current_column(p) + 1) / TAB_WIDTH * TAB_WIDTH + TAB_WIDTH - 1;
  // Behind the last full stop the target is the last column: with 84 columns, 87 is above 79 and
  // becomes 83.
  if (stop > columns / TAB_WIDTH * TAB_WIDTH - 1) stop = columns - 1;
  if (stop - v.left_column < p.editor.view_columns) {
    v.cursor_column = stop - v.left_column;
    return;
  }
  v.left_column = std::clamp(stop - v.cursor_column, 0, columns - p.editor.view_columns);
  v.cursor_column = stop - v.left_column;
}

void previous_tab_stop(Program& p) {
  EditorView& v = p.form.view;
  int column = current_column(p);
  // Column 16 gives 8 / 8 * 8 + 7 = 15, column 15 gives 7.
  int stop = column <= TAB_WIDTH - 1 ? 0 : (column - TAB_WIDTH) / TAB_WIDTH * TAB_WIDTH + TAB_WIDTH - 1;
  if (stop < v.left_column) {
    v.left_column = stop;
    v.cursor_column = 0;
  } else {
    v.cursor_column = stop - v.left_column;
  }
}

}  // namespace

void tab_forward(Program& p) {
  if (p.form.settings.type == FORM_COMPLETED)
    next_field(p);
  else
    next_tab_stop(p);
}

void tab_back(Program& p) {
  if (p.form.settings.type == FORM_COMPLETED)
    previous_field(p);
  else
    previous_tab_stop(p);
}

void enter_key(Program& p) {
  if (p.form.settings.type == FORM_COMPLETED && (p.config.enter_mode == 'D' || p.config.enter_mode == 'd')) {
    next_field(p);
    return;
  }
  EditorView& v = p.form.view;
  v.left_column = 0;
  v.cursor_column = p.editor.has_border ? 1 : 0;
  cursor_down(p);
}

}  // namespace qlwn
