// Block operations: marking, hiding and showing the block, copy, move and
// delete, the Ctrl+K block menu, inserting and deleting lines.
#include "editor/blocks/block_edit.h"
#include "editor/blocks/block_marks.h"
#include "editor/commands/command_families.h"
#include "editor/commands/command_table.h"
#include "editor/key_dispatch.h"
#include "platform/key_codes.h"
#include "shell/program.h"

namespace qlwn {

namespace {

using namespace keys;

// Ctrl+K: the chosen letter runs as its key; a command that is not built yet
// beeps.
EditorNext block_menu_command(Program& p, int) {
  int key = block_menu(p);
  if (key == 0) return EditorNext::Continue;
  if (const EditorCommand* command = command_for_key(key)) return run_command(p, *command, key);
  error_beep(p);
  return EditorNext::Continue;
}

// clang-format off
constexpr EditorCommand ROWS[] = {
    {alt('S'), 201, runs<block_mark_start>},
    {alt('E'), 202, runs<block_mark_end>},
    {alt('H'), 206, runs<block_hide>},
    {alt('V'), 207, runs<block_show>},
    {alt('M'), 203, runs<block_move>},
    {alt('C'), 204, runs<block_copy>},
    {alt('D'), 205, runs<block_delete>},
    {ctrl('K'), 0, block_menu_command},
    {ctrl('Y'), 407, runs<line_delete>},
    {CTRL_ENTER, 408, runs<line_insert>},
};
// clang-format on

}  // namespace

std::span<const EditorCommand> block_commands() { return ROWS; }

}  // namespace qlwn
