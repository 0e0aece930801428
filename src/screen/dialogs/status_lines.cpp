/*
 * Writes the editor's top and bottom rows straight into the screen image as coloured cells,
 * without using a window or its cursor. The bottom row is a fixed template whose gaps are then
 * overwritten, so the template and the column numbers in the drawing code have to change together.
 */
#include "screen/dialogs/status_lines.h"

#include <cstdio>

#include "screen/ui.h"

namespace qlwn {

namespace {

constexpr char BOTTOM_LINE[] = "Line:     Column:     ASCII:      Attr: pub....       F1->Help  F10->Editor Menu";

int status_attr(Ui& ui) { return colour_attr(ui, COLOR_SECOND_BG, COLOR_MAIN_TEXT); }

void put_text(Ui& ui, int row, int col, const std::string& text, int attr) {
  for (size_t i = 0; i < text.size() && col + static_cast<int>(i) < SCREEN_COLS; ++i)
    ui.screen.image.at(row, col + static_cast<int>(i)) =
        Cell{static_cast<uint8_t>(text[i]), static_cast<uint8_t>(attr)};
}

}  // namespace

std::string status_top_text(const std::string& file_name, int lines, int columns) {
  std::string text;
  if (file_name.size() <= 59) {
    text = "Form name: " + file_name + "  Size: " + std::to_string(lines) + "L" + "x" + std::to_string(columns) + "C";
  } else {
    std::string size = "  " + std::to_string(lines) + "x" + std::to_string(columns);
    // For 66 lines of 80 columns the size takes 7 cells, which leaves 73 for the end of the name.
    size_t room = SCREEN_COLS - size.size();
    // A name too long for the row shows its tail, where the file name is.
    std::string name = file_name.size() > room ? file_name.substr(file_name.size() - room) : file_name;
    text = name + size;
  }
  // The padding also wipes what a longer earlier text left on the row.
  text.resize(SCREEN_COLS, ' ');
  return text;
}

std::string cell_attr_text(uint8_t flags) {
  static constexpr const char* BASE[8] = {"pub....", "puB....", "pUb....", "pUB....",
                                          "Pub....", "PuB....", "PUb....", "PUB...."};
  // Bits 4 to 6 pick the letters and the other tested bits the digits: 0x54 gives PuB1..., entry 5
  // with user attribute 1.
  std::string text = BASE[(flags >> 4) & 7];
  if (flags & 0x04) text[3] = '1';
  if (flags & 0x02) text[4] = '2';
  if (flags & 0x01) text[5] = '3';
  if (flags & 0x80) text[6] = '4';
  return text;
}

void show_cell_attr(Ui& ui, uint8_t flags) { put_text(ui, 24, 40, cell_attr_text(flags), status_attr(ui)); }

void status_lines_draw(Ui& ui, const StatusInfo& info) {
  int attr = status_attr(ui);
  put_text(ui, 0, 0, status_top_text(info.file_name, info.lines, info.columns), attr);
  // The template goes first, as it would blank the fields written below.
  put_text(ui, 24, 0, BOTTOM_LINE, attr);
  char number[16];
  std::snprintf(number, sizeof number, "%3d", info.cursor_line + 1);
  put_text(ui, 24, 5, number, attr);
  std::snprintf(number, sizeof number, "%3d", info.cursor_col + 1);
  put_text(ui, 24, 17, number, attr);
  // The mask brings a negative char value into 0 to 255.
  std::snprintf(number, sizeof number, "%3d", info.char_code & 0xFF);
  put_text(ui, 24, 29, number, attr);
  show_cell_attr(ui, info.flags);
  put_text(ui, 24, 49, info.insert_mode ? "INS" : "OVR", attr);
}

}  // namespace qlwn
