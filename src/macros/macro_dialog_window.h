// The framed windows the macro screens use, in the dialog colours.
#pragma once

#include <string>

#include "screen/window.h"

namespace qlwn {
struct Program;

// Creates a framed, titled window (not yet open) in the secondary colours.
void macro_window_create(Program& p, WindowRecord& w, int top, int left, int bottom, int right,
                         const std::string& title);
// A window of one text row centred on the screen, opened, showing `text`.
void macro_notice_open(Program& p, WindowRecord& w, const std::string& title, const std::string& text);
void macro_window_close(Program& p, WindowRecord& w);
int macro_highlight_attr(Program& p);
}  // namespace qlwn
