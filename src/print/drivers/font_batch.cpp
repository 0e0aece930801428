/*
 * Lends the terminal and the printer sink to a shell child for the length of one batch file, then
 * takes the screen back and shows how the child ended. run_font_batch first empties the job into
 * the sink and then calls run_batch. Its result is not passed on: a failure is shown to the user,
 * but the caller is not told of it.
 */
#include "print/drivers/font_batch.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/child_process.h"
#include "platform/printer_sink.h"
#include "print/print_job.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

bool run_batch(Program& p, const std::string& command_line) {
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  WindowRecord win;
  win_create(s, win, 0, 0, 24, 79, FRAME_BLANK, colour_attr(p, COLOR_MAIN_BG, COLOR_MAIN_TEXT),
             colour_attr(p, COLOR_MAIN_BG, COLOR_MAIN_TEXT), OPEN_PLAIN);
  win_open(s, win);
  win_printf(s, "\n                 Executing DOS system call for %s\n\n", command_line.c_str());
  s.show();

  // The batch file learns where the printer output goes.
  int port = p.config.printer_port <= 3 ? p.config.printer_port : 0;
  ::setenv("QLWN_PRINTER", prn_target(p.printer, port).c_str(), 1);
  // The first word becomes the script that the shell reads, further words its arguments:
  // "Font3.bat" gives {"/bin/sh", "Font3.bat"}.
  std::vector<std::string> argv = {"/bin/sh"};
  for (const std::string& w : split_words(command_line)) argv.push_back(w);
  p.platform.suspend_for_child();
  ChildStatus st = run_child(argv);
  p.platform.resume_after_child();
  p.platform.invalidate();

  bool ok = st.ok();
  if (ok) {
    win_puts(s, "\n\n Pausing to let you see the results of the operation.");
  } else {
    // A child that started but ended badly gets the general message; the error number is looked at
    // only when the child could not be started.
    error_beep(p);
    if (st.started)
      win_puts(s, "\n Unknown error!  Can't execute DOS Shell.");
    else if (st.error == ENOMEM)
      win_puts(s, "\n Not enough memory to execute COMMAND.COM");
    else if (st.error == ENOENT)
      win_puts(s, "\n Could not find COMMAND.COM for DOS Shell");
    else if (st.error == ENOEXEC || st.error == EACCES)
      win_puts(s, "\n COMMAND.COM has an invalid format and is not executable");
    else
      win_puts(s, "\n Unknown error!  Can't execute DOS Shell.");
  }
  // Without this pause the message would vanish with the window at once.
  delay_ticks(s, 50);
  dialog_window_close(p, win);
  restore_screen_context(s, saved);
  return ok;
}

void run_font_batch(Program& p, PrintJob& job) {
  if (job.options.font_number == 0) return;
  // The batch file writes to the same sink: what the job sent before must
  // be there first.
  job.write();
  prn_flush(job.sink);
  run_batch(p, "Font" + std::to_string(job.options.font_number) + ".bat");
}

}  // namespace qlwn
