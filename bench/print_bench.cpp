// Times the print run to a file sink against cat writing the same bytes,
// cat run directly (no shell), both repeated in the same run; reports the
// minimum and median of each side by side:
// - type C (text line driver): 1,000 copies of a full 64 x 80 form (text,
//   line graphics, bold and underline overprints, user attributes);
// - type 1 (bit-image graphics driver): 1,000 copies of a 64 x 80 form full
//   of box drawing;
// - type E (LaserJet soft fonts): the same form 1,000 times in one job (type
//   E sends one page and lets the printer make the copies), font 0 found in
//   the directory.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// Text with box lines every 8 lines and every 20 columns, bold, underline
// and user attribute 1 sprinkled over it.
void fill_text_form(Form& f) {
  for (int line = 0; line < 64; ++line)
    for (int column = 0; column < 80; ++column) {
      uint8_t ch = static_cast<uint8_t>('A' + (line * 7 + column) % 26);
      if (line % 8 == 0)
        ch = 205;
      else if (column % 20 == 0)
        ch = 186;
      else if ((line + column) % 9 == 0)
        ch = ' ';
      uint8_t flags = column % 13 == 0 ? CellFlags::Bold : 0;
      if (line % 5 == 0 && column > 40) flags |= CellFlags::Underline;
      if (column % 30 == 5) flags |= CellFlags::Attr1;
      f.cell(line, column).ch = ch;
      f.flag(line, column) = flags;
    }
}

// Boxes of 8 lines by 20 columns over the whole form, a word in each.
void fill_box_form(Form& f) {
  for (int line = 0; line < 64; ++line)
    for (int column = 0; column < 80; ++column) {
      int l = line % 8, c = column % 20;
      uint8_t ch = ' ';
      if (l == 0)
        ch = c == 0 ? 218 : c == 19 ? 191 : 196;  // ┌─┐
      else if (l == 7)
        ch = c == 0 ? 192 : c == 19 ? 217 : 196;  // └─┘
      else if (c == 0 || c == 19)
        ch = 179;  // │
      else if (l == 3 && c >= 2 && c < 8)
        ch = static_cast<uint8_t>("Amount"[c - 2]);
      f.cell(line, column).ch = ch;
      f.flag(line, column) = 0;
    }
}

struct Result {
  bench::Stats print, cat;
  uintmax_t bytes = 0;
};

Result measure(char type, int copies, int repeats, const std::string& dir, void (*fill)(Form&)) {
  std::string sink = dir + "/LPT1.PRN";
  HeadlessPlatform platform;
  auto program = std::make_unique<Program>(platform);
  Program& p = *program;
  fill_default_configuration(p.config, true);
  install_printer_type(p.config, type);
  p.printer.targets[0] = sink;
  p.form.settings.lines = 64;
  p.form.settings.columns = 80;
  fill(p.form);
  reset_print_options(p);
  p.print_options.lines_per_page = 66;
  bool one_page_per_form = type == 'E';
  p.print_options.copies = one_page_per_form ? 1 : copies;

  std::vector<double> print_times, cat_times;
  Result r;
  for (int i = 0; i < repeats; ++i) {
    std::filesystem::remove(sink);
    auto start = bench::Clock::now();
    if (one_page_per_form) {
      PrintJob job = open_print_job(p);
      for (int c = 0; c < copies; ++c) print_form_in_job(p, job);
      close_print_job(p, job);
    } else {
      print_form(p);
    }
    print_times.push_back(bench::seconds_since(start));
    r.bytes = std::filesystem::file_size(sink);
    cat_times.push_back(bench::time_direct({"cat", sink}, dir + "/cat.out"));
  }
  r.print = bench::stats(print_times);
  r.cat = bench::stats(cat_times);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  int copies = argc > 1 ? std::atoi(argv[1]) : 1000;
  int repeats = argc > 2 ? std::atoi(argv[2]) : 5;
  // A third argument picks the printer types to time (e.g. "E" or "C1").
  std::string only = argc > 3 ? argv[3] : "";
  std::string dir = std::filesystem::temp_directory_path() / ("qlwn-print-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/Fnt00N6N.SFP", std::ios::binary) << std::string(20000, 'f');
  std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(dir);  // type E finds its fonts here

  struct Case {
    const char* name;
    char type;
    void (*fill)(Form&);
    double goal;  // at most this many times cat (by the minimum)
  };
  const Case cases[] = {
      {"type C text     ", 'C', fill_text_form, 1.5},
      {"type 1 graphics ", '1', fill_box_form, 3.0},
      {"type E LaserJet ", 'E', fill_box_form, 3.0},
  };
  std::printf("%d copies of a 64 x 80 form to a file, %d runs each; seconds as min / median\n", copies, repeats);
  bool ok = true;
  for (const Case& k : cases) {
    if (!only.empty() && only.find(k.type) == std::string::npos) continue;
    Result r = measure(k.type, copies, repeats, dir, k.fill);
    double ratio = r.print.min / r.cat.min;
    std::printf("%s %7.1f MB  print %.3f / %.3f   cat %.3f / %.3f   ratio %.2f (goal %.1f)\n", k.name,
                static_cast<double>(r.bytes) / 1e6, r.print.min, r.print.median, r.cat.min, r.cat.median, ratio,
                k.goal);
    ok = ok && r.cat.min > 0 && ratio <= k.goal;
  }
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
  return ok ? 0 : 1;
}
