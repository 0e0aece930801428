/*
 * Runs the export dialog and, on request, the export itself in a second window. The prompts are
 * printed once and each value's position is taken from the window cursor. A loop then redraws the
 * values, edits one field and moves on by the key that ended the edit. Edits go straight into
 * p.transfer.export_options, so answers accepted before an Escape are kept. Enter on a non-empty
 * file name starts the writing, and p.abandon tells the caller whether that happened.
 */
#include "editor/transfer/export_dialog.h"

#include <array>
#include <string>

#include "editor/transfer/export_file.h"
#include "editor/transfer/export_format.h"
#include "forms/form_names.h"
#include "macros/key_reader.h"
#include "platform/file_io.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/line_input.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr int FILE_NAME_WIDTH = 60;

// The seven fields in the order Up and Down walk them.
enum Field { BLOCK_ONLY, FIELD_EXPORT, FORMAT, OUTPUT_MODE, FILE_MODE, WARN, FILE_NAME, FIELD_COUNT };

// Window position of a field's value, just after its prompt.
struct FieldPlace {
  int row = 0;
  int col = 0;
};

// The accepted letters of the one-letter fields; U (UTF-8) is ours, beside
// the stored G and translated T.
const char* accepted_letters(int field) {
  // Both cases are listed because edit_field folds the typed letter to upper case afterwards. The
  // default serves the three yes/no fields.
  switch (field) {
    case FORMAT: return "12345678";
    case OUTPUT_MODE: return "tTgGuU";
    case FILE_MODE: return "aAoO";
    default: return "yYnN";
  }
}

// Returns a reference so that an edit lands in the options themselves. FILE_NAME must not be
// passed: it would fall into the default and alias warn_overwrite.
char& letter_of(ExportOptions& o, int field) {
  switch (field) {
    case BLOCK_ONLY: return o.block_only;
    case FIELD_EXPORT: return o.field_export;
    case FORMAT: return o.export_format;
    case OUTPUT_MODE: return o.output_mode;
    case FILE_MODE: return o.file_mode;
    default: return o.warn_overwrite;
  }
}

// Digits pass through unchanged, so '3' stays '3' while 'g' becomes 'G'. The export code compares
// with upper-case letters only.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Edits one field; returns the key that ended the editing.
int edit_field(Program& p, WindowRecord& w, FieldPlace at, int field, ExportOptions& o) {
  win_goto(p.screen, at.row, at.col, &w);
  if (field == FILE_NAME)
    return line_input(p, FILE_NAME_WIDTH, 0, keys::UP, keys::ENTER, keys::ESC, keys::DOWN, DIRECTORY_CHARS,
                      o.export_file_name);
  char& letter = letter_of(o, field);
  // The line editor works on a string, so the letter is edited in a one-character copy and stored
  // back only if something is left in it.
  std::string value(1, letter);
  int key = line_input(p, 1, 1, keys::UP, keys::ENTER, keys::ESC, keys::DOWN, accepted_letters(field), value);
  // A deleted letter puts the previous value back.
  if (!value.empty()) letter = upper(value[0]);
  return key;
}

void show_values(Program& p, WindowRecord& w, const std::array<FieldPlace, FIELD_COUNT>& at, const ExportOptions& o) {
  // letter_of needs a mutable object, hence the copy of the const options.
  ExportOptions copy = o;
  for (int f = 0; f < FILE_NAME; ++f) {
    win_goto(p.screen, at[f].row, at[f].col, &w);
    win_putc(p.screen, static_cast<uint8_t>(letter_of(copy, f)));
  }
  win_goto(p.screen, at[FILE_NAME].row, at[FILE_NAME].col, &w);
  // Padding to the full 60 columns wipes what a longer name left on the screen.
  win_printf(p.screen, "%-60s", o.export_file_name.c_str());
}

void fail_export(Program& p, const std::string& name) {
  error_beep(p);
  win_printf(p.screen, "\n\n Error while trying to open %s", name.c_str());
  win_puts(p.screen, "\n Could not export text!  Press any key to continue.");
  key_get(p);
}

