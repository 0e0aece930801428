// Leaving the screen for a while to run another program and coming back to
// exactly the screen that was left: the document viewer, the support
// program and the command interpreter (Ctrl+X). And handing over for good to
// the database program.
#pragma once

#include <string>

namespace qlwn {
struct Program;

// Where the companion programs are looked for. Tests point these elsewhere.
struct RunProgramState {
  // The command interpreter when $SHELL is unset or cannot be started.
  std::string fallback_shell = "/bin/sh";
  // The directory searched first for the viewer; empty means the directory
  // of this program's executable.
  std::string viewer_directory;
};

constexpr long RUN_PROGRAM_MIN_KB = 80;

// The file that stands for a companion program's name: "KVTINFO.EXE" is the
// kvtinfo program beside this one, else on PATH; any other name ("SUPPORT.EXE",
// "TBL.EXE") is a file of that name in the current directory, in any letter
// case. Empty when there is none.
std::string find_program_file(Program& p, const std::string& name);

// Runs the named companion program with the terminal handed over to it and
// waits for it; the screen, cursor and help context are as before
// afterwards. Returns 0 when the program ran and ended with status 0.
int run_program(Program& p, const std::string& name);

// The Manual menu's DocOnKVT and Support: runs the program when there is
// memory enough and the program exists; false when it was not run or did
// not end well (the caller then shows the manual page about it).
bool run_companion(Program& p, const std::string& name);

// The command interpreter ($SHELL, else /bin/sh) until the user leaves it;
// reports a shell that cannot be started.
void dos_shell(Program& p);

// Replaces this program with TBL.EXE from the current directory, or tells
// why it cannot.
void run_database_program(Program& p);

}  // namespace qlwn
