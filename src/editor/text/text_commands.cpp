// The text utilities' keys and editor menu items.
#include "editor/commands/command_families.h"
#include "editor/text/text_dialogs.h"
#include "platform/key_codes.h"

namespace qlwn {

namespace {

using namespace keys;

constexpr unsigned REDRAW = CommandFlags::RedrawAfter;

// clang-format off
constexpr EditorCommand ROWS[] = {
    {alt('F'), 409, runs<find_text>, REDRAW},
    {alt('R'), 410, runs<replace_text>, REDRAW},
    {alt('T'), 411, runs<vertical_text>, REDRAW},
    {ctrl('L'), 607, runs<large_text>, REDRAW},
    {alt('J'), 0, runs<justify_block>, REDRAW},
    {alt('Q'), 0, runs<justify_field>, REDRAW},
    {alt('N'), 405, runs<notepad_menu>, REDRAW},
};
// clang-format on

}  // namespace

std::span<const EditorCommand> text_commands() { return ROWS; }

}  // namespace qlwn
