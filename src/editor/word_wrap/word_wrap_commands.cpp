// Alt+W and the editor menu item "Word Wrap": starts word wrap in the block.
#include "editor/commands/command_families.h"
#include "editor/word_wrap/word_wrap_mode.h"
#include "platform/key_codes.h"

namespace qlwn {

namespace {

using namespace keys;

EditorNext word_wrap(Program& p, int) {
  if (word_wrap_start(p)) word_wrap_run(p);
  return EditorNext::Continue;
}

constexpr EditorCommand ROWS[] = {
    {alt('W'), 406, word_wrap, CommandFlags::RedrawAfter},
};

}  // namespace

std::span<const EditorCommand> word_wrap_commands() { return ROWS; }

}  // namespace qlwn
