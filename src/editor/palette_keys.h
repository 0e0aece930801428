// Alt+F1..F10 and Ctrl+F1..F10 type the 20 characters of the line-drawing
// palette.
#pragma once

namespace qlwn {

struct Program;

// The palette character of a palette key, or -1 when the key is no palette key.
int palette_character(const Program& p, int key);

}  // namespace qlwn
