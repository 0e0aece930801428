// Drawing the editor's screen: the form window from the planes, single
// cells, the title line and the fields of the status line.
#pragma once

namespace qlwn {

struct Program;

// Window size and view clamped to the form's size; called at start and
// after anything that changes the size.
void editor_fit_view(Program& p);
// Forgets what the screen shows, so the next refresh redraws everything.
void editor_force_redraw(Program& p);
// After a command that opened windows or changed many cells: the window size
// refitted, title and status lines drawn, a full redraw on the next refresh.
void editor_redraw_all(Program& p);
// Brings the screen up to date with the form and the view: the window when
// the view moved (or a redraw was forced), the status fields that changed,
// the attribute field, and the hardware cursor.
void editor_refresh(Program& p);
// Draws one form cell if it lies inside the window.
void editor_show_cell(Program& p, int line, int column);
void editor_draw_title(Program& p);
// The whole status line, with "INS" or "OVR".
void editor_draw_status(Program& p);
// The cursor shape and the "INS"/"OVR" field for the current mode.
void editor_show_mode(Program& p);

}  // namespace qlwn
