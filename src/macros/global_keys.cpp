#include "macros/global_keys.h"

#include "shell/program.h"

namespace qlwn {

// The command interpreter and the manual arrive with their own modules;
// until then the keys only beep.
void run_command_interpreter(Program& p) { error_beep(p); }

void show_help_for_context(Program& p) { error_beep(p); }

}  // namespace qlwn
