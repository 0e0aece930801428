/*
 * Gathers the rows of the command families into one list and finds a command by key or by menu
 * code. Lookups go through the list in family order, so the first row wins if two share a key.
 */
#include "editor/commands/command_table.h"

#include <vector>

#include "editor/commands/command_families.h"

namespace qlwn {

namespace {

using Family = std::span<const EditorCommand> (*)();

// clang-format off
constexpr Family FAMILIES[] = {
    movement_commands, typing_commands, session_commands, subsystem_commands, form_commands, block_commands,
    graphics_commands, word_wrap_commands, auto_field_commands, attribute_commands, transfer_commands,
    text_commands,
};
// clang-format on

const std::vector<EditorCommand>& all_rows() {
  // Built on the first call and never changed afterwards, so the row pointers handed out stay
  // valid.
  static const std::vector<EditorCommand> rows = [] {
    std::vector<EditorCommand> v;
    for (Family family : FAMILIES)
      for (const EditorCommand& c : family()) v.push_back(c);
    return v;
  }();
  return rows;
}

}  // namespace

std::span<const EditorCommand> editor_commands() { return all_rows(); }

const EditorCommand* command_for_key(int key) {
  // Rows reached only by menu have key 0; without this test the first of them would match.
  if (key == 0) return nullptr;
  for (const EditorCommand& c : all_rows())
    if (c.key == key) return &c;
  return nullptr;
}

const EditorCommand* command_for_menu_code(int code) {
  if (code == 0) return nullptr;
  for (const EditorCommand& c : all_rows())
    if (c.menu_code == code) return &c;
  return nullptr;
}

}  // namespace qlwn
