// Types into the editor of the real qlwn on a pseudo-terminal one key at a
// time, each once the program has answered the one before (a person typing),
// and reads the program's CPU time from /proc before and after: the CPU per
// typed key and the bytes written per key. Lines of 70 characters, each
// followed by Home and Down. Repeated in fresh programs; min and median. Also
// reports each program's start-up (to its first output) and peak memory.
//
//   typing_bench [lines] [runs] [path of qlwn]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_anchor.h"
#include "editor_on_terminal.h"

namespace {

constexpr int PER_LINE = 70;
const char HOME[] = "\x1b[H";  // Home
const char DOWN[] = "\x1b[B";  // Down

struct Run {
  double us_per_key = 0;
  double bytes_per_key = 0;
  double startup_ms = 0;  // from the start to the first output
  double peak_kb = 0;
};

Run type_once(const std::string& qlwn, const std::string& dir, int lines) {
  bench::PtySession t(qlwn, dir);
  if (!t.started() || !bench::open_editor(t)) return {};
  t.reset_bytes();
  uint64_t cpu_before = t.cpu_ns();
  int keys = 0;
  auto key = [&](const std::string& k) {
    t.send(k);
    t.answer(2, 2000);
    ++keys;
  };
  for (int line = 0; line < lines; ++line) {
    for (int i = 0; i < PER_LINE; ++i) key(std::string(1, static_cast<char>('a' + (line + i) % 26)));
    key(HOME);
    key(DOWN);
  }
  uint64_t cpu = t.cpu_ns() - cpu_before;
  Run r;
  r.us_per_key = static_cast<double>(cpu) / 1000.0 / keys;
  r.bytes_per_key = static_cast<double>(t.bytes()) / keys;
  r.startup_ms = t.first_output_ms();
  r.peak_kb = static_cast<double>(t.peak_kb());
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  int lines = argc > 1 ? std::atoi(argv[1]) : 10;
  int runs = argc > 2 ? std::atoi(argv[2]) : 3;
  std::string qlwn = bench::qlwn_path(argc, argv, 3);
  std::string dir = std::filesystem::temp_directory_path() / ("qlwn-typing-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::vector<double> cpu, bytes, startup, peak;
  for (int i = 0; i < runs; ++i) {
    Run r = type_once(qlwn, dir, lines);
    if (r.us_per_key == 0) {
      std::printf("run %d: the editor did not open\n", i + 1);
      continue;
    }
    cpu.push_back(r.us_per_key);
    bytes.push_back(r.bytes_per_key);
    startup.push_back(r.startup_ms);
    peak.push_back(r.peak_kb);
  }
  std::filesystem::remove_all(dir);
  bench::Stats c = bench::stats(cpu), b = bench::stats(bytes);
  std::printf("typing %d keys into the editor (%s), %d runs; min / median\n", lines * (PER_LINE + 2), qlwn.c_str(),
              runs);
  std::printf("CPU per key %.1f / %.1f us   bytes per key %.1f / %.1f\n", c.min, c.median, b.min, b.median);
  bench::Stats st = bench::stats(startup), pk = bench::stats(peak);
  std::printf(
      "start-up to the first output %.1f / %.1f ms (goal under 10)   peak memory %.0f / %.0f KB (goal under 5120)\n",
      st.min, st.median, pk.min, pk.median);
  return c.min > 0 ? 0 : 1;
}
