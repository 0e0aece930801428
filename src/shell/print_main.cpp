// qlwn-print: prints forms from scripts through the same print run and
// printer drivers as qlwn, with nobody at the keyboard.
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/unattended_platform.h"
#include "print/script/print_command_line.h"
#include "print/script/script_print.h"
#include "shell/command_line_info.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  // A printer program that ends early or a full disk fails the write, which
  // is reported, instead of ending this program.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto cmd = qlwn::parse_print_command(args, error);
  if (!cmd) {
    std::fprintf(stderr, "qlwn-print: %s\nTry 'qlwn-print --help' for more information.\n", error.c_str());
    return 2;
  }
  if (cmd->help || cmd->version) {
    std::fputs(cmd->help ? qlwn::print_command_usage()
                         : (std::string("qlwn-print (Quillon) ") + qlwn::QLWN_VERSION + "\n").c_str(),
               stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  qlwn::UnattendedPlatform platform;
  auto program = std::make_unique<qlwn::Program>(platform);
  std::vector<std::string> errors;
  int status = 1;
  try {
    status = qlwn::run_print_command(*program, platform, *cmd, errors);
  } catch (const std::exception& e) {
    errors.push_back(e.what());
    status = 1;
  }
  for (const std::string& e : errors) std::fprintf(stderr, "qlwn-print: %s\n", e.c_str());
  return status;
}
