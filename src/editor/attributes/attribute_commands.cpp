// Attributes and fonts: Ctrl+A and Ctrl+E over the marked block, Alt+A the
// character lookup and Alt+Z the printer-command characters, both of which
// type the chosen character at the cursor.
#include "editor/attributes/block_attribute_commands.h"
#include "editor/attributes/character_lookup.h"
#include "editor/attributes/printer_command_character.h"
#include "editor/commands/command_families.h"
#include "editor/typing.h"
#include "platform/key_codes.h"

namespace qlwn {

namespace {

using namespace keys;
using namespace CommandFlags;

EditorNext add(Program& p, int) {
  add_attributes(p);
  return EditorNext::Continue;
}

EditorNext erase(Program& p, int) {
  erase_attributes(p);
  return EditorNext::Continue;
}

// Types a chosen character through the typing rule; Escape types nothing.
void type_chosen(Program& p, int ch) {
  if (ch != ESC) type_key(p, ch);
}

EditorNext lookup(Program& p, int) {
  type_chosen(p, character_lookup(p, "Alternate Character Lookup"));
  return EditorNext::Continue;
}

EditorNext printer_command(Program& p, int) {
  type_chosen(p, printer_command_character(p));
  return EditorNext::Continue;
}

constexpr EditorCommand ROWS[] = {
    {ctrl('A'), 208, add, RedrawAfter},
    {ctrl('E'), 210, erase, RedrawAfter},
    {alt('A'), 0, lookup, RedrawAfter},
    {alt('Z'), 0, printer_command, RedrawAfter},
};

}  // namespace

std::span<const EditorCommand> attribute_commands() { return ROWS; }

}  // namespace qlwn
