// The editor's viewport rule: keeps the view of the form on a form position.
#pragma once

namespace qlwn {

// The visible part of the form and the cursor within it, all counted from 0.
// height and width never exceed the form's line and column counts.
struct FormView {
  int first_line = 0;
  int first_col = 0;
  int height = 0;
  int width = 0;
  int line_offset = 0;  // cursor line - first_line
  int col_offset = 0;   // cursor column - first_col
};

// Moves the view so that (line, column) is visible, scrolling so that the
// position lands near the middle when it was outside, and sets the offsets.
void view_follow(FormView& view, int form_lines, int form_cols, int line, int column);

}  // namespace qlwn
