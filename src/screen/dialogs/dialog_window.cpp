/*
 * Builds the framed windows of the dialogs in one of two colour schemes and takes them down again;
 * a created window stays closed until the caller opens it.
 */
#include "screen/dialogs/dialog_window.h"

#include "screen/ui.h"

namespace qlwn {

namespace {
ColourRole background(int scheme) { return scheme == 1 ? COLOR_SECOND_BG : COLOR_ALT_BG; }
}  // namespace

// Frame and text share one background and differ in the foreground role, so the window reads as
// one block.
int dialog_frame_attr(Ui& ui, int scheme) { return colour_attr(ui, background(scheme), COLOR_BORDER_TEXT); }
int dialog_text_attr(Ui& ui, int scheme) { return colour_attr(ui, background(scheme), COLOR_MAIN_TEXT); }

void dialog_window_create(Ui& ui, WindowRecord& w, int top, int left, int bottom, int right, const std::string& title,
                          int scheme) {
  win_create(ui.screen, w, top, left, bottom, right, FRAME_DOUBLE, dialog_frame_attr(ui, scheme),
             dialog_text_attr(ui, scheme), OPEN_PLAIN);
  if (!title.empty()) win_set_title(ui.screen, w, framed_title(title), 2);
}

void dialog_window_close(Ui& ui, WindowRecord& w) {
  win_hide(ui.screen, w);
  win_destroy(ui.screen, w);
}

}  // namespace qlwn
