/*
 * Reads the macro file whole into a vector of records, changes that vector in memory and writes it
 * back whole. The record p.macros.current is shared: macro_find fills it, macro_save_dialog edits
 * its description, and macro_write puts the recorded keys into it before storing it. The save
 * dialog has to run before macro_write, since it supplies the key. Failures are shown to the user
 * here, in a message box or in the open window, so callers need only the returned flag.
 */
#include "macros/macro_file.h"

#include <algorithm>

#include "forms/form_dialogs.h"
#include "macros/key_reader.h"
#include "macros/macro_dialog_window.h"
#include "platform/ascii.h"
#include "platform/file_io.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/dialog_scope.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/line_input.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

void report_file_error(Program& p, const char* line) {
  error_beep(p);
  message_box(p, 'A', MSG_CENTRED, 1, HelpList{}, {"File Error", "", "2", line, "File: " + p.macro_file_name});
}

}  // namespace

bool macro_file_read(const std::string& name, std::vector<MacroRecord>& records) {
  auto bytes = read_whole_file(name);
  if (!bytes) return false;
  // Cleared only once the read has succeeded, so a failure leaves the caller's records as they
  // were.
  records.clear();
  // A file of 5000 bytes gives records at 0 and 2060; the next would end at 6180, so the last 880
  // bytes are left out.
  for (size_t at = 0; at + MACRO_RECORD_SIZE <= bytes->size(); at += MACRO_RECORD_SIZE)
    records.push_back(macro_record_decode(bytes->data() + at));
  return true;
}

bool macro_file_write(const std::string& name, const std::vector<MacroRecord>& records) {
  std::vector<uint8_t> bytes;
  bytes.reserve(records.size() * MACRO_RECORD_SIZE);
  for (const auto& r : records) {
    auto encoded = macro_record_encode(r);
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
  }
  return write_file_atomically(name, bytes);
}

// Rereads the file on each call and searches it from the front. The same false is returned for an
// unreadable file and for a key without a macro, but only the first is reported to the user.
bool macro_find(Program& p, int key) {
  WindowRecord w;
  macro_notice_open(p, w, "Reading Macros", " Searching keyboard macros in file.");
  std::vector<MacroRecord> records;
  bool readable = macro_file_read(p.macro_file_name, records);
  // Closed before the result is examined, so the notice is gone when an error box opens.
  dialog_window_close(p, w);
  if (!readable) {
    report_file_error(p, "File error while trying to read macro file.");
    return false;
  }
  for (const auto& r : records)
    if (r.key == key) {
      // The current record is replaced only on a match; after a miss it still holds what it held
      // before.
      p.macros.current = r;
      return true;
    }
  return false;
}

