// Line graphics: the keys and Graphics menu items of the drawing commands,
// the box on the block (BlockOps menu) and the walkaround switch.
#include "editor/commands/command_families.h"
#include "editor/editor_screen.h"
#include "editor/graphics/line_commands.h"
#include "editor/graphics/walk_around_mode.h"
#include "platform/key_codes.h"
#include "shell/program.h"

namespace qlwn {

namespace {

using namespace keys;
using CommandFlags::RedrawAfter;

// The palette window is also reached from the walkaround, whose rows the
// redraw afterwards must keep.
EditorNext palette_then_redraw(Program& p, int) {
  choose_palette(p);
  editor_redraw_all(p);
  if (p.editor.walk_mode) walk_show_rows(p);
  return EditorNext::Continue;
}

constexpr EditorCommand ROWS[] = {
    {F5, 601, runs<draw_line>, RedrawAfter},
    {F6, 602, runs<erase_line>, RedrawAfter},
    {F7, 603, runs<draw_border>, RedrawAfter},
    {F8, 604, runs<erase_border>, RedrawAfter},
    {alt('G'), 605, runs<walk_toggle>},
    {alt('P'), 606, runs<patch_form>, RedrawAfter},
    {alt('K'), 608, runs<draw_grid>, RedrawAfter},
    {alt('L'), 609, palette_then_redraw},
    {alt('Y'), 610, runs<cfo_grid>, RedrawAfter},
    {ctrl('B'), 209, runs<draw_box>, RedrawAfter},
};

}  // namespace

std::span<const EditorCommand> graphics_commands() { return ROWS; }

}  // namespace qlwn
