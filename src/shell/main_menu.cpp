#include "shell/main_menu.h"

#include "screen/menus/menu_run.h"
#include "shell/program.h"

namespace qlwn {

void run_main_menu(Program& p) {
  int code = MAIN_MENU_START;
  do {
    code = menu_run(p, code, p.menus.main_menu);
    main_menu_dispatch(p, code);
  } while (code != MAIN_MENU_QUIT);
}

}  // namespace qlwn
