#include "screen/dialogs/dialog_window.h"

#include "shell/program.h"

namespace qlwn {

namespace {
ColourRole background(int scheme) { return scheme == 1 ? COLOR_SECOND_BG : COLOR_ALT_BG; }
}  // namespace

int dialog_frame_attr(Program& p, int scheme) { return colour_attr(p, background(scheme), COLOR_BORDER_TEXT); }
int dialog_text_attr(Program& p, int scheme) { return colour_attr(p, background(scheme), COLOR_MAIN_TEXT); }

void dialog_window_create(Program& p, WindowRecord& w, int top, int left, int bottom, int right,
                          const std::string& title, int scheme) {
  win_create(p.screen, w, top, left, bottom, right, FRAME_DOUBLE, dialog_frame_attr(p, scheme),
             dialog_text_attr(p, scheme), OPEN_PLAIN);
  if (!title.empty()) win_set_title(p.screen, w, framed_title(title), 2);
}

void dialog_window_close(Program& p, WindowRecord& w) {
  win_hide(p.screen, w);
  win_destroy(p.screen, w);
}

}  // namespace qlwn
