// Typing, deleting and backspacing in the current field: the run of
// unprotected cells from the cursor to the next protected cell or the end of
// the line.
#pragma once

namespace qlwn {

struct Program;

// The last column of the field that starts at (line, column), or column - 1
// when the cell is protected or lies on the border column.
int field_last_column(const Program& p, int line, int column);
// The typing rule for a key that is no command.
void type_key(Program& p, int key);
void delete_at_cursor(Program& p);  // Del, Ctrl+G
void backspace(Program& p);         // Ctrl+H

}  // namespace qlwn
