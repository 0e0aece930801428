// Saving and leaving the editor, the Exit items of the editor menu and its
// Manual items.
#include "editor/commands/command_families.h"
#include "editor/save_leave.h"
#include "manual/manual.h"
#include "platform/key_codes.h"
#include "shell/program.h"

namespace qlwn {

namespace {

using namespace keys;

EditorNext save_and_resume(Program& p, int) {
  save_form_option(p, false);
  return EditorNext::Continue;
}

EditorNext save_and_leave(Program& p, int) {
  return save_form_option(p, true) ? EditorNext::Leave : EditorNext::Continue;
}

// MainMenu: leaves at once, without asking and without saving.
EditorNext leave_without_saving(Program&, int) { return EditorNext::Leave; }

EditorNext resume_editing(Program&, int) { return EditorNext::Continue; }

// The Manual items open the manual on their pages.
template <int CODE>
EditorNext manual_pages(Program& p, int) {
  manual_show_pages(p, manual_editor_menu_pages(CODE));
  return EditorNext::Continue;
}

constexpr unsigned REDRAW = CommandFlags::RedrawAfter;

constexpr EditorCommand ROWS[] = {
    {ctrl('S'), 301, save_and_resume, REDRAW},
    {alt('X'), 801, save_and_leave, REDRAW},
    {0, 802, leave_without_saving},
    {0, 803, resume_editing},
    {0, 101, manual_pages<101>},
    {0, 102, manual_pages<102>},
    {0, 103, manual_pages<103>},
    {0, 104, manual_pages<104>},
    {0, 105, manual_pages<105>},
    {0, 106, manual_pages<106>},
    {0, 107, manual_pages<107>},
};

}  // namespace

std::span<const EditorCommand> session_commands() { return ROWS; }

}  // namespace qlwn
