/*
 * Moves a form between disk and memory behind a progress window, leaving the byte layout to the
 * codec. Reading loads the whole file, decodes it into the program's form while callbacks print
 * the progress, recolours the cells and, on success, puts the auto number's digits in place and
 * marks the form saved. Writing encodes the complete form in memory before the file is touched,
 * and marks it saved only when the write succeeded. The header reader for the directory list opens
 * no window and works from the start of the file.
 */
#include "forms/form_file.h"

#include <algorithm>

#include "forms/form_changed.h"
#include "macros/key_reader.h"
#include "platform/file_io.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/message_box.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

void open_progress_window(Program& p, WindowRecord& w, int top, int bottom, const char* title) {
  dialog_window_create(p, w, top, 1, bottom, 78, title);
  win_open(p.screen, w);
}

// Writes "line of lines" at a fixed place of the current window.
void show_line_count(Program& p, int row, int col, int line, int lines) {
  win_goto(p.screen, row, col, p.screen.current);
  win_printf(p.screen, "%d of %d", line, lines);
}

void show_read_failure(Program& p, int result) {
  error_beep(p);
  if (result == FORM_READ_ERROR)
    message_box(p, 'A', MSG_CENTRED, 1, HelpList{},
                {"Error Reading Form", "", "2", "Quillon could not read your form.",
                 "A disk error was encountered while reading."});
  else
    message_box(p, 'A', MSG_CENTRED, 1, HelpList{},
                {"Form Format Error", "", "2", "Quillon could not use your form.  This",
                 "does not appear to be an Quillon' form."});
}

// Puts the auto number's digits into its cells, as far as the form is wide.
void place_auto_number(Form& form) {
  const AutoNumberField& n = form.settings.auto_number;
  for (size_t i = 0; i < n.digits.size(); ++i) {
    int line = n.line - 1, column = n.column - 1 + static_cast<int>(i);
    if (line < 0 || line >= form.settings.lines || column < 0 || column >= form.settings.columns) continue;
    form.cell(line, column).ch = static_cast<uint8_t>(n.digits[i]);
  }
}

}  // namespace

int form_read(Program& p, const std::string& path) {
  form_reset(p.form, p.print_options);
  Form& form = p.form;
  form.settings.loaded_name = path;

  WindowRecord w;
  open_progress_window(p, w, 8, 15, "Read Form");
  win_puts(p.screen, " Reading: " + form.settings.file_name + "\n");

  // Stands when the file yields no bytes: decoding is then skipped and the disk error box is
  // shown.
  int result = FORM_READ_ERROR;
  if (auto bytes = read_whole_file(path, FORM_FILE_MAX_BYTES)) {
    // Captured by reference: the records event sets them just after its text is printed, and
    // decode_form raises it before the first body line. Old-series files raise neither event.
    int count_row = 0, count_col = 0;
    FormDecodeEvents events;
    events.old_series = [&] { win_puts(p.screen, " A-C old series form! "); };
    events.records = [&] {
      win_puts(p.screen, " On line: ");
      count_row = w.cur_row;
      count_col = w.cur_col;
    };
    events.line = [&](int line, int lines) { show_line_count(p, count_row, count_col, line, lines); };
    events.formulas = [&] { win_puts(p.screen, "\n Reading math formulas ... "); };
    events.print_defaults = [&] { print_defaults_apply(p); };
    result = decode_form(*bytes, form, events);
  }

  // The decoder fills in characters and flags but no colours. This also runs after a failure,
  // because the cells read so far stay in the form.
  form_recolour_rect(p.form, p.config.colors, form.settings.lines, form.settings.columns);

  if (result != FORM_READ_OK) {
    // What was read stays for the editor, but it is no longer the file on
    // disk: saving must ask before it overwrites the original.
    form.settings.loaded_name.clear();
    show_read_failure(p, result);
  } else {
    if (form.settings.auto_number.present) place_auto_number(form);
    form_mark_saved(form);
  }
  dialog_window_close(p, w);
  return result;
}

int form_write(Program& p, const std::string& path) {
  const Form& form = p.form;
  WindowRecord w;
  open_progress_window(p, w, 8, 15, "Save Form");
  win_puts(p.screen, " Saving: " + form.settings.file_name + "\n");
  win_puts(p.screen, " On line: ");
  int count_row = w.cur_row, count_col = w.cur_col;
  std::vector<uint8_t> bytes =
      encode_form(form, [&](int line, int lines) { show_line_count(p, count_row, count_col, line, lines); });
  if (form.settings.has_formulas) win_puts(p.screen, "\n Saving math formulas. ");

  int result = 0;
  if (!write_file_atomically(path, bytes)) {
    result = 1;
    error_beep(p);
    win_puts(p.screen, "\n Disk error!  Couldn't save " + path + "!");
    win_puts(p.screen, "\n Are you out of disk space?  Do you have a write protect on the diskette?");
    win_puts(p.screen, "\n Correct the problem and try to save again!  Press any key to continue.");
    // Keeps the window up until a key is pressed; closing it at once would take the message away.
    key_get(p);
  }
  if (result == 0) form_mark_saved(p.form);
  dialog_window_close(p, w);
  return result;
}

void form_read_info(Program& p, const std::string& path, FormInfo& info) {
  info = FormInfo{};
  // The cut may fall inside the body or a record; decode_form_info stops at the body tag or where
  // the bytes run out.
  auto bytes = read_file_prefix(path, FORM_INFO_MAX_BYTES);
  if (!bytes) return;
  decode_form_info(*bytes, info, [&](uint8_t c) {
    win_printf(p.screen, "\nChar -> %c <- in wrong place!", c);
    error_beep(p);
  });
}

}  // namespace qlwn
