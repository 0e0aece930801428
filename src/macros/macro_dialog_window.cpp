#include "macros/macro_dialog_window.h"

#include <algorithm>

#include "shell/program.h"

namespace qlwn {

void macro_window_create(Program& p, WindowRecord& w, int top, int left, int bottom, int right,
                         const std::string& title) {
  win_create(p.screen, w, top, left, bottom, right, FRAME_DOUBLE, colour_attr(p, COLOR_SECOND_BG, COLOR_BORDER_TEXT),
             colour_attr(p, COLOR_SECOND_BG, COLOR_MAIN_TEXT), OPEN_PLAIN);
  win_set_title(p.screen, w, framed_title(title), 2);
}

void macro_notice_open(Program& p, WindowRecord& w, const std::string& title, const std::string& text) {
  int width = std::max<int>(text.size(), framed_title(title).size()) + 3;
  int left = (SCREEN_COLS - width) / 2;
  macro_window_create(p, w, 11, left, 13, left + width, title);
  win_buf_puts(w, text);
  win_open(p.screen, w);
}

void macro_window_close(Program& p, WindowRecord& w) {
  win_hide(p.screen, w);
  win_destroy(p.screen, w);
}

int macro_highlight_attr(Program& p) { return colour_attr(p, COLOR_SECOND_BG, COLOR_EDIT_BOLD); }

}  // namespace qlwn
