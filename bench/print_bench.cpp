// Times the print run: 1,000 copies of a full 64 x 80 form (text, line
// graphics, bold and underline overprints, user attributes) on printer type C
// to a file sink, against cat writing the same bytes in the same run.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "settings/configuration_defaults.h"
#include "platform/headless_platform.h"
#include "print/print_run.h"
#include "print/print_setup.h"
#include "print/printer_types.h"
#include "shell/program.h"

using namespace qlwn;
using Clock = std::chrono::steady_clock;

namespace {

void fill_form(Form& f) {
  FormSettings& s = f.settings;
  s.lines = 64;
  s.columns = 80;
  for (int line = 0; line < s.lines; ++line)
    for (int column = 0; column < s.columns; ++column) {
      uint8_t ch = static_cast<uint8_t>('A' + (line * 7 + column) % 26);
      if (line % 8 == 0) ch = 205;
      else if (column % 20 == 0) ch = 186;
      else if ((line + column) % 9 == 0) ch = ' ';
      uint8_t flags = column % 13 == 0 ? CellFlags::Bold : 0;
      if (line % 5 == 0 && column > 40) flags |= CellFlags::Underline;
      if (column % 30 == 5) flags |= CellFlags::Attr1;
      f.cell(line, column).ch = ch;
      f.flag(line, column) = flags;
    }
}

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  int copies = argc > 1 ? std::atoi(argv[1]) : 1000;
  std::string dir = std::filesystem::temp_directory_path() / ("qlwn-print-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string sink = dir + "/LPT1.PRN";

  HeadlessPlatform platform;
  auto program = std::make_unique<Program>(platform);
  Program& p = *program;
  fill_default_configuration(p.config, true);
  install_printer_type(p.config, 'C');
  p.printer.targets[0] = sink;
  fill_form(p.form);
  reset_print_options(p);
  p.print_options.copies = copies;
  p.print_options.lines_per_page = 66;

  auto start = Clock::now();
  print_form(p);
  double print_s = seconds_since(start);
  auto bytes = std::filesystem::file_size(sink);

  // cat writing the same bytes to a file in the same directory.
  std::string copy = dir + "/cat.out";
  start = Clock::now();
  std::string command = "cat '" + sink + "' > '" + copy + "'";
  int rc = std::system(command.c_str());
  double cat_s = seconds_since(start);

  double mb = static_cast<double>(bytes) / 1e6;
  std::printf("print_form: %d copies of 64 x 80, %.1f MB in %.3f s = %.1f MB/s\n", copies, mb, print_s, mb / print_s);
  std::printf("cat:        %.1f MB in %.3f s = %.1f MB/s (status %d)\n", mb, cat_s, mb / cat_s, rc);
  std::printf("ratio print/cat: %.2f (goal: at least 20 MB/s and within 3x of cat)\n", print_s / cat_s);
  std::filesystem::remove_all(dir);
  bool ok = mb / print_s >= 20.0 && print_s <= 3 * cat_s;
  return ok ? 0 : 1;
}
