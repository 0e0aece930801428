/*
 * Shows a window of instructions and, while it is open, sends the printer a line holding a single
 * dot. It then waits for a key, sends a few closing control bytes, closes the printer and takes
 * the window away. One PrintFailures object is shared by the wait scope and the closing call,
 * whose result decides whether a failure is reported.
 */
#include "print/alignment_dot.h"

#include "macros/key_reader.h"
#include "print/print_run.h"
#include "print/printer_wait.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/message_box.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr uint8_t CR = 0x0D;
constexpr uint8_t CANCEL_LINE = 0x18;  // clears the printer's line buffer

}  // namespace

void print_alignment_dot(Program& p) {
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  WindowRecord win;
  dialog_window_create(p, win, 7, 14, 17, 65, "Print Alignment Dot");
  win_open(s, win);
  win_puts(s, " Printing an alignment dot for form alignment.");
  win_puts(s, "\n This may not work with some printers, it relies");
  win_puts(s, "\n upon the printer being able to print without");
  win_puts(s, "\n going to the next line (only a carraige return).");
  win_puts(s, "\n If the printer's head doesn't move so that you");
  win_puts(s, "\n can see the alignment dot, turn the printer off,");
  win_puts(s, "\n manually move the head and look, then power up.");
  win_puts(s, "\n\n Press any key to return to the print menu. ");
  PrintFailures failures;
  PrinterWaitScope waiting(p, p.printer, failures);
  printer_put_byte(p, CANCEL_LINE);
  printer_put_byte(p, CR);
  printer_put_byte(p, '.');
  // With the dot these blanks make a line of 39 columns. No byte sent here is a line feed, so the
  // paper stays put unless the printer adds one to a CR.
  for (int i = 0; i < 38; ++i) printer_put_byte(p, ' ');
  printer_put_byte(p, CR);
  printer_put_byte(p, CANCEL_LINE);
  // The dot must reach the printer while the user looks at it.
  prn_flush(p.printer);
  key_get(p);
  printer_put_byte(p, CR);
  printer_put_byte(p, CR);
  printer_put_byte(p, CANCEL_LINE);
  // Taken before close_printer, because the report that needs it comes after the printer is
  // closed.
  std::string detail = prn_target(p.printer, printer_port(p));
  bool ok = close_printer(p, p.printer, failures);
  dialog_window_close(p, win);
  restore_screen_context(s, saved);
  if (!ok) report_failed_print(p, detail);
}

}  // namespace qlwn
