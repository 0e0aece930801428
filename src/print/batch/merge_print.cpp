/*
 * Runs the database merge as a chain of windows, each of which can end it: intro, database name,
 * scan of the data, choice of the form, field scan, then one print per record. MergeState carries
 * the results from step to step, and the form itself lives in p.form, where each record overwrites
 * the one before. The database stays open from the scan to the last record. The form must be
 * loaded and decrypted before its fields are searched, and the field count must be known before
 * records can be cut from the data.
 */
#include "print/batch/merge_print.h"

#include <exception>

#include "forms/encryption.h"
#include "forms/form_dialogs.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "forms/form_names.h"
#include "forms/form_reports.h"
#include "macros/key_reader.h"
#include "platform/ascii.h"
#include "platform/file_io.h"
#include "platform/key_codes.h"
#include "print/print_run.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/line_input.h"
#include "screen/dialogs/message_box.h"
#include "screen/window.h"
#include "shell/form_flows.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr size_t DATABASE_NAME_MAX = 60;
constexpr Ticks RECORD_WINDOW_TICKS = 20;  // about 1.1 seconds

// A framed dialog window with its own help context, closed and the screen
// context restored when it goes out of scope. Unwinding an exception (a
// test's key script running out) leaves the screen as it was.
struct MergeWindow {
  MergeWindow(Program& p, int top, int left, int bottom, int right, const char* title, const HelpList& help)
      : p(p), exceptions(std::uncaught_exceptions()) {
    save_screen_context(p.screen, saved);
    set_help_context(p.screen, help);
    dialog_window_create(p, win, top, left, bottom, right, title);
    win_open(p.screen, win);
  }
  ~MergeWindow() {
    if (std::uncaught_exceptions() > exceptions) return;
    dialog_window_close(p, win);
    restore_screen_context(p.screen, saved);
  }
  Program& p;
  int exceptions;
  ScreenContext saved;
  WindowRecord win;
};

// The file name is upper-cased; a directory before it keeps its case, as
// directories on this system are case-sensitive.
std::string upper_file_name(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  upper_in_place(file);
  return (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + file;
}

bool show_intro(Program& p) {
  // clang-format off
  int key = message_box(p, 'A', MSG_CENTRED, 1, HelpList{355},
                        {"ASCII Database Merge and Print", "", "15",
                         "To merge an ASCII database with a form you must:", "",
                         "1. Fill out the master form to be used in printing.",
                         "  (Completed form MUST contain a ^ to mark each field!)",
                         "2. Select the ASCII database that contains your data.",
                         "3. Select the completed form containing unprotected ^s to",
                         "   use as the template form for printing (100 ^s allowed!).",
                         "4. Tell Quillon to start printing.", "",
                         "Note: The completed form containing the ^s for fields",
                         "      will have a new \"record\" read into it for each",
                         "      time it is printed.  Between printing the form is",
                         "      cleared and a new \"record\" is read into it.", "",
                         "Press any key to start the database merge. "});
  // clang-format on
  return key != keys::ESC;
}

// Clears the form storage and reads the chosen completed form; false when
// it is missing (reported), unreadable or cannot be decrypted.
bool read_template_form(Program& p) {
  // A copy, because clearing the form storage may reset the settings that hold the name; it is put
  // back below, before the form is read.
  const std::string path = p.form.settings.file_name;
  if (!regular_file_exists(path)) {
    report_name_not_found(p, path);
    return false;
  }
  form_clear_storage(p.form, p.config.colors);
  p.form.settings.type = FORM_COMPLETED;
  p.form.settings.file_name = path;
  // Reading the form sets the print options from those stored in it.
  if (form_read(p, path) != FORM_READ_OK) return false;
  // The cells must be readable before scan_form_fields looks for "^", so a form that stays
  // encrypted ends the merge. A form that is not encrypted skips the call, which toggles the
  // state.
  return !p.form.settings.encrypted || toggle_encryption(p) == 1;
}

}  // namespace

bool ask_database(Program& p, MergeState& state) {
  Screen& s = p.screen;
  MergeWindow w(p, 8, 0, 16, 79, "Specify ASCII Data Base Name", HelpList{360});
  win_puts(s, "\n  Have you filled out a form with ^s to mark the fields (Y/N)? ");
  int key = key_get_upper(p);
  if (key == keys::ESC) return false;
  // Echoes only codes that fit in one character; special keys have no character to show and count
  // as a no below.
  if (key >= 32 && key <= 255) win_putc(s, static_cast<uint8_t>(key));
  if (key != 'Y') {
    kbd_flush(s);
    win_puts(s, "\n\n  First fill out a form with fields.  Abandoning operation.  Press any key.");
    key_get(p);
    return false;
  }
  win_puts(s, "\n\n  Database? ");
  // The input line starts with this path as its preset answer, so that accepting it unchanged
  // selects ASCII.TXT in the directory for master forms.
  std::string name = join_path(form_directory(p, FORM_MASTER), "ASCII.TXT");
  cursor_show(s);
  if (line_input(p, static_cast<int>(DATABASE_NAME_MAX), 0, FILE_NAME_CHARS, name) == keys::ESC) return false;
  trim_blanks(name);
  // The search ignores case, so the upper-cased name can still match a file in lower case. What is
  // kept is the name found, since that is the one that can be opened.
  std::string found = find_file_any_case(upper_file_name(name));
  if (found.empty()) {
    error_beep(p);
    kbd_flush(s);
    win_puts(s, "\n\n  Couldn't find database.  Abandoning operation.  Press any key. ");
    key_get(p);
    return false;
  }
  state.database_name = found;
  return true;
}

