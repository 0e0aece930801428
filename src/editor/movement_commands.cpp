// Cursor and view movement, Tab, Shift+Tab and Enter.
#include "editor/commands/command_families.h"
#include "editor/cursor_movement.h"
#include "editor/tab_enter.h"
#include "platform/key_codes.h"

namespace qlwn {

namespace {

using namespace keys;

// clang-format off
constexpr EditorCommand ROWS[] = {
    {RIGHT, 0, runs<cursor_right>},
    {LEFT, 0, runs<cursor_left>},
    {UP, 0, runs<cursor_up>},
    {DOWN, 0, runs<cursor_down>},
    {PGUP, 0, runs<page_up>},
    {PGDN, 0, runs<page_down>},
    {HOME, 0, runs<view_home>},
    {END, 0, runs<view_end>},
    {CTRL_HOME, 0, runs<form_home>},
    {CTRL_END, 0, runs<form_end>},
    {CTRL_PGUP, 0, runs<jump_top>},
    {CTRL_PGDN, 0, runs<jump_bottom>},
    {CTRL_LEFT, 0, runs<jump_left>},
    {CTRL_RIGHT, 0, runs<jump_right>},
    {TAB, 0, runs<tab_forward>},
    {SHIFT_TAB, 0, runs<tab_back>},
    {ENTER, 0, runs<enter_key>},
};
// clang-format on

}  // namespace

// The span points into ROWS, whose static storage keeps it valid for the whole run. The second
// field is 0 in these rows, where the session and text tables hold their menu codes, so a movement
// is found by its key.
std::span<const EditorCommand> movement_commands() { return ROWS; }

}  // namespace qlwn
