// Times printing to PDF (printer type P) through the print run into a file
// sink: 1,000 copies of a 64 x 80 form of text, double and single boxes,
// shading, bold and underline, one page a copy. Reports pages per second
// (goal: at least 200 on one core) and the PDF's bytes per page, with cat
// writing the same file run directly (no shell) in the same run as the
// anchor; minimum and median of each, side by side.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_anchor.h"
#include "platform/headless_platform.h"
#include "print/print_run.h"
#include "print/print_setup.h"
#include "print/printer_types.h"
#include "settings/configuration_defaults.h"
#include "shell/program.h"

using namespace qlwn;

namespace {

// Double boxes of 8 lines by 40 columns with single rules inside, words,
// numbers, a shaded band, bold and underline.
void fill_invoice_form(Form& f) {
  for (int line = 0; line < 64; ++line)
    for (int column = 0; column < 80; ++column) {
      int l = line % 8, c = column % 40;
      uint8_t ch = static_cast<uint8_t>('a' + (line * 7 + column) % 26);
      uint8_t flags = 0;
      if (l == 0)
        ch = c == 0 ? 201 : c == 39 ? 187 : 205;  // ╔═╗
      else if (l == 7)
        ch = c == 0 ? 200 : c == 39 ? 188 : 205;  // ╚═╝
      else if (c == 0 || c == 39)
        ch = 186;  // ║
      else if (l == 4)
        ch = 196;  // ─
      else if (l == 5 && c > 30)
        ch = 177;  // ▒
      else if ((line + column) % 6 == 0)
        ch = ' ';
      if (l == 2) flags |= CellFlags::Bold;
      if (l == 3 && c > 20) flags |= CellFlags::Underline;
      f.cell(line, column).ch = ch;
      f.flag(line, column) = flags;
    }
}

}  // namespace

int main(int argc, char** argv) {
  int copies = argc > 1 ? std::atoi(argv[1]) : 1000;
  int repeats = argc > 2 ? std::atoi(argv[2]) : 5;
  std::string dir = std::filesystem::temp_directory_path() / ("qlwn-pdf-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string sink = dir + "/LPT1.PRN";

  HeadlessPlatform platform;
  auto program = std::make_unique<Program>(platform);
  Program& p = *program;
  fill_default_configuration(p.config, true);
  install_printer_type(p.config, 'P');
  p.printer.targets[0] = sink;
  p.form.settings.lines = 64;
  p.form.settings.columns = 80;
  p.form.settings.description = "Benchmark invoice";
  fill_invoice_form(p.form);
  reset_print_options(p);
  p.print_options.copies = copies;
  ::setenv("QLWN_PAPER", "letter", 1);

  std::vector<double> print_times, cat_times;
  uintmax_t bytes = 0;
  for (int i = 0; i < repeats; ++i) {
    std::filesystem::remove(sink);
    auto start = bench::Clock::now();
    print_form(p);
    print_times.push_back(bench::seconds_since(start));
    bytes = std::filesystem::file_size(sink);
    cat_times.push_back(bench::time_direct({"cat", sink}, dir + "/cat.out"));
  }
  bench::Stats print = bench::stats(print_times), cat = bench::stats(cat_times);
  double pages_per_second = copies / print.min;
  std::printf("%d copies of a 64 x 80 form to PDF (one page each), %d runs; seconds as min / median\n", copies,
              repeats);
  std::printf("type P PDF   print %.3f / %.3f   cat %.3f / %.3f   %.0f pages/s (goal 200)   %.0f bytes/page\n",
              print.min, print.median, cat.min, cat.median, pages_per_second, static_cast<double>(bytes) / copies);
  std::filesystem::remove_all(dir);
  return cat.min > 0 && pages_per_second >= 200 ? 0 : 1;
}
