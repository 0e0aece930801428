// One editor command as data: the key that runs it, the editor menu item that
// stands for it, what runs, and the rules the dispatch applies around it.
// Each command family lists its rows in its own file; see command_table.h.
#pragma once

namespace qlwn {

struct Program;

// What the editor does after a command.
enum class EditorNext { Continue, Leave };

// Runs a command; `key` is the key of the row (so one handler can serve
// several rows, as the palette keys do).
using CommandRun = EditorNext (*)(Program& p, int key);

// Rules the dispatch applies around a command's handler.
namespace CommandFlags {
constexpr unsigned MasterOnly = 0x01;   // a completed form refuses it with error_beep
constexpr unsigned ClearsBlock = 0x02;  // the block marks are hidden before it runs
constexpr unsigned RedrawAfter = 0x04;  // form window, title and status redrawn after it
}  // namespace CommandFlags

struct EditorCommand {
  int key = 0;        // 0: reached only through its menu item
  int menu_code = 0;  // editor menu code (bar * 100 + item); 0: no menu item
  CommandRun run = nullptr;
  unsigned flags = 0;
};

// The handler of a row whose command needs neither the key nor to leave the
// editor: {keys::RIGHT, 0, runs<cursor_right>}.
template <void (*F)(Program&)>
EditorNext runs(Program& p, int) {
  F(p);
  return EditorNext::Continue;
}

}  // namespace qlwn
