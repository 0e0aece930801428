// What the editor keeps for the run besides the form's own view state.
#pragma once

#include "editor/attributes/attribute_memory.h"
#include "editor/graphics/walk_around.h"

namespace qlwn {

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

}  // namespace qlwn
