/*
 * Turns a key or an editor menu code into a run of a command table row. Both dispatchers look up
 * the row and hand it to run_command, which applies the row's flags around the handler. A key
 * without a row is typed.
 */
#include "editor/key_dispatch.h"

#include "editor/blocks/block_marks.h"
#include "editor/commands/command_table.h"
#include "editor/editor_screen.h"
#include "editor/typing.h"
#include "forms/form_model.h"
#include "screen/menus/menu_table.h"
#include "shell/program.h"

namespace qlwn {

EditorNext run_command(Program& p, const EditorCommand& command, int key) {
  if ((command.flags & CommandFlags::MasterOnly) && p.form.settings.type == FORM_COMPLETED) {
    error_beep(p);
    return EditorNext::Continue;
  }
  if (command.flags & CommandFlags::ClearsBlock) block_hide(p);
  EditorNext next = command.run(p, key);
  // A command that leaves the editor gets no redraw.
  if (next == EditorNext::Continue && (command.flags & CommandFlags::RedrawAfter)) editor_redraw_all(p);
  return next;
}

EditorNext dispatch_key(Program& p, int key) {
  if (const EditorCommand* command = command_for_key(key)) return run_command(p, *command, key);
  type_key(p, key);
  return EditorNext::Continue;
}

EditorNext dispatch_menu_code(Program& p, int code) {
  // Menu-only rows hold 0 as their key, so their handlers receive 0.
  if (const EditorCommand* command = command_for_menu_code(code)) return run_command(p, *command, command->key);
  if (menu_has_item(p.menus.editor_menu, code)) error_beep(p);
  return EditorNext::Continue;
}

}  // namespace qlwn
