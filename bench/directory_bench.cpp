// Times listing a directory of 550 forms: the scan, reading every header and
// sorting, against `ls -l` on the same directory in the same run. Goal: under
// 50 ms, and within 3x of ls -l.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "directory/directory.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "platform/file_io.h"
#include "platform/headless_platform.h"
#include "shell/program.h"

using namespace qlwn;
using Clock = std::chrono::steady_clock;

namespace {

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// 550 small forms of different sizes and descriptions.
void make_forms(Program& p, const std::string& dir) {
  for (int i = 0; i < 550; ++i) {
    form_reset(p.form, p.print_options);
    form_clear_storage(p.form, p.config.colors);
    p.form.settings.lines = 10 + i % 100;
    p.form.settings.columns = 40 + i % 200;
    p.form.settings.description = "Form number " + std::to_string(i);
    for (int c = 0; c < 30; ++c) p.form.cell(0, c).ch = static_cast<uint8_t>('A' + (i + c) % 26);
    char name[32];
    std::snprintf(name, sizeof name, "/F%04d.FRM", (i * 7919) % 10000);
    if (!write_file_atomically(dir + name, encode_form(p.form))) std::abort();
  }
}

}  // namespace

int main() {
  std::string dir = (std::filesystem::temp_directory_path() / ("qlwn-dir-bench-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(dir);
  HeadlessPlatform platform;
  auto program = std::make_unique<Program>(platform);
  Program& p = *program;
  make_forms(p, dir);

  const int rounds = 20;
  double best_list = 1e9, best_ls = 1e9;
  int found = 0;
  for (int r = 0; r < rounds; ++r) {
    auto start = Clock::now();
    found = directory_scan(p, dir + "/*.FRM");
    directory_read_info(p);
    directory_sort(p, 'L');
    best_list = std::min(best_list, ms_since(start));

    start = Clock::now();
    int rc = std::system(("ls -l '" + dir + "' > /dev/null").c_str());
    best_ls = std::min(best_ls, ms_since(start));
    if (rc != 0) std::abort();
  }
  std::printf("scan + headers + sort of %d forms: %.2f ms (best of %d)\n", found, best_list, rounds);
  std::printf("ls -l on the same directory:      %.2f ms\n", best_ls);
  std::printf("ratio: %.2f (goal: under 50 ms and within 3x of ls -l)\n", best_list / best_ls);
  std::filesystem::remove_all(dir);
  return best_list < 50.0 && best_list <= 3 * best_ls ? 0 : 1;
}
