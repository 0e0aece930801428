/*
 * Shows the menu once, acts on a single key and closes the window, whatever the outcome. Placing
 * and resizing are left to place_auto_number and change_auto_number_width, which alter the
 * settings and the cells; the functions here then recolour those cells or report a refusal. A
 * refusal reuses the open window and waits for a key, so it must come before the window is closed.
 */
#include "editor/auto_fields/auto_number_setup.h"

#include <algorithm>

#include "editor/auto_fields/auto_field_placement.h"
#include "editor/auto_fields/auto_field_screen.h"
#include "editor/cursor_movement.h"
#include "macros/key_reader.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// Clears the window, shows the refusal and waits for a key.
void show_not_enough_space(Program& p) {
  error_beep(p);
  win_clear(p.screen);
  win_puts(p.screen, "\n\n  Not enough space to place auto number here!");
  win_puts(p.screen, "\n\n  Press any key to continue.");
  key_get(p);
}

void use_cursor_position(Program& p) {
  int line = current_line(p), column = current_column(p);
  if (!place_auto_number(p.form, line, column)) {
    show_not_enough_space(p);
    return;
  }
  // Placing does not alter the width, so it still equals the number of digits just written.
  recolour_field_cells(p, line, column, p.form.settings.auto_number.width);
}

void change_width(Program& p) {
  Screen& s = p.screen;
  AutoNumberField& n = p.form.settings.auto_number;
  win_clear(s);
  win_puts(s, "\n  This option allows you to set the default number of positions");
  win_puts(s, "\n  in the auto number field.  Example: A field width of 5 would");
  win_puts(s, "\n  allow the numbers 00001 to 99999.");
  win_printf(s, "\n\n  Old auto number field width was %d.", n.width);
  win_puts(s, "\n  New auto number width (2-9)? ");
  // A single key is the whole answer, with no Enter, which works because widths have one digit.
  int key = key_get(p);
  // Copied now because n refers to the live settings, where the change below replaces the width.
  int old_width = n.width;
  // Keys other than digits are refused here; 0 and 1 pass this test and are refused by
  // change_auto_number_width.
  switch (key >= '0' && key <= '9' ? change_auto_number_width(p.form, key - '0') : WidthChange::Invalid) {
    case WidthChange::Changed:
      // The larger width covers both directions: from 5 to 3 the two blanked cells need new
      // colours too, and from 3 to 5 the two added digits do. Without a placed number only the
      // default changed and no cell was touched.
      if (n.present) recolour_field_cells(p, n.line - 1, n.column - 1, std::max(old_width, n.width));
      break;
    case WidthChange::NotEnoughSpace: show_not_enough_space(p); break;
    case WidthChange::Invalid: error_beep(p); break;
  }
}

}  // namespace

void auto_number_setup(Program& p) {
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, HelpList{198});
  const AutoNumberField& n = p.form.settings.auto_number;
  WindowRecord w;
  dialog_window_create(p, w, 8, 2, 16, 77, "Modify Auto Number");
  win_open(s, w);
  win_puts(s, " U Use the current cursor position for auto number location.");
  win_puts(s, "\n C Clear the auto number function.");
  win_printf(s, "\n L Change the default length from %d", n.width);
  if (n.present)
    win_printf(s, "\n\n Status: Auto number is active at line %u column %u with %s.", static_cast<unsigned>(n.line),
               static_cast<unsigned>(n.column), n.digits.c_str());
  else
    win_puts(s, "\n\n Status: Auto number function is not active.");
  win_puts(s, "\n\n Press your selection (U, C, or L)? ");
  switch (key_get_upper(p)) {
    case 'U': use_cursor_position(p); break;
    // The width and the digits already in the form stay; only the flag is dropped.
    case 'C': p.form.settings.auto_number.present = false; break;
    case 'L': change_width(p); break;
    // Listed so that leaving the menu does not beep.
    case keys::ESC: break;
    default: error_beep(p); break;
  }
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
}

}  // namespace qlwn
