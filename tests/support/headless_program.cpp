/*
 * Runs the program against scripted keys and reads its screen image back as text. run passes
 * program_main to run_until_keys_end, and row is the base on which shows and dump are built.
 */
#include "support/headless_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/startup.h"

namespace qlwn::test {

HeadlessProgram::~HeadlessProgram() {
  if (!overflow_allowed) {
    EXPECT_EQ(program->screen.text_overflows, 0)
        << "a dialog wrote past its window: " << program->screen.first_overflow;
  }
}

bool HeadlessProgram::run(const std::vector<std::string>& args) {
  return run_until_keys_end([&] { program_main(*program, args); });
}

std::string HeadlessProgram::row(int r, int col, int len) const {
  std::string s;
  for (int c = col; c < col + len && c < SCREEN_COLS; ++c) s += static_cast<char>(program->screen.image.at(r, c).ch);
  return s;
}

bool HeadlessProgram::shows(const std::string& text) const {
  // Rows are searched one at a time, so text that wraps onto the next row is not found.
  for (int r = 0; r < SCREEN_ROWS; ++r)
    if (row(r).find(text) != std::string::npos) return true;
  return false;
}

std::string HeadlessProgram::dump() const {
  std::string s;
  for (int r = 0; r < SCREEN_ROWS; ++r) s += row(r) + "\n";
  return s;
}

namespace {

// The directories made for this test program; they go when it ends.
struct TempDirs {
  std::vector<std::string> paths;
  ~TempDirs() {
    for (const std::string& path : paths) {
      // With an error code remove_all reports failure without throwing, which must not happen in a
      // destructor.
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  }
};

TempDirs& temp_dirs() {
  // Built on first use and destroyed at normal exit, so directories outlive the test that made
  // them.
  static TempDirs dirs;
  return dirs;
}

}  // namespace

std::string make_temp_dir(const std::string& tag) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/qlwn-" + tag + "-XXXXXX";
  // mkdtemp replaces the X's in place, so it needs a writable, terminated copy.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back(0);
  if (!::mkdtemp(buf.data())) return {};
  temp_dirs().paths.push_back(buf.data());
  return buf.data();
}

}  // namespace qlwn::test
