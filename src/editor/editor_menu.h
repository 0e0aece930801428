// The editor's command menu. What each item does comes from the command
// table (editor/commands), so the menu and the keys share one dispatch.
#pragma once

namespace qlwn {

struct Program;

// Opens the editor menu on `start_code` and returns the chosen code (0 on
// Escape); a chosen item's code is remembered for the next F10.
int editor_menu(Program& p, int start_code);

}  // namespace qlwn
