// Saving and leaving the editor: the "Save Form Option" box of Ctrl+S and
// Alt+X, the save dialog of the form's kind and the form writer.
#pragma once

namespace qlwn {

struct Program;

// Shows the save dialog of the form's kind and writes the form. Returns
// true when the form was written; false when the dialog was abandoned or
// the write failed. Outside the editor save_form_in_memory does the same
// (nothing of the editor's screen is drawn).
bool editor_save_form(Program& p);

// The "Save Form Option" box; returns 'Y', 'N', 'R' or Esc.
int ask_save_form_option(Program& p);

// Ctrl+S (leaving = false) and Alt+X (leaving = true). Returns true when
// the editor is to be left.
bool save_form_option(Program& p, bool leaving);

}  // namespace qlwn
