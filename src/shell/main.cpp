/*
 * Answers the information switches before any platform exists, otherwise runs the program and
 * returns its result.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "platform/terminal_platform.h"
#include "shell/command_line_info.h"
#include "shell/program.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (auto info = qlwn::command_line_info(args)) {
    std::fputs(info->c_str(), stdout);
    // Flushing here lets a failed write show up as exit status 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  auto platform = qlwn::make_terminal_platform();
  auto program = std::make_unique<qlwn::Program>(*platform);
  return qlwn::program_main(*program, args);
}
