/*
 * Runs a dialog that asks for the two dimensions in turn and stores them together. The answers are
 * collected in local copies and reach the form settings only when neither prompt was escaped. The
 * form is then recoloured while the window with its wait message is still open.
 */
#include "editor/resize_form.h"

#include <cstdlib>
#include <string>

#include "forms/form_model.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/line_input.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// Asks for one dimension; returns false on Escape.
bool ask_size(Program& p, const char* prompt, const char* invalid, int low, int high, int& value) {
  Screen& s = p.screen;
  win_printf(s, prompt, high);
  std::string text = std::to_string(value);
  if (line_input(p, 3, 0, "0123456789", text) == keys::ESC) return false;
  // An emptied field counts as 0, which is below either minimum and so takes the invalid path.
  int typed = text.empty() ? 0 : std::atoi(text.c_str());
  if (typed >= low && typed <= high) {
    value = typed;
  } else {
    // A number out of range is not asked for again: value keeps its old content and the dialog
    // goes on. Typing 5 for the columns of an 80-column form leaves 80.
    win_printf(s, invalid, high, value);
    error_beep(p);
  }
  return true;
}

}  // namespace

bool resize_form(Program& p) {
  Screen& s = p.screen;
  FormSettings& f = p.form.settings;
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, HelpList{117});
  WindowRecord w;
  dialog_window_create(p, w, 6, 1, 17, 78, "Size Form");
  win_open(s, w);
  win_puts(s, " Forms come in all sizes.  The most common sizes are 64 lines by 80 columns");
  win_puts(s, "\n for normal print size and 84 lines by 130 columns for 8 lines per inch,");
  win_printf(s, "\n compressed print.  Current default is: %dx%d", f.lines, f.columns);

  int lines = f.lines;
  int columns = f.columns;
  bool abandoned = !ask_size(p, "\n Number of lines in form (2-%d)? ",
                             "\n Invalid input!  Correct values are 2 thru %d only!!!  %d assumed!", FORM_MIN_LINES,
                             FORM_MAX_LINES, lines);
  // Once the lines prompt was escaped, the short circuit skips the columns prompt.
  abandoned = abandoned || !ask_size(p, "\n Number of columns per line(8-%d)? ",
                                     "\n Invalid input!  Correct values are 8 thru %d only!!!  %d assumed!",
                                     FORM_MIN_COLUMNS, FORM_MAX_COLUMNS, columns);
  if (!abandoned) {
    f.lines = lines;
    f.columns = columns;
    line_anchors_clear(f);
    win_puts(s, "\n Setting up text colors throughout form.  Please wait... ");
    form_recolour_all(p.form, p.config.colors);
  }
  if (abandoned) p.abandon = true;
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
  return abandoned;
}

}  // namespace qlwn
