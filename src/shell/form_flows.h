// The main menu's flows that choose a form, open it and hand it to the
// editor or the printer, and keep the menu's "Resume" items in step with the
// form in memory.
#pragma once

#include <cstdint>

namespace qlwn {
struct Program;

// Puts the main menu table back to the counts it starts with, hiding every
// "Resume" item.
void rebuild_main_menu(Program& p);

// Asks for the directory of the kind (FORM_MASTER or FORM_COMPLETED), scans
// it and runs the browser. True when a form was chosen (its path is then in
// file_name) and nothing was abandoned; an empty directory is reported.
// `read_info_always` reads the headers even of an empty scan (the print
// commands).
bool pick_form(Program& p, int16_t kind, bool read_info_always);

// Create / TypeName (201).
void flow_create(Program& p);
// The "Resume" items (202, 303, 403, 503): the editor on the form in memory.
void flow_resume(Program& p);
// Edit: SelectForm (301, select) or TypeName (302).
void flow_edit(Program& p, bool select);
// Fillout: SelectForm (401, select) or TypeName (402).
void flow_fill_out(Program& p, bool select);
// Revise: SelectForm (501, select) or TypeName (502).
void flow_revise(Program& p, bool select);
// Print / Master (601, kind 1) and Print / Completed (602, kind 2).
void flow_print(Program& p, int kind);

// The steps after a form has been named in file_name (each does nothing
// when the abandon flag is set).
void open_and_edit(Program& p);
void open_and_fill_out(Program& p);
void open_and_revise(Program& p);

}  // namespace qlwn
