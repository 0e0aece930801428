// Times the block and line cell logic on a full 132 x 248 form: copy and
// move of the whole form as one block, insert and delete line at the top,
// each against a direct copy of the same cells (the anchor) in the same run;
// minimum and median of each side by side, in microseconds. Then counts the
// bytes the terminal writer sends to mark and unmark a 10 x 40 block against
// the cells whose colour changes. Goal: at most 1.2 times that minimum.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "editor/blocks/block_cells.h"
#include "editor/editor.h"
#include "editor/editor_menu_items.h"
#include "forms/form_model.h"
#include "platform/ansi_writer.h"
#include "platform/headless_platform.h"
#include "platform/key_codes.h"
#include "settings/configuration_defaults.h"
#include "shell/program.h"

using namespace qlwn;
using Clock = std::chrono::steady_clock;

namespace {

struct Stats {
  double min_us, median_us;
};

Stats time_runs(int runs, const std::function<void()>& setup, const std::function<void()>& work) {
  std::vector<double> us;
  for (int i = 0; i < runs; ++i) {
    setup();
    auto start = Clock::now();
    work();
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  std::sort(us.begin(), us.end());
  return {us.front(), us[us.size() / 2]};
}

void fill(Form& f) {
  f.settings.lines = FORM_MAX_LINES;
  f.settings.columns = FORM_MAX_COLUMNS;
  for (int i = 0; i < FORM_CELLS; ++i) {
    f.chars[i].ch = static_cast<uint8_t>('a' + i % 26);
    f.flags[i] = i % 11 == 0 ? CellFlags::Bold : 0;
  }
}

// The anchor: the same cells copied directly, characters and flags.
void direct_copy(Form& f, std::vector<FormCell>& chars, std::vector<uint8_t>& flags) {
  std::memcpy(chars.data(), f.chars.data(), f.chars.size() * sizeof(FormCell));
  std::memcpy(flags.data(), f.flags.data(), f.flags.size());
  std::memcpy(f.chars.data(), chars.data(), f.chars.size() * sizeof(FormCell));
  std::memcpy(f.flags.data(), flags.data(), f.flags.size());
}

void report(const char* what, Stats s, Stats anchor) {
  std::printf("%-34s min %8.1f us  median %8.1f us | direct copy min %7.1f us  median %7.1f us\n", what, s.min_us,
              s.median_us, anchor.min_us, anchor.median_us);
}

class CountingPlatform : public HeadlessPlatform {
 public:
  void present(const ScreenImage& image) override {
    bytes += writer_.frame(image).size();
    HeadlessPlatform::present(image);
  }
  size_t bytes = 0;

 private:
  AnsiWriter writer_;
};

void run_until_script_ends(Program& p) {
  try {
    editor_run(p);
  } catch (const ScriptExhausted&) {}
}

}  // namespace

int main() {
  const int runs = 51;
  auto form = std::make_unique<Form>();
  fill(*form);
  const BlockRect whole{0, 0, FORM_MAX_LINES - 1, FORM_MAX_COLUMNS - 1};
  std::vector<FormCell> chars(FORM_CELLS);
  std::vector<uint8_t> flags(FORM_CELLS);
  auto refill = [&] { fill(*form); };
  Stats anchor = time_runs(runs, refill, [&] { direct_copy(*form, chars, flags); });
  report("copy 132 x 248 block", time_runs(runs, refill, [&] { block_copy_cells(*form, whole, 0, 0); }), anchor);
  report("move 132 x 248 block", time_runs(runs, refill, [&] { block_move_cells(*form, whole, 0, 0); }), anchor);
  report("insert line at the top", time_runs(runs, refill, [&] { line_insert_cells(*form, 0); }), anchor);
  report("delete line at the top", time_runs(runs, refill, [&] { line_delete_cells(*form, 0); }), anchor);

  // Terminal bytes to mark and unmark a 10 x 40 block of text.
  CountingPlatform platform;
  Program p(platform);
  set_default_configuration(p);
  build_editor_menu(p.menus.editor_menu);
  form_reset(p.form, p.print_options);
  form_clear_storage(p.form, p.config.colors);
  fill(p.form);
  p.form.settings.lines = 64;
  p.form.settings.columns = 80;
  form_recolour_all(p.form, p.config.colors);
  platform.push_key(keys::CTRL_HOME);
  run_until_script_ends(p);
  size_t before = platform.bytes;
  // Alt+S at the top left, 9 lines down and 39 columns right, Alt+E: only
  // Alt+E changes colours (400 cells); the moves change the status line.
  platform.push_key(keys::alt('S'));
  run_until_script_ends(p);
  size_t after_start = platform.bytes;
  for (int i = 0; i < 9; ++i) platform.push_key(keys::DOWN);
  for (int i = 0; i < 39; ++i) platform.push_key(keys::RIGHT);
  run_until_script_ends(p);
  size_t after_moves = platform.bytes;
  platform.push_key(keys::alt('E'));
  run_until_script_ends(p);
  size_t mark = platform.bytes - after_moves;
  platform.push_key(keys::alt('H'));
  run_until_script_ends(p);
  size_t unmark = platform.bytes - after_moves - mark;
  // The least a terminal needs for 400 changed cells: one glyph byte each,
  // a colour change and a cursor move at each of the 10 rows, the cursor
  // put back (about 8 + 10 + 8 bytes per row, once more for the cursor).
  const double minimum = 400 + 10 * (8 + 10) + 8;
  std::printf("mark 10 x 40 block: %zu bytes (Alt+S alone %zu); unmark: %zu bytes; minimum about %.0f\n", mark,
              after_start - before, unmark, minimum);
  double worst = static_cast<double>(std::max(mark, unmark)) / minimum;
  std::printf("ratio to the minimum: %.2f (goal: at most 1.2)\n", worst);
  return worst <= 1.2 ? 0 : 1;
}
