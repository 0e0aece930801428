// The grid of the character lookup: the 223 printable characters (codes 33
// to 255) in code order, 25 to a row in 9 rows (23 in the last), and how the
// highlight moves over it.
#pragma once

namespace qlwn {

constexpr int GRID_FIRST_CHAR = 33;
constexpr int GRID_CHAR_COUNT = 223;
constexpr int GRID_LAST_INDEX = GRID_CHAR_COUNT - 1;
constexpr int GRID_ROW_LENGTH = 25;
constexpr int GRID_ROWS = (GRID_CHAR_COUNT + GRID_ROW_LENGTH - 1) / GRID_ROW_LENGTH;

constexpr int grid_char(int index) { return GRID_FIRST_CHAR + index; }
// The index of a printable character, -1 for codes below 33 or above 255.
constexpr int grid_index(int ch) { return ch >= GRID_FIRST_CHAR && ch <= 255 ? ch - GRID_FIRST_CHAR : -1; }
// Where a character stands in the lookup window: row k on window row
// 2k + 5, its characters 3 columns apart from column 2.
constexpr int grid_window_row(int index) { return 2 * (index / GRID_ROW_LENGTH) + 5; }
constexpr int grid_window_column(int index) { return 2 + 3 * (index % GRID_ROW_LENGTH); }

// The index the highlight moves to on a key (Right, Space, Left, Home, End,
// Up, Down, or a printable character to jump to it); -1 for any other key.
int grid_move(int index, int key);

}  // namespace qlwn
