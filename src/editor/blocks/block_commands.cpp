// Block operations: marking, hiding and showing the block.
#include "editor/blocks/block_marks.h"
#include "editor/commands/command_families.h"
#include "platform/key_codes.h"

namespace qlwn {

namespace {

using namespace keys;

constexpr EditorCommand ROWS[] = {
    {alt('S'), 201, runs<block_mark_start>},
    {alt('E'), 202, runs<block_mark_end>},
    {alt('H'), 206, runs<block_hide>},
    {alt('V'), 207, runs<block_show>},
};

}  // namespace

std::span<const EditorCommand> block_commands() { return ROWS; }

}  // namespace qlwn
