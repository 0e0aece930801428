/*
 * Runs the macro menu as a loop that returns to the menu after writing, listing, sorting or
 * renaming, and leaves it when recording starts or the user exits. Starting a recording only
 * prepares the shared macro state. The two notices report on that state: one shows how far the
 * recording has got, the other that it has ended.
 */
#include "macros/macro_menu.h"

#include "macros/macro_dialog_window.h"
#include "macros/macro_file.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

void start_recording(Program& p) {
  message_box(p, 'L', MSG_CENTRED, 1, HelpList{},
              {"Macro Now Active", "", "2", "Starting to record keystrokes for macro.",
               "Press Alt+= to stop recording keystrokes."});
  MacroState& m = p.macros;
  m.recording = true;
  m.playback_active = false;
  m.recorded_count = 0;
  m.recorded_keys.fill(0);
  // The current record is emptied too, so the save dialog does not offer the previous macro's
  // description for the new keys.
  m.current.key = 0;
  m.current.description.clear();
  m.current.count = 0;
  m.current.keys[0] = 0;
}

}  // namespace

void macro_menu(Program& p) {
  MacroState& m = p.macros;
  if (m.in_macro_menu) return;  // never a second menu on top of the first
  m.in_macro_menu = true;
  for (;;) {
    int answer = message_box(p, 'O', MSG_CENTRED, 1, HelpList{600, 601},
                             {"Macro Menu", "RWSCNE", "8", "R  Record a Macro", "W  Write Macro to Macro File",
                              "S  Show Macro Names", "C  Change Macro Order (sort)", "N  New/Different Macro File",
                              "E  Exit or Escape", "", "Your selection (RWSCNE)? "});
    if (answer == 'R') {
      start_recording(p);
      // The menu closes at once so that the following keys go to the program being recorded.
      break;
    }
    if (answer == 'W') {
      int key = 0;
      // `key` has a meaning only when the dialog was confirmed, so nothing is written otherwise.
      if (macro_save_dialog(p, key)) macro_write(p, key);
    } else if (answer == 'S') {
      macro_show(p);
    } else if (answer == 'C') {
      macro_sort(p);
    } else if (answer == 'N') {
      macro_file_prompt(p);
    } else {
      break;  // E or Esc
    }
  }
  // Both ways out of the loop pass here; if the flag stayed set, the menu could not be opened
  // again.
  m.in_macro_menu = false;
}

void recording_indicator(Program& p) {
  ScreenContext saved;
  save_screen_context(p.screen, saved);
  cursor_hide(p.screen);
  WindowRecord w;
  char text[64];
  // The number is that of the next key: with 4 keys recorded it shows 5.
  std::snprintf(text, sizeof text, " Recording keystroke %d of %d", p.macros.recorded_count + 1, MACRO_MAX_KEYS);
  macro_notice_open(p, w, "Recording Macro", text);
  delay_ticks(p.screen, 2);
  // The third tick is spent only when no key is waiting, which shortens the delay for a fast
  // typist.
  if (!kbd_peek(p.screen)) delay_ticks(p.screen, 1);
  dialog_window_close(p, w);
  restore_screen_context(p.screen, saved);
}

void show_recording_stopped(Program& p) {
  message_box(p, 'L', MSG_CENTRED, 1, HelpList{},
              {"Macro Record No Longer Active", "", "1", "No further keystrokes will be recorded!"});
}

}  // namespace qlwn
