#include "macros/global_keys.h"

#include "shell/program.h"
#include "shell/run_program.h"

namespace qlwn {

void run_command_interpreter(Program& p) { dos_shell(p); }

// The manual arrives with its own module; until then F1 only beeps.
void show_help_for_context(Program& p) { error_beep(p); }

}  // namespace qlwn
