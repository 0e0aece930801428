// Times typing into a word-wrap block on the headless platform: 10,000
// characters in insert mode into a block as wide as an 80-column form, so
// that every line ends in a word pushed down to the next line. Reports
// microseconds per key (minimum and median of several runs), and, with every
// frame run through the terminal writer, bytes to the terminal per key
// beside the screen cells that change per key. The anchor is `cat` of the
// same terminal bytes, run directly.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_anchor.h"
#include "editor/blocks/block_rect.h"
#include "editor/editor.h"
#include "editor_bench_program.h"
#include "forms/form_model.h"
#include "platform/headless_platform.h"
#include "platform/key_codes.h"

using namespace qlwn;

namespace {

constexpr int FORM_LINES = FORM_MAX_LINES;
constexpr int FORM_COLUMNS = 80;

std::unique_ptr<Program> wrap_program(HeadlessPlatform& platform) {
  auto program = bench::editor_program(platform, FORM_LINES, FORM_COLUMNS);
  Program& p = *program;
  p.form.view.insert_mode = 1;
  p.form.view.block_marked = true;
  set_block_marks(p.form.view, BlockRect{0, 0, FORM_LINES - 1, FORM_COLUMNS - 1});
  form_recolour_all(p.form, p.config.colors);
  return program;
}

// Words of 2 to 7 letters with one space between them.
std::vector<int> typed_text(int count) {
  std::vector<int> keys;
  int word = 0, length = 2;
  while (static_cast<int>(keys.size()) < count) {
    if (word == length) {
      keys.push_back(' ');
      word = 0;
      length = 2 + (length * 5 + 3) % 6;
    } else {
      keys.push_back('a' + (static_cast<int>(keys.size()) * 7) % 26);
      ++word;
    }
  }
  return keys;
}

void start_word_wrap(HeadlessPlatform& platform) {
  platform.push_key(keys::alt('W'));
  platform.push_key(keys::ENTER);  // any key starts the mode
}

void run_until_script_ends(Program& p) {
  try {
    editor_run(p);
  } catch (const ScriptExhausted&) {}
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  const std::vector<int> text = typed_text(count);

  std::vector<double> per_key;
  int beeps = 0;
  for (int run = 0; run < runs; ++run) {
    HeadlessPlatform platform;
    auto program = wrap_program(platform);
    start_word_wrap(platform);
    run_until_script_ends(*program);
    for (int key : text) platform.push_key(key);
    auto start = bench::Clock::now();
    run_until_script_ends(*program);
    per_key.push_back(bench::seconds_since(start) * 1e6 / count);
    beeps = platform.bell_count();
  }
  bench::Stats t = bench::stats(per_key);
  std::printf("word wrap: %d keys into a %d x %d block: min %.2f, median %.2f us per key; %d refused\n", count,
              FORM_LINES, FORM_COLUMNS, t.min, t.median, beeps);

  bench::CountingPlatform counting;
  auto counted = wrap_program(counting);
  start_word_wrap(counting);
  run_until_script_ends(*counted);
  const size_t bytes_before = counting.bytes, cells_before = counting.changed_cells;
  counting.stream.clear();
  for (int key : text) counting.push_key(key);
  run_until_script_ends(*counted);
  const double bytes_per_key = static_cast<double>(counting.bytes - bytes_before) / count;
  const double cells_per_key = static_cast<double>(counting.changed_cells - cells_before) / count;
  std::printf("terminal: %.1f bytes per key for %.2f changed cells per key (%.1f bytes per changed cell)\n",
              bytes_per_key, cells_per_key, bytes_per_key / cells_per_key);

  // Anchor: cat of the same terminal bytes, run directly.
  const std::string path = "/tmp/qlwn_word_wrap_bench.bytes";
  std::ofstream(path, std::ios::binary) << counting.stream;
  std::vector<double> cat_times;
  for (int run = 0; run < runs; ++run) cat_times.push_back(bench::time_direct({"cat", path}, "/dev/null"));
  bench::Stats a = bench::stats(cat_times);
  std::printf("anchor: cat of the %zu terminal bytes: min %.0f, median %.0f us (whole typing run: min %.0f us)\n",
              counting.stream.size(), a.min * 1e6, a.median * 1e6, t.min * count);
  std::remove(path.c_str());
  return 0;
}
