#include "shell/startup_hooks.h"

#include "shell/program.h"

namespace qlwn::startup_hooks {

void after_defaults(Program& p) {}

void load_configuration_silently(Program& p) {}

void before_main_menu(Program& p) {}

}  // namespace qlwn::startup_hooks
