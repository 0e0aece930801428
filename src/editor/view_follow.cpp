#include "editor/view_follow.h"

#include <algorithm>

namespace qlwn {

void view_follow(FormView& v, int form_lines, int form_cols, int line, int column) {
  bool line_visible = line >= v.first_line && line < v.first_line + v.height;
  bool col_visible = column >= v.first_col && column < v.first_col + v.width;
  if (!line_visible || !col_visible) {
    // Outside the view: recentre on the axis that left it, then keep both
    // first positions inside the form.
    if (!line_visible) v.first_line = line - v.height / 2 - 1;
    v.first_line = std::clamp(v.first_line, 0, std::max(0, form_lines - v.height));
    if (!col_visible) v.first_col = column - v.width / 2;
    v.first_col = std::clamp(v.first_col, 0, std::max(0, form_cols - v.width));
  }
  v.line_offset = line - v.first_line;
  v.col_offset = column - v.first_col;
}

}  // namespace qlwn
