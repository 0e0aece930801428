// The editor's block and line commands: copy, move and delete the block,
// the Ctrl+K block menu, insert and delete a line. Each asks its
// confirmation from its message level on, runs the cell logic of
// block_cells.h and shows the cells that changed.
#pragma once

namespace qlwn {

struct Program;

void block_copy(Program& p);    // Alt+C
void block_move(Program& p);    // Alt+M
void block_delete(Program& p);  // Alt+D
// Ctrl+K: the key of the chosen block command, or 0 for none (Escape, or a
// key that is no choice, which beeps).
int block_menu(Program& p);
void line_insert(Program& p);  // Ctrl+Enter, Ctrl+J
void line_delete(Program& p);  // Ctrl+Y

}  // namespace qlwn
