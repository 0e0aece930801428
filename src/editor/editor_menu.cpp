/*
 * Runs the editor's menu and remembers the chosen code; codes below 100 leave last_menu_code
 * unchanged.
 */
#include "editor/editor_menu.h"

#include "screen/menus/menu_run.h"
#include "shell/program.h"

namespace qlwn {

int editor_menu(Program& p, int start_code) {
  int code = menu_run(p, start_code, p.menus.editor_menu);
  if (code >= 100) p.editor.last_menu_code = code;
  return code;
}

}  // namespace qlwn
