/*
 * Converts the form in memory between master and completed, changing its cells, flags, type and
 * file name together. Filling out protects the design, then stamps the date, time and number over
 * it, and advances the number in the master file while the settings still name that file. The way
 * back turns protected blanks into field markers and lifts the protection. Both conversions work
 * in place, so the earlier form survives only in a saved file.
 */
#include "forms/fill_out.h"

#include <algorithm>
#include <cstdio>

#include "forms/date_time_formats.h"
#include "forms/form_dialogs.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "forms/form_save.h"
#include "math/formula_management.h"
#include "platform/file_io.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/message_box.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// An empty string is refused, which also guarantees the caller a width of at least 1.
bool all_digits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Writes an auto field's text into the form from its line and column
// (counted from 1): unprotected cells without attributes.
void stamp_text(Program& p, int line1, int column1, const std::string& text) {
  const FormSettings& s = p.form.settings;
  int line = line1 - 1;
  if (line < 0 || line >= s.lines) return;
  for (size_t i = 0; i < text.size(); ++i) {
    int column = column1 - 1 + static_cast<int>(i);
    // Text that starts left of the form loses its first characters but the rest still shows, while
    // text past the right edge ends the loop.
    if (column < 0) continue;
    if (column >= s.columns) break;
    p.form.cell(line, column).ch = static_cast<uint8_t>(text[i]);
    p.form.flag(line, column) = 0;
    cell_recolour(p.form, p.config.colors, line, column);
  }
}

// Shows the number the completed form carries; the cells become
// unprotected and keep their other flags.
void show_auto_number(Program& p) {
  const FormSettings& s = p.form.settings;
  const AutoNumberField& n = s.auto_number;
  int line = n.line - 1;
  if (line < 0 || line >= s.lines) return;
  // The field's width and the number of digits may differ, so the shorter one limits the loop.
  int width = std::min<int>(n.width, static_cast<int>(n.digits.size()));
  for (int i = 0; i < width; ++i) {
    int column = n.column - 1 + i;
    if (column < 0) continue;
    if (column >= s.columns) break;
    p.form.cell(line, column).ch = static_cast<uint8_t>(n.digits[i]);
    p.form.flag(line, column) &= static_cast<uint8_t>(~CellFlags::Protected);
    cell_recolour(p.form, p.config.colors, line, column);
  }
}

void report_number_not_advanced(Program& p) {
  error_beep(p);
  const std::string& name = p.form.settings.file_name;
  // clang-format off
  message_box(p, 'A', MSG_CENTRED, 1, HelpList{198},
              {"Auto Number Not Advanced", "", "4", "The auto number could not be advanced in the master form",
               name.size() > 70 ? "..." + name.substr(name.size() - 67) : name,
               "The next completed form made from it will show the same",
               "number.  Please check the file and its directory."});
  // clang-format on
}

}  // namespace

bool advance_auto_number_in_file(const std::string& path, uint32_t position, const std::string& digits) {
  // Nine digits at most keep the sum within a 32-bit long: 999999999 + 1 still fits.
  if (!all_digits(digits) || digits.size() > 9) return false;
  auto bytes = read_whole_file(path);
  if (!bytes) return false;
  const size_t width = digits.size();
  // Testing position first keeps the subtraction from wrapping below zero.
  if (position > bytes->size() || bytes->size() - position < width) return false;
  // If the file no longer holds the number the form shows, the bytes at this position may be
  // something else and are not overwritten.
  if (!std::equal(digits.begin(), digits.end(), bytes->begin() + position)) return false;
  char next[32];
  std::snprintf(next, sizeof next, "%09ld", std::stol(digits) + 1);
  // The last width characters are taken: 0099 gives 000000100 and so 0100. 9999 gives 000010000
  // and so starts again at 0000.
  const char* last = next + std::char_traits<char>::length(next) - width;
  std::copy(last, last + width, bytes->begin() + position);
  return write_file_atomically(path, *bytes);
}

