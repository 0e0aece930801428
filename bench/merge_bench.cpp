// Times the database merge (main menu code 603 on the headless platform,
// whose virtual clock skips the record window's pause): 1,000 and 10,000
// records of 3 fields merged into a 20 x 80 completed form and printed on
// printer type A to a file sink. The anchor is a direct write of the same
// printed bytes in the same run. The merge must grow linearly: the time per
// record at 10,000 records within 1.5x of the time per record at 1,000.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "forms/form_file_codec.h"
#include "forms/form_model.h"
#include "forms/form_names.h"
#include "platform/file_io.h"
#include "platform/headless_platform.h"
#include "print/printer_types.h"
#include "screen/menus/menu_table.h"
#include "settings/configuration_defaults.h"
#include "shell/main_menu.h"
#include "shell/main_menu_items.h"
#include "shell/program.h"

using namespace qlwn;
using Clock = std::chrono::steady_clock;

namespace {

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A letter: 20 lines of protected text with three "^" fields.
void write_letter(const std::string& path) {
  Form f;
  f.settings.type = FORM_COMPLETED;
  f.settings.lines = 20;
  f.settings.columns = 80;
  f.settings.print_defaults = PrintDefaults::defaults();
  auto put = [&](int line, int column, const std::string& text, uint8_t flags) {
    for (size_t i = 0; i < text.size(); ++i) {
      f.cell(line, column + static_cast<int>(i)).ch = static_cast<uint8_t>(text[i]);
      f.flag(line, column + static_cast<int>(i)) = flags;
    }
  };
  for (int line = 0; line < 20; ++line)
    put(line, 0, "Line " + std::to_string(line) + " of the letter text", CellFlags::Protected);
  put(2, 40, "Name: ", CellFlags::Protected);
  put(2, 46, "^", 0);
  put(3, 40, "City: ", CellFlags::Protected);
  put(3, 46, "^", 0);
  put(4, 40, "Code: ", CellFlags::Protected);
  put(4, 46, "^", 0);
  if (!write_file_atomically(path, encode_form(f))) std::abort();
}

void write_database(const std::string& path, int records) {
  std::string data;
  for (int r = 0; r < records; ++r)
    data +=
        "Customer " + std::to_string(r) + "\nTown " + std::to_string(r % 997) + "\nCode " + std::to_string(r) + "\n";
  if (!write_file_atomically(path, data)) std::abort();
}

// One merge of the database in `dir` into LETTER.FOF; returns the seconds.
double merge_once(const std::string& dir, const std::string& sink) {
  std::filesystem::remove(sink);
  HeadlessPlatform platform;
  auto program = std::make_unique<Program>(platform);
  Program& p = *program;
  set_default_configuration(p);
  install_printer_type(p.config, 'A');
  p.config.frm_directory = dir;
  p.config.fof_directory = dir;
  form_names_setup(p);
  build_main_menu(p.menus.main_menu);
  p.printer.targets[0] = sink;
  // Intro, Y, the offered ASCII.TXT, the scan, the directory, the form, the
  // field scan.
  platform.type("Enter Y Enter Enter Enter Enter Enter");
  auto start = Clock::now();
  main_menu_dispatch(p, 603);
  double seconds = seconds_since(start);
  if (platform.pending() != 0) std::abort();
  return seconds;
}

// The printed bytes written directly to a file: one open, write and close.
double write_once(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::remove(path);
  auto start = Clock::now();
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  size_t done = 0;
  while (fd >= 0 && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) std::abort();
    done += static_cast<size_t>(n);
  }
  if (fd < 0 || ::close(fd) != 0) std::abort();
  return seconds_since(start);
}

struct Figures {
  double min = 0, median = 0;
};

Figures figures(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2]};
}

}  // namespace

int main() {
  std::string dir =
      (std::filesystem::temp_directory_path() / ("qlwn-merge-bench-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(dir);
  const std::string sink = dir + "/LPT1.PRN";
  write_letter(dir + "/LETTER.FOF");

  std::printf("merge into a 20 x 80 form, printer type A, file sink (us per record)\n");
  std::printf("%8s %10s %12s %12s %12s %12s %10s\n", "records", "MB out", "merge min", "merge med", "write min",
              "write med", "merge/write");
  double per_record_small = 0, per_record_large = 0;
  for (int records : {1000, 10000}) {
    write_database(dir + "/ASCII.TXT", records);
    const int rounds = records == 1000 ? 7 : 3;
    std::vector<double> merge, write;
    for (int r = 0; r < rounds; ++r) {
      merge.push_back(merge_once(dir, sink));
      auto printed = read_whole_file(sink, 1u << 30);
      if (!printed) std::abort();
      write.push_back(write_once(dir + "/direct.out", *printed));
    }
    double mb = static_cast<double>(std::filesystem::file_size(sink)) / 1e6;
    Figures m = figures(merge), w = figures(write);
    double us = 1e6 / records;
    std::printf("%8d %10.1f %12.1f %12.1f %12.1f %12.1f %10.1f\n", records, mb, m.min * us, m.median * us, w.min * us,
                w.median * us, m.min / w.min);
    (records == 1000 ? per_record_small : per_record_large) = m.min / records;
  }
  double growth = per_record_large / per_record_small;
  std::printf("time per record at 10,000 / at 1,000: %.2f (goal: at most 1.5, linear growth)\n", growth);
  std::filesystem::remove_all(dir);
  return growth <= 1.5 ? 0 : 1;
}
