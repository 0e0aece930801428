/*
 * Runs one menu loop for both the date and the time, with an AutoFieldDialog supplying the texts,
 * the field kind and the two functions that differ. Each pass redraws the menu from the form's
 * settings, so a format just chosen with S shows at once. The loop ends when the field is placed,
 * when it is cleared or on Escape; a refused placement or an unknown key leads back to the menu.
 * The screen context is saved before the window opens and restored after it closes.
 */
#include "editor/auto_fields/auto_date_time_setup.h"

#include <string>

#include "editor/auto_fields/auto_field_placement.h"
#include "editor/auto_fields/auto_field_screen.h"
#include "editor/auto_fields/date_time_choosers.h"
#include "editor/cursor_movement.h"
#include "forms/date_time_formats.h"
#include "macros/key_reader.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// What differs between the date and the time dialog.
struct AutoFieldDialog {
  // Selects the form's date or time field through auto_field, so it has to agree with the two
  // functions below.
  AutoFieldKind kind;
  const char* title;
  const char* word;  // "date" or "time"
  HelpList help;
  // Gives the present date or time as text in the numbered format.
  std::string (*format_now)(Program&, int);
  // The bool asks for the chosen format to be stored in the form as well as in the editor's
  // default.
  int (*choose)(Program&, bool);
};

const AutoFieldDialog DATE_DIALOG{AutoFieldKind::Date, "Modify Auto Date", "date",
                                  HelpList{199},       format_date,        choose_date_format};
const AutoFieldDialog TIME_DIALOG{AutoFieldKind::Time, "Modify Auto Time", "time",
                                  HelpList{197},       format_time,        choose_time_format};

void show_choices(Program& p, const AutoFieldDialog& d) {
  Screen& s = p.screen;
  // Read again on each call because S and C change the field between two displays.
  const AutoField& f = auto_field(p.form.settings, d.kind);
  win_clear(s);
  win_printf(s, " U Use the current cursor position for auto %s location.", d.word);
  win_printf(s, "\n S Select default %s format (default is %d)", d.word, f.format);
  win_printf(s, "\n C Clear the auto %s function.", d.word);
  if (f.present)
    win_printf(s, "\n\n Status: Auto %s is active at line %u column %u.", d.word, static_cast<unsigned>(f.line),
               static_cast<unsigned>(f.column));
  else
    win_printf(s, "\n\n Status: Auto %s function is not active.", d.word);
  win_puts(s, "\n\n Press your selection (U, S, or C)? ");
}

// Places the field at the cursor; false after the refusal.
bool use_cursor_position(Program& p, const AutoFieldDialog& d, const std::string& text) {
  int line = current_line(p), column = current_column(p);
  if (place_auto_field(p.form, d.kind, line, column, text)) {
    recolour_field_cells(p, line, column, static_cast<int>(text.size()));
    return true;
  }
  error_beep(p);
  win_clear(p.screen);
  win_printf(p.screen, "\n  Not enough space to place auto %s here!", d.word);
  win_puts(p.screen, "\n  Different time formats have different widths!");
  win_puts(p.screen, "\n\n  Press any key to continue.");
  // Holds the message on the screen; the menu loop clears the window as soon as this returns.
  key_get(p);
  return false;
}

void auto_field_setup(Program& p, const AutoFieldDialog& d) {
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, d.help);
  WindowRecord w;
  dialog_window_create(p, w, 8, 2, 16, 77, d.title);
  win_open(s, w);
  for (bool done = false; !done;) {
    show_choices(p, d);
    // Built before the key is awaited, so U places the time at which the menu was drawn. Its
    // length also decides whether the field fits.
    std::string text = d.format_now(p, auto_field(p.form.settings, d.kind).format);
    switch (key_get_upper(p)) {
      case 'U': done = use_cursor_position(p, d, text); break;
      case 'S': d.choose(p, true); break;
      case 'C':
        // Only the flag changes: the format is kept for the next placement and the text already in
        // the form stays.
        auto_field(p.form.settings, d.kind).present = false;
        done = true;
        break;
      case keys::ESC: done = true; break;
      default: error_beep(p); break;
    }
  }
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
}

}  // namespace

void auto_date_setup(Program& p) { auto_field_setup(p, DATE_DIALOG); }
void auto_time_setup(Program& p) { auto_field_setup(p, TIME_DIALOG); }

}  // namespace qlwn
