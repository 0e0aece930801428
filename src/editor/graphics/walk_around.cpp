/*
 * Works out which cells a pen writes after a key in the walkaround. It touches form cells only;
 * the caller moves the cursor and fills the WalkState beforehand, and shows the cells afterwards.
 * With the graphics pen the cell being left gets its turn first, then the new cell gets a cross
 * for its neighbours to join.
 */
#include "editor/graphics/walk_around.h"

#include "editor/graphics/junction_patch.h"
#include "editor/graphics/line_cells.h"
#include "editor/graphics/line_palette_sets.h"

namespace qlwn {

namespace {

// Turn slots by previous direction (rows) and new direction (columns), both
// in the order left, up, right, down.
// clang-format off
constexpr int TURN_SLOTS[4][4] = {
    {SLOT_HORIZONTAL, SLOT_BOTTOM_LEFT, SLOT_HORIZONTAL, SLOT_TOP_LEFT},       // left
    {SLOT_TOP_RIGHT, SLOT_VERTICAL, SLOT_TOP_LEFT, SLOT_VERTICAL},             // up
    {SLOT_HORIZONTAL, SLOT_BOTTOM_RIGHT, SLOT_HORIZONTAL, SLOT_TOP_RIGHT},     // right
    {SLOT_BOTTOM_RIGHT, SLOT_VERTICAL, SLOT_BOTTOM_LEFT, SLOT_VERTICAL},       // down
};
// clang-format on

bool writable(const Form& f, CellPos c) {
  return cell_in_form(f, c.line, c.column) && !(f.flag(c.line, c.column) & CellFlags::Protected);
}

}  // namespace

int walk_turn_slot(int prev_direction, int direction) {
  if (prev_direction < WALK_LEFT || prev_direction > WALK_DOWN || direction < WALK_LEFT || direction > WALK_DOWN)
    return -1;
  // Directions count from 1 and the table from 0: right (3) then down (4) reads TURN_SLOTS[2][3],
  // the top-right corner.
  return TURN_SLOTS[prev_direction - 1][direction - 1];
}

void walk_pen_action(Form& f, const WalkState& w, CellPos before, CellPos after) {
  const uint8_t cross = f.palette[SLOT_CROSS];
  switch (w.pen) {
    case 'D': graphics_put(f, after.line, after.column, w.drag_char); break;
    case 'E': graphics_put(f, after.line, after.column, CHAR_BLANK); break;
    case 'G': {
      if (writable(f, before)) {
        int slot = walk_turn_slot(w.prev_direction, w.direction);
        graphics_put(f, before.line, before.column, slot < 0 ? cross : f.palette[slot]);
        junction_at(f, before.line, before.column);
      }
      if (writable(f, after)) {
        graphics_put(f, after.line, after.column, cross);
        // The previous cell is joined once the new one holds its cross, so it can connect to it;
        // the new cell comes last and sees the joined result.
        if (writable(f, CellPos{w.last_line, w.last_column})) {
          graphics_put(f, w.last_line, w.last_column, cross);
          junction_at(f, w.last_line, w.last_column);
        }
        junction_at(f, after.line, after.column);
      }
      break;
    }
    default: break;
  }
}

}  // namespace qlwn
