// The character toggles (bold, underline, user attributes 1 to 4), the
// protection toggle of completed forms and the insert mode.
#pragma once

#include <cstdint>

namespace qlwn {

struct Program;

// Flips one flag bit of the current cell (Alt+B, Alt+U, Alt+1 to Alt+4).
void toggle_cell_flag(Program& p, uint8_t bit);
// Alt+O: flips the protection of the current cell (completed forms only).
void toggle_protection(Program& p);
// Ins: insert or overwrite.
void toggle_insert_mode(Program& p);

}  // namespace qlwn
