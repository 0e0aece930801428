// The editor's command table: the rows of every command family, gathered in
// one list. It is the only dispatch of editor keys and editor menu items.
#pragma once

#include <span>

#include "editor/commands/editor_command.h"

namespace qlwn {

// Every row of every family, in family order.
std::span<const EditorCommand> editor_commands();

// The row of a key, or nullptr when the key is no command (key 0 never is).
const EditorCommand* command_for_key(int key);
// The row of an editor menu code, or nullptr when no command stands behind it.
const EditorCommand* command_for_menu_code(int code);

}  // namespace qlwn
