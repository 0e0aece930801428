// The start-up steps that belong to other parts of the program: each is a
// function those parts fill in, so start-up reads as the list of its steps.
#pragma once

namespace qlwn {
struct Program;
namespace startup_hooks {
// Step 5: the defaults kept outside the configuration record (form names,
// export options, the notepad, the macro work area).
void after_defaults(Program& p);
// Step 6: the configuration file read over the defaults, without a dialog.
void load_configuration_silently(Program& p);
// Steps 10 to 13: menu tables, the empty form, the key reader and the
// autostart macro.
void before_main_menu(Program& p);
}  // namespace startup_hooks
}  // namespace qlwn
