// The graphics walkaround's state and its pens: with pen G the cursor draws
// joined lines as it moves, turning corners by the turn table; E erases and
// D drags a character along.
#pragma once

#include <cstdint>

#include "forms/cell_pos.h"
#include "forms/form_model.h"

namespace qlwn {

// Directions of the cursor keys in the walkaround; none before the first move.
enum WalkDirection : int { WALK_NONE = 0, WALK_LEFT = 1, WALK_UP = 2, WALK_RIGHT = 3, WALK_DOWN = 4 };

// Kept for the whole run; turning the walkaround on sets all but drag_char.
struct WalkState {
  char pen = 'N';  // N neutral, G graphics, E erase, D drag
  int direction = WALK_NONE;
  int prev_direction = WALK_NONE;
  int last_line = 0;  // the cursor cell after the previous key
  int last_column = 0;
  uint8_t drag_char = CHAR_BLANK;
};

// The palette slot that turns from the previous direction into the new one,
// or -1 when the pair has no turn (before the first move).
int walk_turn_slot(int prev_direction, int direction);

// The pen's work after one key: `before` is the cell the cursor stood on
// before the key, `after` the cell it stands on now.
void walk_pen_action(Form& f, const WalkState& w, CellPos before, CellPos after);

}  // namespace qlwn
