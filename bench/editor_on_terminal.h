// Opening the editor on a new master form, on a pseudo-terminal and on the
// headless platform with the same keys, for the paste and typing benchmarks.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "pty_session.h"

namespace bench {

// Main menu Create, TypeName, the name CARD, 40 lines of 80 columns.
// clang-format off
inline const std::vector<std::string> NEW_FORM_KEYS = {
    "c", "t", "\x1b[1;5H", "card", "\r", "\x1b[1;5H", "40", "\r", "\x1b[1;5H", "80", "\r"};
// clang-format on
inline const char NEW_FORM_SCRIPT[] =
    "\"c\" \"t\" Ctrl+Home \"card\" Enter Ctrl+Home \"40\" Enter Ctrl+Home \"80\" Enter";

// Sends the keys one step at a time, each once the program has answered the
// one before, and waits until the editor is drawn and idle.
inline bool open_editor(PtySession& t) {
  if (!t.wait_for("Help for highlighted menu item")) {  // the main menu
    std::fprintf(stderr, "no main menu\n");
    return false;
  }
  t.settle(100);
  for (const std::string& k : NEW_FORM_KEYS) {
    t.send(k);
    if (!t.answer(150)) {
      std::fprintf(stderr, "no answer to a key\n");
      return false;
    }
  }
  // The editor's status line gives the form's size.
  if (!t.wait_for("40Lx80C")) {
    std::fprintf(stderr, "no editor\n");
    return false;
  }
  t.settle(300);
  return true;
}

// The qlwn executable: argument `index` when given, else the one of this
// build (beside the benchmark or one folder up).
inline std::string qlwn_path(int argc, char** argv, int index) {
  if (argc > index) return std::filesystem::absolute(argv[index]).string();  // the program runs elsewhere
  std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
  for (const auto& dir : {here, here.parent_path()})
    if (std::filesystem::exists(dir / "qlwn")) return (dir / "qlwn").string();
  return "qlwn";
}

}  // namespace bench
