// Pastes 22 lines of 79 characters into the editor of the real qlwn on a
// pseudo-terminal (bracketed paste, one write) and counts the bytes the
// program writes until it is idle again, against the fewest bytes that turn
// the screen before the paste into the screen after it (the same keys run on
// the headless platform give both screens). Repeated; min and median.
// Goal: at most 1.2 times the bytes of the cells that change.
//
//   paste_bench [runs] [path of qlwn]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_anchor.h"
#include "cell_change_bound.h"
#include "editor_on_terminal.h"
#include "platform/headless_platform.h"
#include "shell/program.h"
#include "shell/startup.h"

using namespace qlwn;

namespace {

constexpr int PASTE_LINES = 22;
constexpr int PASTE_COLUMNS = 79;

std::string paste_line(int line) {
  std::string s;
  for (int c = 0; c < PASTE_COLUMNS; ++c) s += static_cast<char>(c % 10 == 9 ? ' ' : 'a' + (line * 3 + c) % 26);
  return s;
}

// The pasted text: the lines with Enter between them.
std::string paste_text() {
  std::string s;
  for (int line = 0; line < PASTE_LINES; ++line) {
    if (line) s += '\r';
    s += paste_line(line);
  }
  return s;
}

// Keeps the image shown while the program waited for the first pasted key.
class SnapshotPlatform : public HeadlessPlatform {
 public:
  explicit SnapshotPlatform(size_t paste_keys) : paste_keys_(paste_keys) {}
  bool wait_key(Ticks timeout) override {
    if (pending() == paste_keys_ && !taken) {
      before = screen();
      taken = true;
    }
    return HeadlessPlatform::wait_key(timeout);
  }
  ScreenImage before;
  bool taken = false;

 private:
  size_t paste_keys_;
};

// The fewest bytes of the change the paste makes on the screen.
size_t minimal_bytes(const std::string& dir) {
  std::string text = paste_text();
  SnapshotPlatform platform(text.size());
  platform.type(bench::NEW_FORM_SCRIPT);
  for (char c : text) platform.push_key(static_cast<uint8_t>(c), true);
  std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  {
    auto program = std::make_unique<Program>(platform);
    try {
      program_main(*program, {});
    } catch (const ScriptExhausted&) {}
  }
  std::filesystem::current_path(old);
  if (!platform.taken) return 0;
  const ScreenImage& before = platform.before;
  return bench::cell_change_bound(&before, platform.screen(), before.at(SCREEN_ROWS - 1, SCREEN_COLS - 1).attr);
}

struct Run {
  double bytes = 0;
  double ms = 0;  // from the paste to the last byte written
};

Run paste_once(const std::string& qlwn, const std::string& dir) {
  bench::PtySession t(qlwn, dir);
  if (!t.started() || !bench::open_editor(t)) return {};
  t.reset_bytes();
  auto start = bench::Clock::now();
  t.send("\x1b[200~" + paste_text() + "\x1b[201~");
  t.answer(500, 20000);
  Run r;
  r.bytes = static_cast<double>(t.bytes());
  r.ms = std::chrono::duration<double, std::milli>(t.last_output() - start).count();
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  std::string qlwn = bench::qlwn_path(argc, argv, 2);
  std::string dir = std::filesystem::temp_directory_path() / ("qlwn-paste-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);

  size_t minimal = minimal_bytes(dir);
  std::vector<double> bytes, ms;
  for (int i = 0; i < runs; ++i) {
    Run r = paste_once(qlwn, dir);
    if (r.bytes == 0) {
      std::printf("run %d: the editor did not open or the paste drew nothing\n", i + 1);
      continue;
    }
    bytes.push_back(r.bytes);
    ms.push_back(r.ms);
  }
  std::filesystem::remove_all(dir);
  bench::Stats b = bench::stats(bytes), t = bench::stats(ms);
  double ratio = minimal ? b.min / static_cast<double>(minimal) : 0;
  std::printf("paste of %d x %d characters into the editor (%s), %d runs; min / median\n", PASTE_LINES, PASTE_COLUMNS,
              qlwn.c_str(), runs);
  std::printf("bytes written %8.0f / %-8.0f cells that change need %zu   ratio %.2f (goal 1.2)\n", b.min, b.median,
              minimal, ratio);
  std::printf("paste to last byte %.1f / %.1f ms\n", t.min, t.median);
  return minimal && b.min > 0 && ratio <= 1.2 ? 0 : 1;
}
