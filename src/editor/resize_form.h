// The " Size Form " dialog: the number of lines and columns of the form.
#pragma once

namespace qlwn {

struct Program;

// Asks for the form's lines (2 to 132) and columns (8 to 248). Escape
// abandons (abandon flag set, nothing changed). The cells are not touched:
// text beyond a smaller size stays and comes back when the form grows.
// Returns true when abandoned.
bool resize_form(Program& p);

}  // namespace qlwn
