/*
 * Builds the small notice window of the macro screens, as wide as the longer of its text and
 * framed title, and picks the highlight colour.
 */
#include "macros/macro_dialog_window.h"

#include <algorithm>

#include "screen/dialogs/dialog_window.h"
#include "shell/program.h"

namespace qlwn {

void macro_notice_open(Program& p, WindowRecord& w, const std::string& title, const std::string& text) {
  int width = std::max<int>(text.size(), framed_title(title).size()) + 3;
  int left = (SCREEN_COLS - width) / 2;
  // Rows 11 and 13 are the frame, which leaves row 12 for the text.
  dialog_window_create(p, w, 11, left, 13, left + width, title);
  win_buf_puts(w, text);
  win_open(p.screen, w);
}

int macro_highlight_attr(Program& p) { return colour_attr(p, COLOR_SECOND_BG, COLOR_EDIT_BOLD); }

}  // namespace qlwn
