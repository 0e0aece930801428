// The editor's two status lines: the form name and size on the top row, and
// the cursor position, character code, cell attributes and insert mode on
// the bottom row.
#pragma once

#include <cstdint>
#include <string>

namespace qlwn {
struct Ui;

struct StatusInfo {
  std::string file_name;
  int lines = 0;
  int columns = 0;
  int cursor_line = 0;  // from 0
  int cursor_col = 0;   // from 0
  int char_code = 0;    // of the cell under the cursor
  uint8_t flags = 0;    // cell flag byte of the cell under the cursor
  bool insert_mode = false;
};

void status_lines_draw(Ui& ui, const StatusInfo& info);
// The attribute field (row 24, column 40) for one cell's flag byte.
void show_cell_attr(Ui& ui, uint8_t flags);
// The seven characters of the attribute field: P, U, B (upper case when the
// protected, underline and bold bits are set) and the user attributes 1-4.
std::string cell_attr_text(uint8_t flags);
// The top status line as shown (exactly 80 characters).
std::string status_top_text(const std::string& file_name, int lines, int columns);

}  // namespace qlwn