// Opens its own window over the dialog, which is still open, and restores the screen context on
// every path, so the dialog can then close its own window.
void export_write(Program& p) {
  const ExportOptions& o = p.transfer.export_options;
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, HelpList{});
  WindowRecord w;
  dialog_window_create(p, w, 8, 0, 15, 79, "Exporting Form", 2);
  win_open(s, w);

  const std::string& name = o.export_file_name;
  bool go = true;
  // Append mode never asks, since it keeps the existing contents.
  if (o.file_mode == 'O' && o.warn_overwrite == 'Y' && export_target_exists(name)) {
    error_beep(p);
    win_printf(s, "\n %s exists!", name.c_str());
    win_puts(s, "\n OK to overwrite (Y/N)? ");
    int key = key_get_upper(p);
    // Every key other than Y counts as a refusal, Escape included.
    char answer = key == 'Y' ? 'Y' : 'N';
    win_printf(s, "%c\n", answer);
    if (answer != 'Y') {
      error_beep(p);
      win_puts(s, "\n Abandoning operation!  Export using a different name.  Press any key.");
      key_get(p);
      go = false;
    }
  }
  if (go) {
    win_printf(s, "\n\n Now saving %s to disk.", name.c_str());
    // The whole export is built in memory before the file is touched. The form's own file name
    // goes along so that the writer can refuse to export over it.
    std::string bytes = export_bytes(p.form, export_range(p.form, o), o);
    if (export_file_write(name, bytes, o.file_mode == 'A', p.form.settings.file_name) != ExportFileStatus::Written)
      fail_export(p, name);
  }
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
}

}  // namespace

void export_dialog(Program& p) {
  ExportOptions& o = p.transfer.export_options;
  // The default is made only while no name is stored; a name from an earlier export in this run is
  // offered again.
  if (o.export_file_name.empty()) {
    const std::string& dir =
        p.form.settings.type == FORM_COMPLETED ? p.form.names.completed_directory : p.form.names.master_directory;
    o.export_file_name = join_path(dir, "YourFile");
  }

  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, HelpList{181, 182, 183, 184});
  WindowRecord w;
  dialog_window_create(p, w, 2, 0, 21, 79, "Write Form to ASCII File", 1);
  win_open(s, w);

  std::array<FieldPlace, FIELD_COUNT> at;
  // Must be called right after a prompt is printed, before any further output moves the window
  // cursor.
  auto mark = [&](int field) { at[field] = {w.cur_row, w.cur_col}; };
  win_puts(s, "\n Export only marked block if marked (Yes/No)? ");
  mark(BLOCK_ONLY);
  win_puts(s, "\n\n Field export to database (Yes/No)? ");
  mark(FIELD_EXPORT);
  win_puts(s, "      Export format (1-8)? ");
  mark(FORMAT);
  win_puts(s, "\n\n Output graphics mode (Graphics/Translated)? ");
  mark(OUTPUT_MODE);
  win_puts(s, "\n\n Output file mode (Append/Overwrite)? ");
  mark(FILE_MODE);
  win_puts(s, "\n\n Warn if file exists when using overwrite (Yes/No)? ");
  mark(WARN);
  win_puts(s, "\n\n Filename: ");
  mark(FILE_NAME);
  win_puts(s, std::string(FILE_NAME_WIDTH, ' '));
  win_puts(s, "\n\n Directions:  Use the keypad up and down arrows to move the cursor over the");
  win_puts(s, "\n              desired item.  Press Enter, up arrow, or down arrow to accept");
  win_puts(s, "\n              the changes.  Press Enter when editing the filename to signal");
  win_puts(s, "\n              that you are done editing and ready to start exporting text.");

  // Starting on the file name lets a single Enter repeat an export with the stored answers.
  int field = FILE_NAME;
  bool run = false;
  for (;;) {
    show_values(p, w, at, o);
    int key = edit_field(p, w, at[field], field, o);
    if (key == keys::ESC) break;
    if (key == keys::ENTER && field == FILE_NAME) {
      run = !o.export_file_name.empty();
      break;
    }
    // Up from field 0 wraps to the file name. Enter and Down both go forward, so Enter on WARN (5)
    // leads to FILE_NAME (6), and Down there wraps to 0.
    if (key == keys::UP)
      field = field == 0 ? FILE_NAME : field - 1;
    else
      field = field == FILE_NAME ? 0 : field + 1;
  }
  p.abandon = !run;
  if (run) export_write(p);
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
}

}  // namespace qlwn
