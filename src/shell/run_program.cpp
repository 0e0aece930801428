/*
 * Runs other programs from the text screen: companion programs and a shell as children that are
 * waited for, and the database program in place of this one. A child run saves the screen context,
 * opens a blank full-screen window, suspends the platform, runs the child, resumes and invalidates
 * the platform, then closes the window and restores the context. Each suspend_for_child is paired
 * with resume_after_child unless replace_process succeeds, when nothing of this program is left to
 * resume. The programs known by name are all found through find_program_file.
 */
#include "shell/run_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/ascii.h"
#include "platform/child_process.h"
#include "platform/file_io.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"
#include "shell/quit_question.h"

namespace qlwn {

namespace {

bool is_executable_file(const std::string& path) {
  // The access test alone would also accept a directory, for which execute permission means the
  // right to search it.
  return regular_file_exists(path) && ::access(path.c_str(), X_OK) == 0;
}

std::string find_viewer(Program& p) {
  std::string dir = p.run_programs.viewer_directory.empty() ? executable_directory() : p.run_programs.viewer_directory;
  if (!dir.empty() && is_executable_file(dir + "/kvtinfo")) return dir + "/kvtinfo";
  const char* path = std::getenv("PATH");
  std::string list = path ? path : "";
  size_t start = 0;
  // The <= lets the empty entry after a trailing colon be tried: "/bin:" has size 5, and the
  // second pass starts at 5. After the last entry start is size + 1, which ends the loop. An unset
  // PATH gives one empty entry.
  while (start <= list.size()) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    std::string entry = list.substr(start, end - start);
    // An empty PATH entry stands for the current directory.
    std::string candidate = (entry.empty() ? std::string(".") : entry) + "/kvtinfo";
    if (is_executable_file(candidate)) return candidate;
    start = end + 1;
  }
  return {};
}

// The full-screen window that stands between the program's screen and the
// child: its save-under keeps the screen for afterwards.
void open_child_window(Program& p, WindowRecord& w) {
  int attr = colour_attr(p, COLOR_MAIN_BG, COLOR_MAIN_TEXT);
  win_create(p.screen, w, 0, 0, 24, 79, FRAME_BLANK, attr, attr, OPEN_PLAIN);
  win_open(p.screen, w);
  scr_clear(p.screen);
}

// Hands the terminal to the child program and takes it back.
ChildStatus run_with_terminal(Program& p, const std::vector<std::string>& argv, const std::string& console_text) {
  p.screen.show();
  p.platform.suspend_for_child();
  // Written after the terminal is handed over, so that the text comes before the child's own
  // output.
  p.platform.console_write(console_text);
  ChildStatus status = run_child(argv);
  p.platform.resume_after_child();
  // The child has written to the terminal on its own, so the last frame no longer tells what is on
  // it.
  p.platform.invalidate();
  return status;
}

// Takes the errno of the failed start. ENOENT and ENOTDIR both mean that the path led to no file,
// ENOEXEC and EACCES that the file there could not be executed.
const char* shell_failure_message(int error) {
  switch (error) {
    case ENOMEM:
    case EAGAIN: return "\n Not enough memory to execute COMMAND.COM";
    case ENOENT:
    case ENOTDIR: return "\n Could not find COMMAND.COM for DOS Shell";
    case ENOEXEC:
    case EACCES: return "\n COMMAND.COM has an invalid format and is not executable";
    default: return "\n Unknown error!  Can't execute DOS Shell.";
  }
}

}  // namespace

std::string find_program_file(Program& p, const std::string& name) {
  if (same_ignoring_case(name, "KVTINFO.EXE")) return find_viewer(p);
  return find_file_any_case("./" + name);
}

