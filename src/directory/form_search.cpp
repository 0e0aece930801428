/*
 * Looks for a text in a range of the listed forms and tags the entries whose form holds it. The
 * dialog loop settles the first and last entry and the text, and only a confirmed, non-empty text
 * starts the search. Each form in the range is then loaded into the program's one form in memory
 * and scanned there, so whatever form was held before is replaced.
 */
#include <algorithm>

#include "directory/directory.h"
#include "directory/form_view.h"
#include "forms/form_file.h"
#include "macros/key_reader.h"
#include "platform/ascii.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/line_input.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr size_t SEARCH_TEXT_MAX = 20;

// The format pads or cuts the name to 12 characters, so a short name fully covers a longer one
// shown before it.
void show_entry_name(Program& p, WindowRecord& w, int row, int col, int index) {
  win_goto(p.screen, row, col, &w);
  win_printf(p.screen, "%12.12s", p.directory.entries[index].name.c_str());
}

// The waiting key is taken out before the question is put, so it can't be read as the answer.
bool abandon_asked(Program& p) {
  if (!key_available(p)) return false;
  error_beep(p);
  key_get(p);
  return message_box(p, 'Y', MSG_CENTRED, 1, HelpList{208},
                     {"Abandon searching?", "", "1", "OK to abandon searching"}) == 'Y';
}

// Nothing is searched when first lies past last. Abandoning midway keeps the tags set so far, and
// a form that can't be read is passed over untagged.
void run_search(Program& p, int first, int last) {
  DirectoryState& d = p.directory;
  ProgressFrames frames;
  for (int i = first; i <= last; ++i) {
    show_progress(p.screen, frames);
    if (abandon_asked(p)) return;
    if (d.entries[i].deleted) continue;
    // Sets file_name, which the read below uses.
    directory_choose(p, i);
    form_clear_storage(p.form, p.config.colors);
    p.form.settings.type = d.completed ? FORM_COMPLETED : FORM_MASTER;
    if (form_read(p, p.form.settings.file_name) != 0) continue;
    // Tags are only ever set here, so those from earlier searches or set by hand stay.
    if (form_contains_text(p, d.search_text)) d.entries[i].tagged = true;
  }
}

}  // namespace

bool form_contains_text(const Program& p, const std::string& text) {
  if (text.empty()) return false;
  const Form& f = p.form;
  int n = static_cast<int>(text.size());
  // The column bound keeps a match within one line: with 80 columns and a 3-letter text the last
  // start is column 77, and a text longer than the line gets no start at all.
  for (int line = 0; line < f.settings.lines; ++line)
    for (int c = 0; c + n <= f.settings.columns; ++c) {
      int k = 0;
      for (; k < n; ++k) {
        uint8_t ch = f.cell(line, c + k).ch;
        // Folds the form's side only, 'a' (97) to 'A' (65), which is why the text must come in
        // upper case.
        if (ch >= 'a' && ch <= 'z') ch -= 32;
        if (ch != static_cast<uint8_t>(text[k])) break;
      }
      if (k == n) return true;
    }
  return false;
}

void search_forms(Program& p) {
  DirectoryState& d = p.directory;
  int count = static_cast<int>(d.entries.size());
  if (count == 0) return;
  ScreenContext saved;
  save_screen_context(p.screen, saved);
  set_help_context(p.screen, HelpList{208});
  WindowRecord w;
  dialog_window_create(p, w, 9, 0, 13, 79, "");
  win_set_title(p.screen, w, " Free Form Data Search ", 2);
  int first = 0, last = count - 1;
  // Each field stands right after its own label, so every row fits the
  // window.
  win_buf_puts(w, " First form to search: ");
  const int first_row = w.cur_row, first_col = w.cur_col;
  win_buf_printf(w, "%12.12s", d.entries[first].name.c_str());
  win_buf_puts(w, std::string("   (use ") + '\x18' + '\x19' + " to select, + - to change form)");
  win_buf_puts(w, "\n Last form to search: ");
  const int last_row = w.cur_row, last_col = w.cur_col;
  win_buf_printf(w, "%12.12s", d.entries[last].name.c_str());
  win_buf_puts(w, "\n Search forms for: ");
  const int text_row = w.cur_row, text_col = w.cur_col;
  win_buf_printf(w, "%-20s", d.search_text.c_str());
  win_buf_puts(w, "  (Case insensitive. Use F1 for help!)");
  win_open(p.screen, w);
  cursor_underline(p.screen);
  cursor_show(p.screen);

  // 0 is the first form, 1 the last form and 2 the text; Up from 0 wraps round to 2.
  int field = 0;
  bool start = false;
  while (!start) {
    if (field < 2) {
      int& chosen = field == 0 ? first : last;
      int row = field == 0 ? first_row : last_row;
      int col = field == 0 ? first_col : last_col;
      // The name is 12 wide, so this puts the cursor on its last character.
      win_goto(p.screen, row, col + 11, &w);
      int k = key_get(p);
      if (k == keys::ESC) {
        p.abandon = true;
        break;
      }
      if (k == '+' && chosen < count - 1)
        ++chosen;
      else if (k == '-' && chosen > 0)
        --chosen;
      else if (k == keys::ENTER || k == keys::DOWN)
        field = field + 1;
      else if (k == keys::UP)
        field = field == 0 ? 2 : field - 1;
      else if (k != '+' && k != '-')
        error_beep(p);
      show_entry_name(p, w, row, col, chosen);
      continue;
    }
    win_goto(p.screen, text_row, text_col, &w);
    // A copy is edited, so Escape leaves the remembered text as it was.
    std::string text = d.search_text;
    int k = line_input(p, SEARCH_TEXT_MAX, 1, keys::UP, keys::DOWN, keys::ENTER, keys::ENTER, "", text);
    if (k == keys::ESC) break;
    upper_in_place(text);
    d.search_text = text;
    if (k == keys::UP)
      field = 1;
    else if (k == keys::DOWN)
      field = 0;
    else if (text.empty())
      error_beep(p);  // an empty text would match every form
    else
      start = true;
  }
  if (start) {
    cursor_hide(p.screen);
    run_search(p, first, last);
  }
  dialog_window_close(p, w);
  restore_screen_context(p.screen, saved);
}

}  // namespace qlwn
