/*
 * Runs the printer menu, which carries out one choice at a time and comes back until E or Escape.
 * Two of its screens are here: choose_printer_type shows the drivers and only returns a character,
 * leaving install_printer_type to change the configuration, while change_names passes the chosen
 * string by reference to ask_name. The other choices go to the sequence screens. Changes are made
 * in p.install_config as each screen is used, so leaving the menu does not undo them.
 */
#include "install/printer_install.h"

#include <cstring>

#include "install/sequence_screens.h"
#include "macros/key_reader.h"
#include "platform/key_codes.h"
#include "print/printer_types.h"
#include "screen/dialogs/dialog_scope.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/message_box.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

void install_printer_menu(Program& p) {
  for (;;) {
    // clang-format off
    int key = message_box(p, 'O', MSG_CENTRED, 1, HelpList{300},
                          {"Install Printer", "UMCSLE", "9",
                           "U Use a predefined printer type -- sets up defaults for you.",
                           "  *** You MUST use U to predefine a printer type first! ***",
                           "M Modify printer defaults -- first choose a predefined type.",
                           "C Change printer and user defined function 1-4 names",
                           "S Show installed printer command string defaults.",
                           "L LPT (parallel) printer port selection - choose LPT1-LPT4", "E or Escape to exit", "",
                           "Press your selection (U, M, C, S, L, or E)? "});
    // clang-format on
    switch (key) {
      case 'U':
        // choose_printer_type returns 0 for Escape and for a wrong key, so in both cases the
        // installed type and its settings stay as they were.
        if (char type = choose_printer_type(p)) install_printer_type(p.install_config, type);
        break;
      case 'M': choose_sequence_to_modify(p); break;
      case 'C': change_names(p); break;
      case 'S': show_sequences(p); break;
      case 'L': select_printer_port(p); break;
      case 'E':
      case keys::ESC: return;
      default: error_beep(p); break;
    }
  }
}

char choose_printer_type(Program& p) {
  Screen& s = p.screen;
  ScreenContext saved;
  // Saved before the help list is replaced and the window opened; the undoing below runs in
  // reverse, window first and context second.
  save_screen_context(s, saved);
  set_help_context(s, HelpList{301, 302, 303});
  WindowRecord w;
  win_create(s, w, 0, 0, 24, 79, FRAME_DOUBLE, colour_attr(p, COLOR_MAIN_BG, COLOR_BORDER_TEXT),
             colour_attr(p, COLOR_MAIN_BG, COLOR_MAIN_TEXT), OPEN_PLAIN);
  win_set_title(s, w, framed_title("Use Pre-Defined Printer Type"), 2);
  win_open(s, w);
  win_puts(s, "\n Text Drivers:   A. Plain generic/text only printer -- Always prints in draft");
  win_puts(s, "\n (Drivers using  B. IBM Extended ASCII Line Graphics Characters NO Escape Seq");
  win_puts(s, "\n text/character  C. IBM Extended ASCII with Escape Sequences for Epson Series");
  win_puts(s, "\n graphics)       D. HP LaserJet with font cartridge Y with Escape Sequences");
  win_puts(s, "\n                 E. HP LaserJet using optional soft fonts and print macros");
  win_puts(s, "\n                 F. HP LaserJet using HPGraph at 10cpi, 80 col, 66 lines");
  win_puts(s, "\n                 G. Microline Okidata Plus Series.  UTILITY MODE ONLY!");
  win_puts(s, "\n                 H. HP LaserJet using basic soft fonts thru batch mode");
  win_puts(s, "\n\n Graphics Drivers:    1. Epson fully compatible printers (MX\\RX\\FX\\etc)");
  win_puts(s, "\n (Drivers using       2. HP ThinkJet in Epson Emulation Mode");
  win_puts(s, "\n bit-image graphics)  3. Epson LQ 24 pin printer - Software selected fonts");
  win_puts(s, "\n                      4. Epson LQ 24 pin printer - Hardware selected fonts");
  win_puts(s, "\n PDF Driver:     P. PDF document -- prints on any printer through the system");
  win_printf(s, "\n\n Current default is:  %c. %s", p.install_config.printer_type,
             p.install_config.printer_name.c_str());
  win_puts(s, "\n\n Note:  The context sensitive help (F1) provides a list of the capabilities");
  win_puts(s, "\n        of the different printers we support.   Also additional information");
  win_puts(s, "\n        is provided for configuring Quillon to  work  with  your");
  win_puts(s, "\n        printer.");
  win_puts(s, "\n\n Press your selection (A-H, 1-4 or P)? ");
  cursor_underline(s);
  cursor_show(s);
  // Upper-casing lets p choose P, while digits pass through unchanged. The window is closed before
  // the key is judged, so each return below leaves the screen restored.
  int key = key_get_upper(p);
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
  // The range is tested before the cast because special keys carry their code in the high byte: F2
  // is 0x3C00, which would be cut to 0 as a char.
  if (key > 0 && key < 256 && is_printer_type(static_cast<char>(key))) return static_cast<char>(key);
  // Escape is a silent cancel, while another unknown key beeps, yet both give the caller 0.
  if (key != keys::ESC) error_beep(p);
  return 0;
}

void change_names(Program& p) {
  Screen& s = p.screen;
  DialogScope dialog(p, HelpList{370}, 7, 26, 17, 54, "Change Names");
  WindowRecord& w = dialog.window();
  win_puts(s, "\n  P Modify Printer name");
  for (int i = 1; i <= 4; ++i) win_printf(s, "\n  %d Modify User %d name", i, i);
  win_puts(s, "\n  E or Escape to exit");
  win_puts(s, "\n\n  Press (P, 1-4, or E)? ");
  // The end of the prompt is remembered so that each pass returns there and the next key is echoed
  // over the previous one.
  int prompt_row = w.cur_row, prompt_col = w.cur_col;
  cursor_underline(s);
  for (;;) {
    win_goto(s, prompt_row, prompt_col, &w);
    cursor_show(s);
    int key = key_get_upper(p);
    if (key == 'E' || key == keys::ESC) break;
    // This test also guards the index below: only '1' to '4' reach user_names, giving 0 to 3, so
    // '3' edits user_names[2].
    if (key == 'P' || (key >= '1' && key <= '4')) {
      win_putc(s, static_cast<uint8_t>(key));
      if (key == 'P')
        ask_name(p, p.install_config.printer_name);
      else
        ask_name(p, p.install_config.user_names[key - '1']);
    } else {
      error_beep(p);
    }
  }
}

}  // namespace qlwn
