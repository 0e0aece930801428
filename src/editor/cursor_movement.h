// Cursor and view movement in the form window. The current cell is
// (top_line + cursor_row, left_column + cursor_column).
#pragma once

namespace qlwn {

struct Program;

int current_line(const Program& p);
int current_column(const Program& p);

void cursor_right(Program& p);
void cursor_left(Program& p);
void cursor_up(Program& p);
void cursor_down(Program& p);
void page_up(Program& p);
void page_down(Program& p);
void view_home(Program& p);    // Home
void view_end(Program& p);     // End
void form_home(Program& p);    // Ctrl+Home
void form_end(Program& p);     // Ctrl+End
void jump_top(Program& p);     // Ctrl+PgUp
void jump_bottom(Program& p);  // Ctrl+PgDn
void jump_left(Program& p);    // Ctrl+Left
void jump_right(Program& p);   // Ctrl+Right
// Puts the cursor on a form cell, moving the view only when the cell lies
// outside the window.
void editor_view_follow(Program& p, int line, int column);

}  // namespace qlwn
