#include "shell/main_menu.h"

#include "screen/menus/menu_run.h"
#include "shell/program.h"
#include "shell/quit_question.h"

namespace qlwn {

void run_main_menu(Program& p) {
  int code = MAIN_MENU_START;
  for (;;) {
    code = menu_run(p, code, p.menus.main_menu);
    // Unsaved changes of the form in memory are not lost without a question.
    if (code == MAIN_MENU_QUIT && may_leave_with_form(p)) break;
    main_menu_dispatch(p, code);
  }
}

}  // namespace qlwn
