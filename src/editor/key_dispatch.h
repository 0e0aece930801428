// The editor's key table: every command key to its command.
#pragma once

namespace qlwn {

struct Program;

// What the editor does after a command.
enum class EditorNext { Continue, Leave };

// Runs the command of one key (after the menu translation); a key that is
// no command goes to typing.
EditorNext dispatch_key(Program& p, int key);

}  // namespace qlwn
