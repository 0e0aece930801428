/*
 * Checks the key movement and window positions of a grid that holds characters 33 to 255 as
 * indexes 0 to 222, 25 to a row.
 */
#include "editor/attributes/character_grid.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"

namespace qlwn {
namespace {

using namespace keys;

// Down past the bottom wraps to the top row one column further left: index 210 is in column 10 and
// goes to 9, while column 0 goes round to 24. A character key jumps to its own cell, and Esc gives
// -1.
TEST(CharacterGrid, MovesAndWraps) {
  struct Case {
    int from, key, to;
  };
  // clang-format off
  const Case cases[] = {
      {0, RIGHT, 1},     {222, RIGHT, 0},   {222, ' ', 0},    {0, LEFT, 222},    {5, LEFT, 4},
      {100, HOME, 0},    {3, END, 222},     {30, UP, 5},      {30, DOWN, 55},
      // The last row holds 23 characters (200 to 222).
      {175, DOWN, 200},  {197, DOWN, 222},  {198, DOWN, 22},  {199, DOWN, 23},   {200, DOWN, 24},
      {210, DOWN, 9},    {222, DOWN, 21},   {21, UP, 222},    {22, UP, 198},     {24, UP, 200},
      {9, UP, 210},      {0, 'A', 32},     {0, 255, 222},     {0, '!', 0},
      {7, ESC, -1},      {7, F1 + 1, -1},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(grid_move(c.from, c.key), c.to) << c.from << " key " << c.key;
  }
}

// This holds only if Up sends no two cells to the same place.
TEST(CharacterGrid, UpAndDownUndoEachOther) {
  for (int i = 0; i <= GRID_LAST_INDEX; ++i) {
    int up = grid_move(i, UP);
    ASSERT_GE(up, 0);
    ASSERT_LE(up, GRID_LAST_INDEX);
    EXPECT_EQ(grid_move(up, DOWN), i) << i;
  }
}

TEST(CharacterGrid, NineRowsFitTheWindow) {
  EXPECT_EQ(GRID_ROWS, 9);
  EXPECT_EQ(grid_window_row(0), 5);
  EXPECT_EQ(grid_window_row(GRID_LAST_INDEX), 21);
  EXPECT_EQ(grid_window_column(24), 74);
  EXPECT_EQ(grid_char(GRID_LAST_INDEX), 255);
  EXPECT_EQ(grid_index(' '), -1);
}

}  // namespace
}  // namespace qlwn
