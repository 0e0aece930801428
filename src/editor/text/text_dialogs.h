// The editor's text utility commands: find, find and replace, vertical
// text, large characters, block and field justification, the notepad.
#pragma once

namespace qlwn {
struct Program;

void find_text(Program& p);      // Alt+F
void replace_text(Program& p);   // Alt+R
void vertical_text(Program& p);  // Alt+T
void large_text(Program& p);     // Ctrl+L
void justify_block(Program& p);  // Alt+J
void justify_field(Program& p);  // Alt+Q
void notepad_menu(Program& p);   // Alt+N

}  // namespace qlwn
