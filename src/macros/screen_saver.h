#pragma once

namespace qlwn {
struct Program;
// Blanks the screen and moves a small "Press any key" box about until a key
// is pressed; that key only ends the screen saver.
void screen_saver(Program& p);
}  // namespace qlwn
