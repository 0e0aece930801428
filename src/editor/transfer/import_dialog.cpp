#include "editor/transfer/import_dialog.h"

#include <string>

#include "editor/cursor_movement.h"
#include "editor/transfer/text_import.h"
#include "forms/form_names.h"
#include "macros/key_reader.h"
#include "platform/file_io.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/line_input.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr int IMPORT_NAME_WIDTH = 50;
// More than the form can take (132 lines of 256 characters, in UTF-8): the
// rest of a larger file is never read.
constexpr size_t IMPORT_READ_LIMIT = 1u << 20;

void fail_import(Program& p, const std::string& name) {
  error_beep(p);
  win_printf(p.screen, "\n\n Error while trying to open/read %s", name.c_str());
  win_puts(p.screen, "\n Could not import text!  Press any key to continue.");
  key_get(p);
}

// The lines of the file decoded to code page 437, or nothing when it cannot
// be read (missing, not a regular file, a read error).
std::optional<std::vector<std::string>> read_import_lines(const std::string& name) {
  auto bytes = read_file_prefix(name, IMPORT_READ_LIMIT);
  if (!bytes) return std::nullopt;
  bool cut = bytes->size() == IMPORT_READ_LIMIT;
  return import_split_lines(import_decode(*bytes, cut));
}

}  // namespace

void text_import(Program& p) {
  std::string& name = p.transfer.text_import_name;
  // The default name is built from the working directory; the form
  // directories of the naming dialogs are left as they are.
  if (name.empty()) name = join_path(working_directory(), "YourFile");

  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, HelpList{185});
  WindowRecord w;
  dialog_window_create(p, w, 10, 0, 14, 79, "Import Text into Form", 1);
  win_open(s, w);
  win_puts(s, " Import from: ");
  p.abandon = false;
  int key = line_input(p, IMPORT_NAME_WIDTH, 0, DIRECTORY_CHARS, name);
  bool cancelled = key == keys::ESC;

  const EditorView& v = p.form.view;
  bool block_mode = false;
  if (v.block_marked && !name.empty() && !cancelled) {
    win_puts(s, "\n Import only into marked block (Y/N)? ");
    int answer = key_get(p);
    if (answer == keys::ESC) {
      cancelled = true;
    } else {
      if (answer >= 32 && answer <= 255) win_printf(s, "%c", answer);
      block_mode = answer == keys::ENTER || answer == 'Y' || answer == 'y';
    }
  }

  if (!name.empty() && !cancelled) {
    win_printf(s, "\n Now reading %s from disk.", name.c_str());
    auto lines = read_import_lines(name);
    if (!lines) {
      fail_import(p, name);
    } else {
      Form& f = p.form;
      BlockRect target =
          block_mode ? block_marks(v)
                     : BlockRect{current_line(p), current_column(p), f.settings.lines - 1, f.settings.columns - 1};
      int written = import_place(f, *lines, target);
      for (int line = target.first_line; line < target.first_line + written; ++line)
        for (int column = target.first_column; column <= target.last_column && column < FORM_MAX_COLUMNS; ++column)
          cell_recolour(f, p.config.colors, line, column);
    }
  }
  p.abandon = cancelled;
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
}

}  // namespace qlwn
