#include "shell/main_menu.h"

#include "shell/program.h"

namespace qlwn {

// Until the menus exist the program shows its background and waits for a key.
void run_main_menu(Program& p) { kbd_read(p.screen); }

}  // namespace qlwn