bool form_fill_out(Program& p) {
  Screen& s = p.screen;
  Form& f = p.form;
  FormSettings& settings = f.settings;
  // Without a loaded name, the save dialog asks before it overwrites any existing file.
  settings.loaded_name.clear();

  WindowRecord w;
  // Wide enough for its first line (42 characters).
  dialog_window_create(p, w, 10, 18, 13, 62, "Fill Out a Form");
  win_open(s, w);
  win_puts(s, " Converting a copy of the master form to a");
  win_puts(s, "\n completed form.  Please wait ...");
  cursor_hide(s);

  settings.description.clear();
  for (int line = 0; line < settings.lines; ++line)
    for (int column = 0; column < settings.columns; ++column) {
      uint8_t& ch = f.cell(line, column).ch;
      // Blank cells keep their flags. A field marker is protected like other text and then
      // blanked, and such a protected blank is what form_to_master recognises as a marker.
      if (ch != CHAR_BLANK) {
        f.flag(line, column) |= CellFlags::Protected;
        if (ch == CHAR_FIELD_MARKER) ch = CHAR_BLANK;
      }
      cell_recolour(p.form, p.config.colors, line, column);
    }
  settings.type = FORM_COMPLETED;

  // The stamps come after the loop above, which would otherwise protect their text; stamp_text
  // clears the flags of the cells it writes.
  if (settings.auto_date.present)
    stamp_text(p, settings.auto_date.line, settings.auto_date.column, format_date(p, settings.auto_date.format));
  if (settings.auto_time.present)
    stamp_text(p, settings.auto_time.line, settings.auto_time.column, format_time(p, settings.auto_time.format));

  bool number_advanced = true;
  if (settings.auto_number.present) {
    const AutoNumberField& n = settings.auto_number;
    // The digits must fill the field exactly before the file is touched, as their count decides
    // how many bytes are replaced.
    number_advanced = static_cast<int>(n.digits.size()) == n.width &&
                      advance_auto_number_in_file(settings.file_name, n.file_position, n.digits);
    // The number is shown even when the file could not be advanced; the caller learns of that from
    // the return value.
    show_auto_number(p);
  }

  // The name changes only now, because advancing the number needed the master file's path.
  settings.file_name = replace_extension(settings.file_name, ".FOF");

  dialog_window_close(p, w);
  if (!number_advanced) report_number_not_advanced(p);
  return number_advanced;
}

// Escape at the first question, a failed save, or anything but Y at the second question leaves the
// completed form untouched.
void form_to_master(Program& p) {
  FormSettings& settings = p.form.settings;
  if (settings.type != FORM_COMPLETED) {
    error_beep(p);
    return;
  }
  // clang-format off
  int answer = message_box(p, 'Y', MSG_CENTRED, 1, HelpList{105},
                           {"Save Before Conversion?", "", "4",
                            "The completed form now in memory will be converted into a",
                            "master form and the in memory completed form will be lost.", "",
                            "Save the completed form before conversion"});
  // clang-format on
  if (answer == 27) return;
  // An answer other than Y or Escape goes on without saving.
  if (answer == 'Y') {
    // The completed form would be lost with a failed save: stop here.
    if (!save_form_in_memory(p)) return;
  }
  // clang-format off
  answer = message_box(p, 'Y', MSG_CENTRED, 1, HelpList{105},
                       {"Form Type Conversion", "", "4",
                        "This command allows you to convert the in memory displayed",
                        "completed form into an unprotected master form.", "",
                        "Convert this completed form to a master form"});
  // clang-format on
  if (answer != 'Y') return;

  Form& f = p.form;
  for (int line = 0; line < settings.lines; ++line)
    for (int column = 0; column < settings.columns; ++column) {
      uint8_t& flags = f.flag(line, column);
      // The flag is tested before it is cleared below, since it alone tells a former field marker
      // from an ordinary blank.
      if ((flags & CellFlags::Protected) && f.cell(line, column).ch == CHAR_BLANK)
        f.cell(line, column).ch = CHAR_FIELD_MARKER;
      flags &= static_cast<uint8_t>(~CellFlags::Protected);
      cell_recolour(p.form, p.config.colors, line, column);
    }
  settings.type = FORM_MASTER;

  // The new master takes over the completed form's directory and name, so ORDER.FOF becomes
  // ORDER.FRM beside it.
  FormNames& names = f.names;
  names.master_directory = names.completed_directory;
  names.master_name = replace_extension(names.completed_name, ".FRM");
  settings.file_name = join_path(names.master_directory, names.master_name);
}

}  // namespace qlwn
