/*
 * Completes the scanned table with each form's size, print letters and description, and puts it in
 * order. directory_read_info goes through all entries and ends by sorting them;
 * directory_refresh_entry rereads a single one and leaves the order alone. The sort field and
 * direction are kept in the Program's directory state, so a choice made in directory_sort_menu
 * also applies to the next directory read.
 */
#include <algorithm>

#include "directory/directory.h"
#include "forms/form_file.h"
#include "macros/key_reader.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

std::string abbreviated_description(bool first) {
  if (!first) return std::string(30, ' ');
  // Two marks and 28 characters of text make 30, the width of the description column.
  return std::string(1, '\x19') + "   Abbreviated  Directory   " + '\x19';
}

// Compares two byte strings as unsigned bytes, a prefix first.
int compare_bytes(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Plain char may be signed, and bytes from 0x80 up would then sort before the letters.
    auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Year, month and day of "MM/DD/YY" as a six-character text.
std::string date_key(const std::string& mm_dd_yy) {
  // An empty date, from a file that could not be examined, passes through unchanged and sorts
  // before the real dates when going forwards.
  if (mm_dd_yy.size() < 8) return mm_dd_yy;
  // Puts the year first so that a text comparison follows the calendar: "12/31/95" gives "951231",
  // which comes before "960102" from "01/02/96".
  return mm_dd_yy.substr(6, 2) + mm_dd_yy.substr(0, 2) + mm_dd_yy.substr(3, 2);
}

int compare_by(char key, const DirEntry& a, const DirEntry& b) {
  switch (key) {
    case 'N': return compare_bytes(a.name, b.name);
    case 'L': return a.lines == b.lines ? 0 : (a.lines < b.lines ? -1 : 1);
    case 'C': return a.columns == b.columns ? 0 : (a.columns < b.columns ? -1 : 1);
    case 'D': return compare_bytes(date_key(a.modified), date_key(b.modified));
    case 'A': return compare_bytes(a.print_letters, b.print_letters);
    case 'F': return compare_bytes(a.description, b.description);
    default: return 0;
  }
}

// The size, print letters and description of an entry from its file.
void read_entry_header(Program& p, int index) {
  DirEntry& e = p.directory.entries[index];
  FormInfo info;
  form_read_info(p, directory_entry_path(p, index), info);
  e.lines = info.lines;
  e.columns = info.columns;
  // Copies a fixed number of letters, so a zero byte among them does not shorten the text.
  e.print_letters.assign(info.print_defaults.letters.data(), PrintDefaults::LETTER_COUNT);
  e.description = info.description.substr(0, 30);
}

}  // namespace

void directory_refresh_entry(Program& p, int index) {
  // An index outside the table, such as the -1 of an abandoned browse, is ignored.
  if (index < 0 || index >= static_cast<int>(p.directory.entries.size())) return;
  read_entry_header(p, index);
  p.directory.entries[index].modified = directory_file_date(directory_entry_path(p, index));
}

void directory_read_info(Program& p) {
  DirectoryState& d = p.directory;
  for (auto& e : d.entries) e.tagged = false;
  ScreenContext saved;
  save_screen_context(p.screen, saved);
  cursor_hide(p.screen);
  WindowRecord w;
  dialog_window_create(p, w, 8, 18, 14, 61, "");
  win_buf_puts(w, "  Reading form information.");
  win_buf_puts(w, "\n  Press any key to abbreviate directory.");
  win_buf_puts(w, "\n  On form ");
  // Remembers where the buffered text stopped, so the loop can overwrite the number and the name
  // in place.
  int on_row = w.cur_row, on_col = w.cur_col;
  win_buf_puts(w, "\n  Form name: ");
  int name_row = w.cur_row, name_col = w.cur_col;
  win_open(p.screen, w);
  bool abbreviated = false, first_abbreviated = true;
  int count = static_cast<int>(d.entries.size());
  for (int i = 0; i < count; ++i) {
    DirEntry& e = d.entries[i];
    // Once a key is waiting, the remaining files are not opened. Their entries keep name and date,
    // get size 0 and blank letters, and the first of them carries the notice in its description.
    if (!abbreviated && key_available(p)) abbreviated = true;
    if (abbreviated) {
      e.print_letters = std::string(8, ' ');
      e.lines = e.columns = 0;
      e.description = abbreviated_description(first_abbreviated);
      first_abbreviated = false;
      continue;
    }
    win_goto(p.screen, on_row, on_col, &w);
    win_printf(p.screen, "%d of %d.", i + 1, count);
    win_goto(p.screen, name_row, name_col, &w);
    win_printf(p.screen, "%-13.13s", e.name.c_str());
    // The progress is drawn once a screenful of entries, not once an entry.
    if (i % DIRECTORY_LIST_ROWS == 0) p.screen.show();
    read_entry_header(p, i);
  }
  // The key that cut the reading short is still waiting; taken here, it cannot act as a command in
  // whatever reads keys next.
  if (key_available(p)) key_get(p);
  dialog_window_close(p, w);
  restore_screen_context(p.screen, saved);
  directory_sort(p, d.sort_field);
}

void directory_sort(Program& p, char key) {
  if (std::string("NLCDAF").find(key) == std::string::npos || key == 0) return;
  bool forwards = p.directory.sort_direction == 'F';
  // The sort is stable and both directions use a strict comparison, so equal entries keep their
  // earlier order. Sorting by name and then by lines leaves forms of the same length in name
  // order. Entry indexes held from before the sort may now refer to other forms.
  std::stable_sort(p.directory.entries.begin(), p.directory.entries.end(), [&](const DirEntry& a, const DirEntry& b) {
    int c = compare_by(key, a, b);
    return forwards ? c < 0 : c > 0;
  });
}

void directory_sort_menu(Program& p) {
  DirectoryState& d = p.directory;
  for (;;) {
    std::string toggle = "SDir - Direction toggle is now   ";
    toggle += d.sort_direction;
    // clang-format off
    int k = message_box(p, 'O', MSG_CENTRED, 1, HelpList{205},
                        {"Directory Sort", "NnLlCcDdAaFfsS", "9", "Name - Sort using the form's name",
                         "Line - Sort on number of lines", "Cols - Sort on number of columns",
                         "Date - Sort on last modified date", "Attr - Sort on print attributes",
                         "FmDs - Sort on form description", toggle, "", "Sort using (N,L,C,D,A,F, or S)? "});
    // clang-format on
    if (k == keys::ESC) {
      // Escape leaves just this menu; with abandon still set, the caller could take it as giving
      // up the directory too. A direction already switched stays switched.
      p.abandon = false;
      return;
    }
    if (k == 'S') {
      // Switching does not sort by itself: the menu comes back showing the new direction and waits
      // for a field.
      d.sort_direction = d.sort_direction == 'F' ? 'B' : 'F';
      continue;
    }
    d.sort_field = static_cast<char>(k);
    directory_sort(p, d.sort_field);
    return;
  }
}

}  // namespace qlwn
