// The full-screen editor of master and completed forms: it shows the form in
// memory in a scrolling window between a title line and a status line, types
// into unprotected cells, moves and scrolls, and turns every other key and
// every editor menu item into one command that it dispatches.
#pragma once

#include "editor/attributes/attribute_memory.h"
#include "editor/graphics/walk_around.h"

namespace qlwn {

struct Program;

// What the editor keeps for the run besides the form's own view state.
struct EditorState {
  int view_rows = 23;     // rows of the form window: min(23, lines)
  int view_columns = 80;  // columns of the form window: min(80, columns)
  bool has_border = false;
  bool walk_mode = false;
  WalkState walk;  // the walkaround's pen and directions, kept for the run
  int last_menu_code = 100;
  // Set for the duration of editor_run.
  bool running = false;
  // Redraw caches: what the screen shows now; -1 for "none".
  int shown_top = -1;
  int shown_left = -1;
  int shown_line = -1;
  int shown_column = -1;
  int shown_char = -1;
  // The default formats of the date and time feed, for the run.
  int default_date_format = 0;
  int default_time_format = 0;
  // The last character, font and printer command the attribute commands offer.
  AttributeMemory attributes;
};

// Runs the editor on the form in memory until the user leaves it.
void editor_run(Program& p);

// Whether all four corner cells of the form hold codes of 127 or above.
bool form_has_border(const Program& p);

}  // namespace qlwn
