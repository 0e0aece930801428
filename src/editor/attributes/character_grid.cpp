#include "editor/attributes/character_grid.h"

#include "platform/key_codes.h"

namespace qlwn {

static_assert(GRID_ROWS == 9 && grid_window_row(GRID_LAST_INDEX) == 21, "the grid fits the 23 window rows");

int grid_move(int index, int key) {
  using namespace keys;
  switch (key) {
    case RIGHT:
    case ' ': return index >= GRID_LAST_INDEX ? 0 : index + 1;
    case LEFT: return index <= 0 ? GRID_LAST_INDEX : index - 1;
    case HOME: return 0;
    case END: return GRID_LAST_INDEX;
    // Off the top, Up continues at the bottom of the next column; off the
    // bottom, Down continues at the top of the previous one, so the two
    // keys undo each other everywhere.
    case UP:
      if (index - GRID_ROW_LENGTH >= 0) return index - GRID_ROW_LENGTH;
      if (index + 201 <= GRID_LAST_INDEX) return index + 201;
      return index + 176;
    case DOWN:
      if (index + GRID_ROW_LENGTH <= GRID_LAST_INDEX) return index + GRID_ROW_LENGTH;
      if (index - 201 >= 0) return index - 201;
      return index - 176;
    default: return grid_index(key);
  }
}

}  // namespace qlwn
