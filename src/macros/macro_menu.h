// The Macro Menu (Alt+=) and the notices of macro recording.
#pragma once

namespace qlwn {
struct Program;

void macro_menu(Program& p);
// Shows "Recording keystroke n of 1000" for a moment.
void recording_indicator(Program& p);
// The notice that recording has stopped (stays until a key waits or 50 ticks).
void show_recording_stopped(Program& p);
}  // namespace qlwn
