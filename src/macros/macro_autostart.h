#pragma once

namespace qlwn {
struct Program;
// Clears the key reader's state and, when the macro file holds a macro for
// Shift+F10, starts playing it.
void macro_autostart(Program& p);
}  // namespace qlwn
