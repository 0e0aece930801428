// The one-line notices of the macro screens and their highlight colour.
#pragma once

#include <string>

#include "screen/window.h"

namespace qlwn {
struct Program;

// A window of one text row centred on the screen, opened, showing `text`.
void macro_notice_open(Program& p, WindowRecord& w, const std::string& title, const std::string& text);
int macro_highlight_attr(Program& p);
}  // namespace qlwn
