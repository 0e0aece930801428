// "Select HP Font for Text": the font box of Ctrl+A F.
#pragma once

namespace qlwn {

struct Program;

// Offers the font chosen last; returns the font 1 to 9 (remembered), 0 for an
// empty answer, or Escape (27).
int choose_font(Program& p);

}  // namespace qlwn
