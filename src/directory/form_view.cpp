/*
 * Shows one form from the directory list full screen and runs the keys that page over it, tag it,
 * edit it, print it or delete it. Each pass of the loop works out the visible size afresh, redraws
 * the whole screen and then handles one key, so a change made by a key shows on the next pass.
 * Next, Previous, Escape and a completed deletion end the view, and the caller learns which from
 * the returned key.
 */
#include "directory/form_view.h"

#include <algorithm>

#include "directory/directory.h"
#include "editor/editor.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "forms/form_reports.h"
#include "macros/key_reader.h"
#include "platform/file_io.h"
#include "platform/key_codes.h"
#include "print/print_setup.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/dialog_window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

const char* const VIEW_TOP = "View Mode -- Move with the keypad cursor keys.   Use F1 for Help!   Esc to Exit.";
const char* const VIEW_BOTTOM = "N->Next   P->Prev   E->Edit   R->pRint   D->Delete   T->Tag   U->Untag   TStat:T";

// Fills the whole row: text past the screen width is dropped and a shorter text is followed by
// blanks, so nothing old shows through.
void put_text(Program& p, int row, int attr, const std::string& text) {
  for (int c = 0; c < SCREEN_COLS; ++c)
    p.screen.image.at(row, c) =
        Cell{static_cast<uint8_t>(c < static_cast<int>(text.size()) ? text[c] : ' '), static_cast<uint8_t>(attr)};
}

void draw_view(Program& p, int index, int first_line, int first_column, int rows, int cols) {
  int attr = dialog_text_attr(p, 1);
  put_text(p, 0, attr, VIEW_TOP);
  std::string bottom = VIEW_BOTTOM;
  // The last character of the bottom line is the T of the tag status; it is blanked for an
  // untagged entry.
  if (!p.directory.entries[index].tagged) bottom.back() = ' ';
  put_text(p, 24, attr, bottom);
  const Form& f = p.form;
  for (int r = 1; r < 24; ++r)
    for (int c = 0; c < SCREEN_COLS; ++c) {
      // Screen row 1 shows first_line, since row 0 holds the top text; row 23 is the last one for
      // the form.
      int line = first_line + r - 1, column = first_column + c;
      Cell cell{' ', 0x07};
      // Only positions inside the visible part read the form; the rest of the screen stays blank.
      if (r - 1 < rows && c < cols) cell = Cell{f.cell(line, column).ch, f.cell(line, column).colour};
      p.screen.image.at(r, c) = cell;
    }
}

// The entry is reset but stays in the list, so the indexes of the entries after it don't shift.
// The deleted flag makes a search skip it.
void mark_deleted(DirEntry& e) {
  e = DirEntry{};
  e.name = "Deleted Form";
  e.description = "* This form has been deleted *";
  e.deleted = true;
}

}  // namespace

int view_form(Program& p, int index) {
  // Checked before the form in memory is cleared or the screen is touched, so a missing file
  // leaves both as they were.
  if (!regular_file_exists(p.form.settings.file_name)) {
    report_name_not_found(p, p.form.settings.file_name);
    return keys::ESC;
  }
  form_clear_storage(p.form, p.config.colors);
  form_read(p, p.form.settings.file_name);
  ScreenContext saved;
  save_screen_context(p.screen, saved);
  set_help_context(p.screen, HelpList{206});
  cursor_hide(p.screen);
  WindowRecord cover;
  win_create(p.screen, cover, 0, 0, 24, 79, FRAME_BLANK, 0x07, 0x07, OPEN_PLAIN);
  win_open(p.screen, cover);
  int first_line = 0, first_column = 0, result = keys::ESC;
  for (;;) {
    // A reference taken on each pass, so sizes the editor changed are seen at once.
    const FormSettings& s = p.form.settings;
    int rows = std::min(23, s.lines), cols = std::min(80, s.columns);
    // The editor may have made the form smaller.
    first_line = std::clamp(first_line, 0, std::max(0, s.lines - rows));
    // Example for lines: at first_line 37 of a 60-line form cut to 30, the limit is 30 - 23 = 7,
    // so the view moves back to 7.
    first_column = std::clamp(first_column, 0, std::max(0, s.columns - cols));
    draw_view(p, index, first_line, first_column, rows, cols);
    int k = key_get_upper(p);
    if (k == 'N' || k == 'P' || k == keys::ESC) {
      result = k;
      break;
    }
    switch (k) {
      case 'D':
        // Any answer but 'Y' leaves the result alone, and the view goes on with the same form.
        if (delete_form_file(p, s.file_name) == 'Y') {
          mark_deleted(p.directory.entries[index]);
          result = 'D';
        }
        break;
      case 'E':
        // The editor works on the form as the kind the list shows; the
        // view then goes on with whatever the editor left in memory.
        p.form.settings.type = p.directory.completed ? FORM_COMPLETED : FORM_MASTER;
        editor_run(p);
        // A save in the editor may have changed the file the row shows.
        directory_refresh_entry(p, index);
        break;
      case 'R': print_setup_and_run(p); break;
      case 'T': p.directory.entries[index].tagged = true; break;
      case 'U': p.directory.entries[index].tagged = false; break;
      case keys::UP:
      case keys::PGUP: first_line = std::max(0, first_line - rows); break;
      case keys::DOWN:
      // Moves by a screenful but stops where the last line is at the bottom: with 60 lines and 23
      // rows, first_line goes 0, 23, 37 and then stays.
      case keys::PGDN: first_line = std::min(std::max(0, s.lines - rows), first_line + rows); break;
      case keys::LEFT:
      case keys::CTRL_LEFT: first_column = std::max(0, first_column - cols); break;
      case keys::RIGHT:
      case keys::CTRL_RIGHT: first_column = std::min(std::max(0, s.columns - cols), first_column + cols); break;
      default: error_beep(p); break;
    }
    // The break inside the switch leaves only the switch, so a deletion needs this second test to
    // end the loop.
    if (result == 'D') break;
  }
  dialog_window_close(p, cover);
  restore_screen_context(p.screen, saved);
  return result;
}

}  // namespace qlwn
