// A program on the headless platform, for scenario tests: queue keys, run
// until the script is used up, then read cells, flags and files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "shell/program.h"

namespace qlwn::test {

struct HeadlessProgram {
  HeadlessProgram() : program(std::make_unique<Program>(platform)) {}
  // Fails the test when any dialog of the run wrote text past its window's
  // interior (Screen::text_overflows), unless allow_overflow() was called.
  ~HeadlessProgram();
  // For tests of the window library's own wrapping rules.
  void allow_overflow() { overflow_allowed = true; }
  bool overflow_allowed = false;

  HeadlessPlatform platform;
  std::unique_ptr<Program> program;

  Program& p() { return *program; }
  Screen& screen() { return program->screen; }

  // Queues keys in the key-script notation of parse_key_script.
  HeadlessProgram& keys(const std::string& script) {
    platform.type(script);
    return *this;
  }

  // Runs the whole program (start-up, main menu, exit) until it ends or the
  // script runs out; returns true when it ended by itself.
  bool run(const std::vector<std::string>& args = {});

  // Runs any piece of the program until it returns or the script runs out.
  template <typename F>
  bool run_until_keys_end(F&& f) {
    try {
      f();
      return true;
    } catch (const ScriptExhausted&) {
      // The dialogs the run was in closed as the exception left them; the
      // screen is read as it was when the keys ran out, the last frame shown.
      program->screen.image = platform.screen();
      program->screen.show();
      return false;
    }
  }

  // The text of one screen row (or part of it), with the program's current
  // image (not only the last frame shown).
  std::string row(int r, int col = 0, int len = SCREEN_COLS) const;
  uint8_t attr(int r, int c) const { return program->screen.image.at(r, c).attr; }
  uint8_t ch(int r, int c) const { return program->screen.image.at(r, c).ch; }
  // Whether some row contains the text.
  bool shows(const std::string& text) const;
  std::string dump() const;
};

// A fresh empty directory under the test temporary folder; removed at exit.
std::string make_temp_dir(const std::string& tag);

}  // namespace qlwn::test
