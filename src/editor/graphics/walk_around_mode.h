// The graphics walkaround in the editor: Alt+G turns it on and off; while it
// is on the editor reads its keys through walk_key, so the cursor keys move
// and the pen draws, erases or drags.
#pragma once

namespace qlwn {

struct Program;

// Alt+G, and Esc inside the walkaround: turns the walkaround on or off.
void walk_toggle(Program& p);

// Shows the walkaround's rows (row 0 and the end of row 24) again, after a
// window or a full redraw covered them.
void walk_show_rows(Program& p);

// Reads and handles one key of the walkaround. Returns 0 when the key is
// done, Alt+G to leave the walkaround, Alt+L to choose a palette.
int walk_key(Program& p);

}  // namespace qlwn
