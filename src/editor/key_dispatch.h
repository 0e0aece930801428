// Running editor commands from the command table: a key, or an item of the
// editor menu, finds its row; the row's rules are applied around its handler.
#pragma once

#include "editor/commands/editor_command.h"

namespace qlwn {

struct Program;

// Runs one row: refused with error_beep in a completed form when it is for
// master forms only; the block hidden first when it clears the block; the
// screen redrawn after when it asks for that.
EditorNext run_command(Program& p, const EditorCommand& command, int key);

// Runs the command of a key; a key that is no command goes to typing (which
// beeps for anything that is not a character).
EditorNext dispatch_key(Program& p, int key);

// Runs the command of an editor menu code. An item of the menu without a
// command beeps; any other code (the bar items, Escape's 0) resumes editing.
EditorNext dispatch_menu_code(Program& p, int code);

}  // namespace qlwn
