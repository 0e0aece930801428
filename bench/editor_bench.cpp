// Times typing through the editor on the headless platform: 100,000
// characters into a 132 x 248 master form, and counts the bytes the terminal
// writer would send per typed character. Goals: under 10 microseconds per
// key; per typed character no more than the changed cell, the status line's
// column number and the cursor's move need.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "editor/editor.h"
#include "editor_bench_program.h"
#include "forms/form_model.h"
#include "platform/headless_platform.h"
#include "platform/key_codes.h"
#include "shell/program.h"

using namespace qlwn;
using Clock = std::chrono::steady_clock;

namespace {

std::unique_ptr<Program> editor_program(HeadlessPlatform& platform) {
  return bench::editor_program(platform, FORM_MAX_LINES, FORM_MAX_COLUMNS);
}

// Typed text: letters, a blank now and then, and Enter at the end of every
// 200 characters so that typing walks down the form.
void queue_typing(HeadlessPlatform& platform, int count) {
  for (int i = 0; i < count; ++i) {
    if (i % 200 == 199)
      platform.push_key('\r');
    else
      platform.push_key(i % 7 == 6 ? ' ' : 'a' + i % 26);
  }
}

void run_until_script_ends(Program& p) {
  try {
    editor_run(p);
  } catch (const ScriptExhausted&) {}
}

}  // namespace

int main(int argc, char** argv) {
  int keys = argc > 1 ? std::atoi(argv[1]) : 100000;

  HeadlessPlatform platform;
  auto timed = editor_program(platform);
  queue_typing(platform, keys);
  auto start = Clock::now();
  run_until_script_ends(*timed);
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  double us_per_key = seconds * 1e6 / keys;
  std::printf("editor: %d keys into 132 x 248 in %.3f s = %.2f us per key (goal: under 10)\n", keys, seconds,
              us_per_key);

  // Bytes to the terminal per typed character, once the first frame is out.
  bench::CountingPlatform counting;
  auto counted = editor_program(counting);
  counting.push_key('x');
  run_until_script_ends(*counted);
  size_t first_frames = counting.bytes;
  // Lines of 70 characters, which stay inside the window (no scrolling),
  // each followed by Home and Down.
  const int lines = 20, per_line = 70, typed = lines * per_line;
  counting.push_key(keys::HOME);
  run_until_script_ends(*counted);
  size_t before = counting.bytes;
  for (int line = 0; line < lines; ++line) {
    for (int i = 0; i < per_line; ++i) counting.push_key('a' + i % 26);
    counting.push_key(keys::HOME);
    counting.push_key(keys::DOWN);
  }
  run_until_script_ends(*counted);
  double per_char = static_cast<double>(counting.bytes - before) / typed;
  // One glyph, the column number (3 digits), two cursor moves of about 8
  // bytes each and a colour change now and then.
  const double bound = 1 + (3 + 8) + 8 + 8;
  std::printf("terminal: first frames %zu bytes; %.1f bytes per typed character (bound about %.0f)\n", first_frames,
              per_char, bound);
  return us_per_key < 10.0 && per_char <= bound ? 0 : 1;
}