bool scan_database(Program& p, MergeState& state, FileSource& source) {
  Screen& s = p.screen;
  // The window lasts until the function returns, so each message below, good or bad, waits for a
  // key before it disappears.
  MergeWindow w(p, 7, 0, 15, 79, "Scanning Database", HelpList{360});
  cursor_hide(s);
  win_printf(s, "\n Now scanning %s", state.database_name.c_str());
  // Brings the message to the screen before the scan, which reads the file to its end and has no
  // key wait that would show it.
  s.show();
  if (!source.open(state.database_name)) {
    // The merge would print forms without data: it stops here.
    error_beep(p);
    win_puts(s, "\n\n Couldn't read database.  Aborting operation.  Press any key to continue. ");
    key_get(p);
    return false;
  }
  DatabaseScan scan = scan_database_source(source);
  state.line_count = scan.line_count;
  state.encoding = scan.encoding;
  // Lines are numbered from 1, so 0 means that no invalid character was found. The number counts
  // chunks: a line split at 256 characters moves the later numbers up by one.
  if (scan.invalid_line > 0) {
    error_beep(p);
    win_printf(s, "\n Invalid character (character %u) found in ASCII database on line %d.",
               static_cast<unsigned>(scan.invalid_char), scan.invalid_line);
    win_puts(s, "\n\n Only valid characters: CR=10, LF=13, EOF=26, 32-126, 176-223, and 224-238.");
    win_puts(s, "\n\n Aborting operation due to invalid database.  Press any key to continue. ");
    key_get(p);
    return false;
  }
  win_printf(s, "\n Database appears good!  Counted %d lines/fields.  Please make sure this", state.line_count);
  win_puts(s, "\n number is correct!  Also check the selected form for number of lines/fields");
  win_puts(s, "\n per record marked with ^s (one record consists of multiple ^s per form).");
  win_puts(s, "\n\n Press any key to continue with database merge.");
  return key_get(p) != keys::ESC;
}

void scan_form_fields(Program& p, MergeState& state) {
  Screen& s = p.screen;
  MergeWindow w(p, 8, 0, 15, 79, "Scanning Form for Fields", HelpList{355});
  cursor_hide(s);
  win_puts(s, "\n Now scanning form.");
  find_merge_fields(p.form, state);
  if (state.field_count == 0) {
    error_beep(p);
    win_puts(s, "\n\n No fields are defined in this form!  Aborting database merge!");
    win_puts(s, "\n\n Press any key to continue.");
    key_get(p);
    // Leaves before the divisions below, which need a field count above 0.
    return;
  }
  win_printf(s, "\n\n Found %d fields.  Please make sure this is the correct number.", state.field_count);
  // Counts complete records only. With 10 lines and 3 fields it shows 3, and the remainder of 1
  // brings the warning; merge_record_total rounds up and gives 4 for the same data. The warning
  // does not stop the merge.
  win_printf(s, "\n Database contains %d records.", state.line_count / state.field_count);
  if (state.line_count % state.field_count == 0) {
    win_puts(s, "  Seems correct.  Even number of records.");
  } else {
    error_beep(p);
    win_puts(s, "  Warning not even number of lines/fields!");
  }
  win_puts(s, "\n Press any key to start the database merge.");
  // Escape is passed on as a count of 0, so the caller needs one test for both ways of stopping.
  if (key_get(p) == keys::ESC) state.field_count = 0;
}

void read_next_record(Program& p, MergeState& state, RecordReader& reader) {
  Screen& s = p.screen;
  MergeWindow w(p, 8, 7, 15, 72, "Reading Next Record", HelpList{355});
  cursor_hide(s);
  win_puts(s, "\n Reading next record in ASCII database merge/print operation.");
  win_puts(s, "\n Clearing out all unprotected text to start with a clean");
  win_puts(s, "\n slate.  Pointer for the fields (^s) are still retained.");
  win_printf(s, "\n\n Currently on record number %d of %d.", state.record_index + 1, merge_record_total(state));
  std::vector<std::string> texts;
  // Set before the texts are placed, but it only ends the caller's loop: the last record is still
  // placed here and printed afterwards.
  if (reader.next(texts)) state.done = true;
  place_record(p.form, state, texts);
  // Holds the window long enough to be read, as no key is asked for between records. It closes on
  // return, before the printer check.
  delay_ticks(s, RECORD_WINDOW_TICKS);
}

void merge_print(Program& p) {
  // Clears whatever an earlier print run left in the flag.
  p.abandon = false;
  if (!show_intro(p)) return;
  MergeState state;
  FileSource database;
  // The order matters: the scan opens the file whose name the question stored.
  if (!ask_database(p, state) || !scan_database(p, state, database)) return;
  // The picked name arrives in p.form.settings.file_name, from which read_template_form takes it.
  if (!pick_form(p, FORM_COMPLETED, false) || !read_template_form(p)) return;
  scan_form_fields(p, state);
  if (state.field_count == 0) return;

  // The records are read in one pass over the file the scan opened.
  if (!database.rewind()) return;
  RecordReader reader(database, state.encoding, state.field_count);
  state.record_index = 0;
  state.done = false;
  // All records are one print job (one PDF for the PDF printer type).
  PrintJob job = open_print_job(p);
  // The done flag is tested only between records, so at least one form is attempted. With 3 fields
  // and 7 lines the loop runs three times, and the third form has only its first field filled.
  while (!state.done) {
    read_next_record(p, state, reader);
    ++state.record_index;
    // A printer that is not ready or a stopped print ends the whole merge, not just this record.
    // The job is still closed below, since the loop has no other exit.
    if (!check_printer_ready(p) || print_form_in_job(p, job)) state.done = true;
  }
  close_print_job(p, job);
}

}  // namespace qlwn