// Loops between the key field and the description field. `key` is assigned only when Enter ends
// the description; an unsupported key, or another way out of the description, returns false and
// leaves `key` alone.
bool macro_save_dialog(Program& p, int& key) {
  DialogScope dialog(p, HelpList{660});
  // The full width: the key list's longest line takes 77 of its 78 columns.
  WindowRecord& w = dialog.create(2, 0, 22, 79, "Write Macro Information");
  int hl = macro_highlight_attr(p);
  win_buf_puts(w, " Additional information is required before your macro can be saved.");
  win_buf_puts(w, "\n\n Supported macro keys are:");
  win_buf_puts(w, "\n\n (Single key)                 Shift F1-F10  (Shift F10 is autostart macro)");
  win_buf_puts(w, "\n (Two keys)     Ctrl+O then:  0-9, Alt0-9, A-Z, AltA-Z, AltF1-F10, CtrlF1-F10");
  win_buf_printf_attr(w, hl, "\n Important!  For Shift F1-F10 press 123456789 or 0=10             ");
  win_buf_printf_attr(w, hl, "\n             For Ctrl+O macros just enter keystroke without Ctrl+O");
  win_buf_puts(w, "\n\n Press the key to attach the macro to? ");
  // The field positions are noted while the text is laid out, so the loop can return to them if
  // the lines above change.
  int key_row = w.cur_row, key_col = w.cur_col;
  win_buf_puts(w, "\n\n Description? ");
  int desc_row = w.cur_row, desc_col = w.cur_col;
  win_buf_puts(w, p.macros.current.description);
  win_buf_puts(
      w, std::string("\n\n (Use ") + '\x18' + " to move from the description back to the macro key specification.)");
  win_open(p.screen, w);
  cursor_underline(p.screen);
  cursor_show(p.screen);

  bool confirmed = false;
  for (;;) {
    win_goto(p.screen, key_row, key_col, &w);
    // Wipes the previous answer when Up has led back here; the longest name, with its leading
    // blank, takes 21 columns.
    win_puts(p.screen, std::string(23, ' '));
    win_goto(p.screen, key_row, key_col, &w);
    int k = key_get_upper(p);
    // key_get never returns Shift+F1 to Shift+F10, so digits stand for them: '3' becomes Shift+F3
    // and '0' becomes Shift+F10.
    if (k >= '1' && k <= '9')
      k = keys::shift_fkey(k - '0');
    else if (k == '0')
      k = keys::shift_fkey(10);
    const char* name = macro_key_name(k);
    // A key outside the macro key table ends the dialog after one more key press; there is no
    // second try.
    if (!name) {
      error_beep(p);
      win_goto(p.screen, key_row, key_col, &w);
      win_puts(p.screen, "Invalid key!");
      // Blanks the description prompt and the hint below it, two and four rows under the key
      // prompt, to make room for the message. The row test keeps this inside the window.
      for (int r = key_row + 1; r <= key_row + 4 && r < w.rows(); ++r) {
        win_goto(p.screen, r, 0, &w);
        win_puts(p.screen, std::string(w.cols() - 1, ' '));
      }
      win_goto(p.screen, key_row + 1, 0, &w);
      win_puts(p.screen, "\n Press any key to abandon the operation.");
      key_get(p);
      break;
    }
    win_goto(p.screen, key_row, key_col, &w);
    win_printf(p.screen, " %s", name);
    win_goto(p.screen, desc_row, desc_col, &w);
    // The field edits a copy, so leaving it by anything but Up or Enter keeps the stored
    // description unchanged.
    std::string description = p.macros.current.description;
    int end = line_input(p, static_cast<int>(MACRO_DESCRIPTION_MAX), 1, keys::UP, keys::ENTER, keys::ENTER, keys::ENTER,
                         "", description);
    if (end == keys::UP) {
      // Kept before going back to the key field, so the text typed so far is offered again when
      // the description is reached.
      p.macros.current.description = description;
      continue;
    }
    if (end == keys::ENTER) {
      p.macros.current.description = description;
      key = k;
      confirmed = true;
    }
    break;
  }
  return confirmed;
}

// Completes the current record from the recorded keys, then merges it into the file. The
// description must already be in the current record, where macro_save_dialog puts it.
bool macro_write(Program& p, int key) {
  MacroState& m = p.macros;
  MacroRecord& r = m.current;
  r.key = static_cast<uint16_t>(key);
  // Counts up to the first zero code or the recorded count, whichever comes first: codes 65, 66, 0
  // with a count of 3 give 2 keys.
  int n = 0;
  while (n < m.recorded_count && m.recorded_keys[n] != 0) ++n;
  r.count = static_cast<uint16_t>(n);
  std::copy_n(m.recorded_keys.begin(), n, r.keys.begin());

  std::vector<MacroRecord> records;
  // A file that does not exist yet simply means an empty list. One that exists but cannot be read
  // stops the save, because writing a list with only this macro would lose the others.
  if (regular_file_exists(p.macro_file_name) && !macro_file_read(p.macro_file_name, records)) {
    report_file_error(p, "File error while trying to save to macro file.  Operation unsuccessful!");
    return false;
  }
  // Replaces the first record with this key, the same one macro_find would load, and keeps its
  // place in the file.
  auto same = std::find_if(records.begin(), records.end(), [&](const MacroRecord& x) { return x.key == key; });
  if (same != records.end())
    *same = r;
  else
    records.push_back(r);
  if (!macro_file_write(p.macro_file_name, records)) {
    report_file_error(p, "File error while trying to save to macro file.  Operation unsuccessful!");
    return false;
  }
  return true;
}

namespace {

void show_header(Program& p) {
  win_clear(p.screen);
  win_puts(p.screen, "      Key To Press                     Description of Macro\n");
  // The rules are 20 and 50 wide to match the name and description columns that macro_show prints.
  win_puts(p.screen, "  " + std::string(20, '\xCD') + "   " + std::string(50, '\xCD'));
}

}  // namespace

