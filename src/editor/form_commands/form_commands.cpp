// The form-wide editor commands: the additional command menu, form
// information, message level, resizing, clearing the form and field markers.
#include "editor/commands/command_families.h"
#include "editor/editor_screen.h"
#include "editor/form_commands/form_dialogs.h"
#include "editor/form_commands/form_information.h"
#include "editor/resize_form.h"
#include "forms/fill_out.h"
#include "forms/form_model.h"
#include "platform/key_codes.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

using namespace keys;

// Alt+-: Enter key mode and the completed to master conversion.
EditorNext additional_commands(Program& p, int) {
  // clang-format off
  int choice = message_box(p, 'O', MSG_CENTRED, 1, HelpList{105},
                           {"Additional Command Menu", "FE", "6", "    More Commands for Quillon", "",
                            "E  Enter key mode - db or wp (toggles)",
                            "F  Form type conversion - completed to master", "",
                            "What is your choice (E or F)? "});
  // clang-format on
  if (choice == 'E')
    p.config.enter_mode = p.config.enter_mode == 'W' ? 'D' : 'W';
  else if (choice == 'F')
    form_to_master(p);
  return EditorNext::Continue;
}

// F2: the size dialog, then overwrite mode and the view at the origin.
EditorNext resize_from_editor(Program& p, int) {
  EditorView& v = p.form.view;
  p.abandon = false;
  resize_form(p);
  if (!p.abandon) {
    v.insert_mode = 0;
    v.top_line = v.left_column = v.cursor_row = v.cursor_column = 0;
  }
  editor_redraw_all(p);
  if (!p.abandon && p.editor.has_border) v.cursor_row = v.cursor_column = 1;
  return EditorNext::Continue;
}

constexpr EditorCommand ROWS[] = {
    {ALT_MINUS, 710, additional_commands, CommandFlags::RedrawAfter},
    {F2, 401, resize_from_editor, CommandFlags::MasterOnly | CommandFlags::ClearsBlock},
    {F3, 402, runs<add_field_markers_command>, CommandFlags::RedrawAfter},
    {F4, 403, runs<delete_field_markers_command>, CommandFlags::RedrawAfter},
    {F9, 404, runs<clear_form>, CommandFlags::ClearsBlock | CommandFlags::RedrawAfter},
    {alt('I'), 702, runs<show_form_information>, CommandFlags::RedrawAfter},
    {ctrl('V'), 709, runs<set_message_level>, CommandFlags::RedrawAfter},
};

}  // namespace

std::span<const EditorCommand> form_commands() { return ROWS; }

}  // namespace qlwn
