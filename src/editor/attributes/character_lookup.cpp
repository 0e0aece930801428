/*
 * Draws a table of characters in a full-screen window, then loops: draw the box, show the codes,
 * read one key. A movement key erases the box and redraws it at the new index, a refused key beeps
 * and leaves it in place, and Enter or Escape ends the loop. Enter also stores the character, so
 * the next call starts on it. The index ties the steps together: grid_char turns it into a
 * character, grid_window_row and grid_window_column into a window position.
 */
#include "editor/attributes/character_lookup.h"

#include "editor/attributes/character_grid.h"
#include "macros/key_reader.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// The single-line box drawn around the highlighted character.
constexpr uint8_t BOX_TOP[] = {0xDA, 0xC4, 0xBF};     // ┌─┐
constexpr uint8_t BOX_SIDE = 0xB3;                    // │
constexpr uint8_t BOX_BOTTOM[] = {0xC0, 0xC4, 0xD9};  // └─┘

// Where the decimal and hexadecimal codes of the highlighted character go.
constexpr int CODE_ROW = 3;
constexpr int DECIMAL_COLUMN = 43;
constexpr int HEX_COLUMN = 62;

void put_at(Screen& s, WindowRecord& w, int row, int column, uint8_t ch) {
  win_goto(s, row, column, &w);
  win_putc(s, ch);
}

// Draws (or, with blanks, erases) the box around a character.
void draw_box(Screen& s, WindowRecord& w, int index, bool shown) {
  int row = grid_window_row(index), column = grid_window_column(index);
  // Erasing writes spaces and does not bring back earlier content, so the eight cells around a
  // character must hold nothing but the box.
  for (int i = 0; i < 3; ++i) {
    put_at(s, w, row - 1, column - 1 + i, shown ? BOX_TOP[i] : ' ');
    put_at(s, w, row + 1, column - 1 + i, shown ? BOX_BOTTOM[i] : ' ');
  }
  put_at(s, w, row, column - 1, shown ? BOX_SIDE : ' ');
  put_at(s, w, row, column + 1, shown ? BOX_SIDE : ' ');
}

void show_code(Screen& s, WindowRecord& w, int index) {
  win_goto(s, CODE_ROW, DECIMAL_COLUMN, &w);
  // Padding to three places wipes the digit left over when the code drops from 100 to 99.
  win_printf(s, "%-3d", grid_char(index));
  win_goto(s, CODE_ROW, HEX_COLUMN, &w);
  win_printf(s, "%02X", grid_char(index));
}

}  // namespace

int character_lookup(Program& p, const std::string& title) {
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, HelpList{191});
  cursor_hide(s);
  WindowRecord w;
  dialog_window_create(p, w, 0, 0, 24, 79, title);
  win_open(s, w);
  win_puts(s, "\n Move the box over a character using the keypad cursor keys and press enter");
  win_puts(s, "\n to select it.  Use Escape to exit without making a selection.  F1 for help.");
  win_puts(s, "\n Selected ASCII character's decimal value: ");
  win_goto(s, CODE_ROW, DECIMAL_COLUMN + 3, &w);
  // The decimal code takes columns 43 to 45; these 16 characters start at column 46 and so end
  // just before HEX_COLUMN, 62.
  win_puts(s, "     hex value: ");
  for (int i = 0; i <= GRID_LAST_INDEX; ++i) put_at(s, w, grid_window_row(i), grid_window_column(i), grid_char(i));

  int index = grid_index(p.editor.attributes.last_character);
  // A remembered character without a place in the table starts the box on the first one.
  if (index < 0) index = 0;
  int result = keys::ESC;
  for (;;) {
    draw_box(s, w, index, true);
    show_code(s, w, index);
    cursor_hide(s);
    int key = key_get(p);
    if (key == keys::ENTER) {
      result = grid_char(index);
      p.editor.attributes.last_character = result;
      break;
    }
    if (key == keys::ESC) break;
    int next = grid_move(index, key);
    if (next < 0) {
      error_beep(p);
      continue;
    }
    draw_box(s, w, index, false);
    index = next;
  }
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
  return result;
}

}  // namespace qlwn