int run_program(Program& p, const std::string& name) {
  std::string file = find_program_file(p, name);
  // Tested before anything is saved or opened, so a missing program leaves the screen untouched.
  if (file.empty()) return -1;
  ScreenContext context;
  save_screen_context(p.screen, context);
  cursor_show(p.screen);
  WindowRecord w;
  open_child_window(p, w);
  std::string text = "\n                 Executing DOS system call for " + name + "\n\n";
  win_puts(p.screen, text);
  ChildStatus status = run_with_terminal(p, {file}, text);
  dialog_window_close(p, w);
  restore_screen_context(p.screen, context);
  // -1 stands for a missing file as well as a failed start; other results are the child's exit
  // status.
  if (!status.started) return -1;
  return status.exit_status;
}

bool run_companion(Program& p, const std::string& name) {
  if (p.platform.free_memory_kb() < RUN_PROGRAM_MIN_KB) return false;
  if (find_program_file(p, name).empty()) return false;
  return run_program(p, name) == 0;
}

void dos_shell(Program& p) {
  ScreenContext context;
  save_screen_context(p.screen, context);
  cursor_show(p.screen);
  cursor_half(p.screen);
  WindowRecord w;
  open_child_window(p, w);
  const char* text = "\n                   Type EXIT to return to Quillon\n";
  win_printf(p.screen, "%s", text);

  std::vector<std::string> shells;
  const char* shell = std::getenv("SHELL");
  if (shell && *shell) shells.push_back(shell);
  if (!p.run_programs.fallback_shell.empty()) shells.push_back(p.run_programs.fallback_shell);
  ChildStatus status;
  // Stands when there is no shell to try at all: the loop then does not run, and the message is
  // the one for a command interpreter not found.
  status.error = ENOENT;
  // The terminal is handed over once around all the candidates instead of through
  // run_with_terminal, so the text is written only once even when a second shell has to be tried.
  p.screen.show();
  p.platform.suspend_for_child();
  p.platform.console_write(text);
  // The first shell's failure is the one reported: it is the shell the
  // user chose.
  int first_error = 0;
  for (const std::string& candidate : shells) {
    status = run_child({candidate});
    if (status.started) break;
    if (!first_error) first_error = status.error;
  }
  // If $SHELL fails with EACCES and the fallback with ENOENT, status holds ENOENT after the loop,
  // and this puts EACCES back.
  if (!status.started && first_error) status.error = first_error;
  p.platform.resume_after_child();
  p.platform.invalidate();

  // A shell that ran is left with EXIT whatever its last command returned;
  // only a shell that could not start is reported.
  if (!status.started) {
    // Reported after the platform has resumed and while the window is still open; the delay leaves
    // time to read it.
    error_beep(p);
    win_printf(p.screen, "%s", shell_failure_message(status.error));
    delay_ticks(p.screen, 50);
  }
  dialog_window_close(p, w);
  restore_screen_context(p.screen, context);
}

void run_database_program(Program& p) {
  // Looked for before the question about the form, so that the user is not asked to save when
  // there is nothing to run.
  std::string file = find_program_file(p, "TBL.EXE");
  if (file.empty()) {
    error_beep(p);
    message_box(p, 'A', MSG_CENTRED, 1, HelpList{15},
                {"Couldn't Run TBL.EXE", "", "5", "Couldn't run Tabulon dB (TBL.EXE).  Please ensure TBL.EXE",
                 "is in your current directory and try again.", "",
                 "Press F1 for help and additional information on Tabulon dB.", ""});
    return;
  }
  // Tabulon dB replaces this program: unsaved changes would be lost.
  if (!may_leave_with_form(p)) return;
  // No screen context is saved here: a successful start does not return, and a failed one ends
  // with a cleared screen, not the former one.
  scr_clear(p.screen);
  p.screen.show();
  p.platform.suspend_for_child();
  replace_process({file});
  // Still here: the program could not be started.
  p.platform.resume_after_child();
  p.platform.invalidate();
  error_beep(p);
  scr_print_at(p.screen, 2, 0, p.screen.clear_attr, "  Couldn't run TBL.EXE from your current directory.");
  delay_ticks(p.screen, 100);
  scr_clear(p.screen);
}

}  // namespace qlwn
