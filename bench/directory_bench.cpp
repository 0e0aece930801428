// Times the forms directory against anchors run in the same process run,
// each repeated, minimum and median side by side:
// - 550 forms: the scan, reading every header and sorting, against `ls -l`
//   on the same directory (run directly, not through a shell). Goal: under
//   50 ms and within 3x of ls -l.
// - 50,000 forms: the scan, which keeps the first 550 found, against reading
//   the directory and stat'ing 550 of its files, and against `ls -l`. Goal:
//   within 1.5x of reading the directory plus 550 stat calls.
//
//   directory_bench [rounds]
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_anchor.h"
#include "directory/directory.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "platform/file_io.h"
#include "platform/headless_platform.h"
#include "shell/program.h"

using namespace qlwn;

namespace {

std::string to_text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

double ms_since(bench::Clock::time_point start) { return bench::seconds_since(start) * 1000.0; }

// `count` small forms of different sizes and descriptions; past the first
// 550 the files are written plainly (not synced), which is quicker.
void make_forms(Program& p, const std::string& dir, int count) {
  for (int i = 0; i < count; ++i) {
    form_reset(p.form, p.print_options);
    form_clear_storage(p.form, p.config.colors);
    p.form.settings.lines = 10 + i % 100;
    p.form.settings.columns = 40 + i % 200;
    p.form.settings.description = "Form number " + std::to_string(i);
    for (int c = 0; c < 30; ++c) p.form.cell(0, c).ch = static_cast<uint8_t>('A' + (i + c) % 26);
    char name[32];
    std::snprintf(name, sizeof name, "/F%05d.FRM", (i * 7919) % 100000);
    if (i < 550 ? !write_file_atomically(dir + name, encode_form(p.form))
                : !(std::ofstream(dir + name, std::ios::binary) << to_text(encode_form(p.form))))
      std::abort();
  }
}

// Reading the directory and stat'ing the first `stats` files that match.
void read_and_stat(const std::string& dir, int stats) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) std::abort();
  int done = 0;
  while (dirent* e = ::readdir(d)) {
    if (e->d_name[0] == '.' || ::fnmatch("*.FRM", e->d_name, FNM_CASEFOLD) != 0) continue;
    if (done < stats) {
      struct stat st {};
      if (::fstatat(::dirfd(d), e->d_name, &st, 0) == 0) ++done;
    }
  }
  ::closedir(d);
}

void report(const char* what, const std::vector<double>& ms) {
  bench::Stats s = bench::stats(ms);
  std::printf("  %-44s %8.2f / %8.2f ms\n", what, s.min, s.median);
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 11;
  std::string base = (std::filesystem::temp_directory_path() / ("qlwn-dir-bench-" + std::to_string(getpid()))).string();
  std::string small = base + "/small", large = base + "/large";
  std::filesystem::create_directories(small);
  std::filesystem::create_directories(large);
  HeadlessPlatform platform;
  auto program = std::make_unique<Program>(platform);
  Program& p = *program;
  make_forms(p, small, 550);
  make_forms(p, large, 50000);
  bool ok = true;

  std::printf("times as min / median of %d rounds\n", rounds);
  {
    std::vector<double> list, ls;
    int found = 0;
    for (int r = 0; r < rounds; ++r) {
      auto start = bench::Clock::now();
      found = directory_scan(p, small + "/*.FRM");
      directory_read_info(p);
      directory_sort(p, 'L');
      list.push_back(ms_since(start));
      ls.push_back(bench::time_direct({"ls", "-l", small}, "/dev/null") * 1000.0);
    }
    std::printf("%d forms:\n", found);
    report("scan + headers + sort", list);
    report("ls -l (run directly)", ls);
    double l = bench::stats(list).min, a = bench::stats(ls).min;
    std::printf("  ratio %.2f (goal: under 50 ms and within 3x of ls -l)\n", l / a);
    ok = ok && l < 50.0 && l <= 3 * a;
  }
  {
    std::vector<double> scan, anchor, ls;
    int found = 0;
    for (int r = 0; r < rounds; ++r) {
      auto start = bench::Clock::now();
      found = directory_scan(p, large + "/*.FRM");
      scan.push_back(ms_since(start));
      start = bench::Clock::now();
      read_and_stat(large, found);
      anchor.push_back(ms_since(start));
      ls.push_back(bench::time_direct({"ls", "-l", large}, "/dev/null") * 1000.0);
    }
    std::printf("50000 forms, %d listed:\n", found);
    report("scan", scan);
    report("read the directory + stat the listed files", anchor);
    report("ls -l (run directly)", ls);
    double s = bench::stats(scan).min, a = bench::stats(anchor).min;
    std::printf("  ratio %.2f to reading + stat (goal 1.5)\n", s / a);
    ok = ok && s <= 1.5 * a;
  }
  std::filesystem::remove_all(base);
  return ok ? 0 : 1;
}
