/*
 * Builds the miscellaneous options and directory sort screens as windows of labels and current
 * values, then hands a list of fields to install_field_loop for editing. Each field's lambdas hold
 * references into p.install_config, so a stored edit changes that configuration at once and a
 * later Escape does not take it back. Labels must be written in order, since a field sits wherever
 * the buffer cursor stands after its label. The order of adding is also the order in which Up and
 * Down visit the fields.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "install/install_field_loop.h"
#include "install/install_screens.h"
#include "platform/ascii.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/dialog_scope.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// The format %-60.60s in install_misc_options repeats this number, so the two must change
// together.
constexpr int DIRECTORY_WIDTH = 60;

// clang-format off
const char* const DIRECTIONS[3] = {
    "\n\n Directions:  Use the keypad up and down arrows to move the cursor over the",
    "\n              desired item.  Press enter, up arrow, or down arrow to accept",
    "\n              the changes.  Press Escape when you are done editing."};
// clang-format on

// A one-letter field: stored in upper case when it is one of `accepted`.
InstallField letter_field(int row, int col, const std::string& accepted, char& target) {
  InstallField f;
  f.row = row;
  f.col = col;
  f.width = 1;
  f.accepted = accepted;
  f.value = [&target] { return std::string(1, target); };
  // The loop withholds empty text from this field, so text[0] is a typed letter. The accepted set
  // lists both cases and ascii_upper leaves one to store: d becomes D.
  f.store = [&target](const std::string& text) {
    target = ascii_upper(text[0]);
    return true;
  };
  return f;
}

// A directory field: trimmed; its case is kept, as file names on this system
// tell upper and lower case apart.
InstallField directory_field(int row, int col, std::string& target) {
  InstallField f;
  f.row = row;
  f.col = col;
  f.width = DIRECTORY_WIDTH;
  f.accepted = INSTALL_PATH_CHARS;
  // Text left in the editor is stored on Escape too, and so is empty text, which lets the user
  // clear a directory.
  f.store_even_on_escape = true;
  f.value = [&target] { return target.substr(0, DIRECTORY_WIDTH); };
  f.store = [&target](const std::string& text) {
    std::string t = text;
    trim_blanks(t);
    target = t;
    return true;
  };
  return f;
}

// The cursor is read after the text is written, so row and col name the cell just past the label,
// where the value and its field begin.
void write_at(Program& p, WindowRecord& w, const char* text, int& row, int& col) {
  win_buf_puts(w, text);
  row = w.cur_row;
  col = w.cur_col;
}

// Writes the label and the letter, and adds the letter's field.
void add_letter(Program& p, WindowRecord& w, std::vector<InstallField>& fields, const char* label,
                const std::string& accepted, char& target) {
  int row = 0, col = 0;
  write_at(p, w, label, row, col);
  // Printing the letter moves the buffer cursor on, so a label without a leading newline follows
  // on the same row, as the sort direction's does.
  win_buf_printf(w, "%c", target);
  fields.push_back(letter_field(row, col, accepted, target));
}

}  // namespace

void install_misc_options(Program& p) {
  DialogScope dialog(p, HelpList{400, 401});
  Configuration& c = p.install_config;
  WindowRecord& w = dialog.create(1, 0, 23, 79, "", 1);
  win_set_title(p.screen, w, " Install Misc Options ", 2);
  std::vector<InstallField> fields;
  int row = 0, col = 0;
  auto directory = [&](const char* label, std::string& target) {
    win_buf_puts(w, label);
    write_at(p, w, "\n   --> ", row, col);
    win_buf_printf(w, "%-60.60s", target.c_str());
    fields.push_back(directory_field(row, col, target));
  };
  directory("\n Default master form (.FRM) directory:", c.frm_directory);
  directory("\n\n Default completed form (.FOF) directory:", c.fof_directory);
  directory("\n\n Default help/manual directory:", c.help_directory);

  write_at(p, w, "\n\n Default message level (0-4): ", row, col);
  win_buf_printf(w, "%d", c.message_level);
  InstallField level;
  level.row = row;
  level.col = col;
  level.width = 1;
  level.accepted = "01234";
  level.value = [&c] { return std::to_string(c.message_level); };
  level.store = [&c](const std::string& text) {
    // The field accepts just the digits 0 to 4, so the subtraction stays in range: '3' - '0' gives
    // 3.
    c.message_level = static_cast<uint16_t>(text[0] - '0');
    return true;
  };
  fields.push_back(level);

  add_letter(p, w, fields, "\n\n Use sound/beep for errors (Y/N)? ", "yYnN", c.sound);
  add_letter(p, w, fields, "\n\n Enable auto re-calc for math (Y/N)? ", "yYnN", c.auto_recalc);
  add_letter(p, w, fields, "\n\n Mode for enter in completed forms Database/WordProc (D/W)? ", "dDwW", c.enter_mode);
  for (const char* line : DIRECTIONS) win_buf_puts(w, line);
  // The window opens after its buffer is filled and before the loop, which places the cursor and
  // writes on the screen.
  win_open(p.screen, w);
  install_field_loop(p, w, fields);
}

void install_sort_options(Program& p) {
  DialogScope dialog(p, HelpList{405});
  Configuration& c = p.install_config;
  WindowRecord& w = dialog.create(3, 0, 20, 79, "", 1);
  win_set_title(p.screen, w, " Install Directory Sort Options ", 2);
  win_buf_puts(w, "\n               Fields                           Sort Directions");
  win_buf_puts(w, "\n   " + std::string(33, '\xCD') + "      " + std::string(28, '\xCD'));
  win_buf_puts(w, "\n   Name - Sort using the form's name      Forwards  - Ascending order");
  win_buf_puts(w, "\n   Line - Sort on number of lines         Backwards - Descending order");
  win_buf_puts(w, "\n   Cols - Sort on number of columns");
  win_buf_puts(w, "\n   Date - Sort on last modified date");
  win_buf_puts(w, "\n   Attr - Sort on print attributes");
  win_buf_puts(w, "\n   FmDs - Sort on form description");
  std::vector<InstallField> fields;
  add_letter(p, w, fields, "\n\n   Default field (N,L,C,D,A,F)? ", "nNlLcCdDaAfF", c.sort_field);
  add_letter(p, w, fields, "          Default direction (F or B)? ", "fFbB", c.sort_direction);
  for (const char* line : DIRECTIONS) win_buf_puts(w, line);
  win_open(p.screen, w);
  install_field_loop(p, w, fields);
}

}  // namespace qlwn
