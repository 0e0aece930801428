// What the global keys open from any screen: Ctrl+X the command
// interpreter, F1 the manual at the current help context.
#pragma once

namespace qlwn {
struct Program;
void run_command_interpreter(Program& p);
void show_help_for_context(Program& p);
}  // namespace qlwn
