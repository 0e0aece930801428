#include <string>
#include <vector>

#include "platform/terminal_platform.h"
#include "shell/program.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  auto platform = qlwn::make_terminal_platform();
  auto program = std::make_unique<qlwn::Program>(*platform);
  std::vector<std::string> args(argv + 1, argv + argc);
  return qlwn::program_main(*program, args);
}
