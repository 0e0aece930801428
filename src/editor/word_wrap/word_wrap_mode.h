// Word wrap in the editor (Alt+W): the start with its refusals, the field a
// completed form marks by itself, and the mode's loop, which owns the
// keyboard until Escape or Alt+W. The cell work is in the word_wrap_* files
// beside this one; this layer reads keys and keeps the screen up to date.
#pragma once

namespace qlwn {

struct Program;

// Marks the unprotected field around the cursor as the block (nothing when
// the cursor's cell is protected).
void mark_field_block(Program& p);
// True when the mode may run and the user did not answer the start box with
// Escape; otherwise the refusal box was shown.
bool word_wrap_start(Program& p);
// Runs the mode until Escape or Alt+W; the screen context is restored and
// the editor's screen redrawn afterwards.
void word_wrap_run(Program& p);

}  // namespace qlwn