// Lists the records in file order, 19 to a screen. A file without records still shows the header
// and waits for a key.
void macro_show(Program& p) {
  DialogScope dialog(p, HelpList{630});
  cursor_hide(p.screen);
  dialog.open(0, 0, 23, 79, "Show Macro Information");
  std::vector<MacroRecord> records;
  if (!macro_file_read(p.macro_file_name, records)) {
    error_beep(p);
    win_printf(p.screen, "\n\n  Couldn't use %s!", p.macro_file_name.c_str());
    win_puts(p.screen, "\n  Does it exist?  Do you have a diskette in the drive?");
    win_puts(p.screen, "\n  Correct the problem and try again!");
    win_puts(p.screen, "\n\n  Press any key to continue.");
    key_get(p);
  } else {
    show_header(p);
    // Tells whether the last thing shown was a page prompt, so the closing prompt is not added to
    // it: 38 records pause after 19 and 38 and then end, while 20 records pause after 19 and again
    // at the end. Leaving with Esc also skips the closing prompt.
    bool paused_last = false;
    int lines = 0;
    for (const auto& r : records) {
      const char* name = macro_key_name(r.key);
      if (name)
        win_printf(p.screen, "\n  %-20s   %-50s", name, r.description.c_str());
      else
        win_puts(p.screen, "\n *** Unknown key stored in macro file ***");
      paused_last = false;
      if (++lines % 19 == 0) {
        win_puts(p.screen, "\n\n  Press any key to continue.  Press Esc to exit... ");
        paused_last = true;
        if (key_get(p) == keys::ESC) break;
        show_header(p);
      }
    }
    if (!paused_last) {
      win_puts(p.screen, "\n\n  Press any key to continue.");
      key_get(p);
    }
  }
}

// Compares neighbours only, so keys 3, 1, 2 become 1, 3, 2 and then 1, 2, 3 in one pass, and a
// second pass returns false. Writing the bound as i + 1 keeps an empty list from wrapping below
// zero.
bool macro_sort_pass(std::vector<MacroRecord>& records) {
  bool swapped = false;
  for (size_t i = 0; i + 1 < records.size(); ++i)
    if (records[i + 1].key < records[i].key) {
      std::swap(records[i], records[i + 1]);
      swapped = true;
    }
  return swapped;
}

// Repeats passes until one swaps nothing, which means a file already in order takes a single pass
// and is still rewritten. A key press between passes offers to stop.
void macro_sort(Program& p) {
  DialogScope dialog(p);
  cursor_hide(p.screen);
  WindowRecord& w = dialog.open(8, 15, 15, 64, "Sorting Macros");
  win_puts(p.screen, "\n\n           Sorting macros in key order.");
  win_puts(p.screen, "\n           On pass #");
  int pass_row = w.cur_row, pass_col = w.cur_col;
  std::vector<MacroRecord> records;
  bool ok = macro_file_read(p.macro_file_name, records);
  ProgressFrames frames;
  for (int pass = 1; ok; ++pass) {
    win_goto(p.screen, pass_row, pass_col, &w);
    win_printf(p.screen, "%d", pass);
    show_progress(p.screen, frames);
    if (!macro_sort_pass(records)) break;
    if (key_available(p)) {
      error_beep(p);
      // Both the keyboard and the key queue are emptied, so the key that interrupted the sort
      // cannot also answer the question. Queued macro keys are lost with it.
      kbd_flush(p.screen);
      p.macros.read_index = p.macros.count = 0;
      if (message_box(p, 'Y', MSG_CENTRED, 1, HelpList{}, {"Abandon sorting?", "", "1", "OK to abandon sorting"}) ==
          'Y')
        break;
    }
  }
  // Also reached when the sort was abandoned: passes only swap records, so a partly sorted list is
  // complete and can be written.
  if (ok) ok = macro_file_write(p.macro_file_name, records);
  // Covers a failed read, which skipped the passes, as well as a failed write.
  if (!ok) {
    error_beep(p);
    win_printf(p.screen, "\n\n  Disk error!  Couldn't sort %s!", p.macro_file_name.c_str());
    win_puts(p.screen, "\n  Do you have a write protect on the diskette?");
    win_puts(p.screen, "\n  Press any key to continue.");
    key_get(p);
  }
}

// Changes only the name that later macro operations use; the file is not opened or created here.
void macro_file_prompt(Program& p) {
  // A copy is edited, so Esc leaves the current name in place.
  std::string name = p.macro_file_name;
  if (message_box(p, 'S', MSG_CENTRED, 1, 60, name, HelpList{610},
                  {"Macro File", FILE_NAME_CHARS, "1", "Macro file? "}) == keys::ESC)
    return;
  trim_blanks(name);
  // The directory part keeps its case on a case-sensitive file system; the
  // file name itself is upper-cased as the program always names it.
  size_t slash = name.find_last_of('/');
  // For "/home/Macros/my.mac" this is 13, and the result is "/home/Macros/MY.MAC"; without a slash
  // the whole name is upper-cased.
  size_t from = slash == std::string::npos ? 0 : slash + 1;
  std::string file = name.substr(from);
  upper_in_place(file);
  name = name.substr(0, from) + file;
  if (name.size() > 99) name.resize(99);
  p.macro_file_name = name;
}

}  // namespace qlwn
