// Framed dialog windows in the dialog colours: scheme 1 on the secondary
// background, any other scheme on the alternate one (as message boxes).
#pragma once

#include <string>

#include "screen/window.h"

namespace qlwn {
struct Ui;

int dialog_frame_attr(Ui& ui, int scheme);
int dialog_text_attr(Ui& ui, int scheme);
// Creates (does not open) a double-framed window with a centred ► title ◄
// (no title when empty).
void dialog_window_create(Ui& ui, WindowRecord& w, int top, int left, int bottom, int right, const std::string& title,
                          int scheme = 1);
// Hides and destroys a window.
void dialog_window_close(Ui& ui, WindowRecord& w);
}  // namespace qlwn
