// The small form-wide dialogs of the editor: the message level, clearing the
// form and the field markers.
#pragma once

namespace qlwn {

struct Program;

// Ctrl+V: "0" to "4" set the message level; Escape keeps it; any other key
// beeps and keeps it.
void set_message_level(Program& p);
// F9: after Y, every unprotected cell of the planes is blanked.
void clear_form(Program& p);
// F3 and F4: after Y, blanks inside the form become "~" (add) or "~"
// becomes a blank (delete).
void add_field_markers_command(Program& p);
void delete_field_markers_command(Program& p);

}  // namespace qlwn
