/*
 * Asks the user before changing the message level or the form's unprotected cells, then leaves the
 * cell work to the form_cells functions. The level and clear dialogs share one window helper and
 * read a single key; the marker commands use a message box.
 */
#include "editor/form_commands/form_dialogs.h"

#include "editor/form_commands/form_cells.h"
#include "macros/key_reader.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// A framed dialog window with its help location, open while `body` runs.
template <typename Body>
void with_dialog(Program& p, const HelpList& help, int top, int bottom, const char* title, Body body) {
  Screen& s = p.screen;
  // The context is saved before the help location changes and restored after the window closes, so
  // the body must return normally for both to happen.
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, help);
  WindowRecord w;
  dialog_window_create(p, w, top, 1, bottom, 78, title);
  win_open(s, w);
  body(s);
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
}

bool markers_confirmed(Program& p, const char* title, const char* line) {
  // Any answer other than Y, Escape included, leaves the form unchanged.
  return message_box(p, 'Y', MSG_CENTRED, 1, HelpList{110},
                     {title, "", "3", line, "", "Are you sure you want to proceed"}) == 'Y';
}

}  // namespace

void set_message_level(Program& p) {
  with_dialog(p, HelpList{186}, 7, 16, "Alter Default Message Level", [&](Screen& s) {
    win_puts(s, " Available message levels:");
    win_puts(s, "\n   0 Limited help for commands");
    win_puts(s, "\n   1-3 Increased help messages");
    win_puts(s, "\n   4 Maximum help for commands");
    win_printf(s, "\n Current default is: %u", static_cast<unsigned>(p.config.message_level));
    win_puts(s, "\n Which message level (0-4)? ");
    int key = key_get(p);
    if (key >= '0' && key <= '4')
      p.config.message_level = static_cast<uint16_t>(key - '0');
    else if (key != keys::ESC)
      error_beep(p);
  });
}

void clear_form(Program& p) {
  with_dialog(p, HelpList{113}, 9, 14, "Clearing Form", [&](Screen& s) {
    win_puts(s, " OK to clear all unprotected areas in the form (Y/N)? ");
    int key = key_get(p);
    if (key == 'Y' || key == 'y') {
      win_puts(s, "Y\n ALL possible lines and columns are being cleared...");
      // Shows the progress message before the clearing starts, rather than after it is done.
      s.show();
      clear_unprotected_cells(p.form);
      // Clearing changes characters and flags but not the stored colours, so these are worked out
      // again from the new flags.
      form_recolour_all(p.form, p.config.colors);
    } else if (key != 'N' && key != 'n' && key != keys::ESC) {
      error_beep(p);
    }
  });
}

void add_field_markers_command(Program& p) {
  if (markers_confirmed(p, "Insert Field Markers", "Blank unprotected portion of the form will be filled with ~."))
    add_field_markers(p.form);
}

void delete_field_markers_command(Program& p) {
  if (markers_confirmed(p, "Delete Field Markers", "Field markers (~) in the form will be deleted."))
    delete_field_markers(p.form);
}

}  // namespace qlwn
