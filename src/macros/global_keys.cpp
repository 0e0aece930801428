/*
 * Passes the two global key actions straight on to the shell and the manual.
 */
#include "macros/global_keys.h"

#include "manual/manual.h"
#include "shell/program.h"
#include "shell/run_program.h"

namespace qlwn {

void run_command_interpreter(Program& p) { dos_shell(p); }

void show_help_for_context(Program& p) { manual_show_context(p); }

}  // namespace qlwn
