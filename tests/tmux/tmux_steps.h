// Steps shared by the scenarios that drive the real qlwn in tmux as a user
// would: a directory of the test's own, starting the program there, typing
// at a person's pace and leaving through the main menu.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/headless_program.h"
#include "support/tmux_session.h"

#define REQUIRE_TMUX() \
  if (!::qlwn::test::tmux_available()) GTEST_SKIP() << "tmux is not installed"

namespace qlwn::test {

// A fresh directory for one test, removed with everything in it afterwards.
struct ScratchDir {
  explicit ScratchDir(const std::string& tag) : path(make_temp_dir(tag)) {}
  ~ScratchDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::string file(const std::string& name) const { return path + "/" + name; }

  std::string path;
};

inline std::string file_bytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Does the pane show the main menu's bar and its help window?
inline bool shows_main_menu(TmuxSession& t) {
  std::string text = t.text();
  return text.find("Quillon v2.5") != std::string::npos &&
         text.find("Help for highlighted menu item") != std::string::npos;
}

// What a key can change: the pane's text and the cursor's place.
inline std::string pane_state(TmuxSession& t) { return t.query("#{cursor_x},#{cursor_y}") + "\n" + t.text(); }

// Sends one key (a tmux key name) and waits until the pane or the cursor has
// changed: the program has taken it. Keys sent this way arrive one at a
// time, as a person types them. (Keys that arrive together are typed ahead,
// and typed-ahead repeats of one key count as a held-down key.)
inline bool press(TmuxSession& t, const std::string& key) {
  std::string before = pane_state(t);
  t.send_keys(key);
  return t.wait_until([&] { return pane_state(t) != before; }, 5000);
}

// The `count` characters left of the cursor on its row ('?' for glyphs
// outside ASCII), or "" when there are fewer.
inline std::string before_cursor(TmuxSession& t, size_t count) {
  std::string place = t.query("#{cursor_x},#{cursor_y}");
  size_t comma = place.find(',');
  if (comma == std::string::npos) return {};
  size_t x = std::strtoul(place.c_str(), nullptr, 10);
  size_t y = std::strtoul(place.c_str() + comma + 1, nullptr, 10);
  std::vector<std::string> lines = t.lines();
  if (y >= lines.size() || count > x) return {};
  std::string glyphs;  // one byte per cell
  for (unsigned char c : lines[y])
    if ((c & 0xC0) != 0x80) glyphs += c < 0x80 ? static_cast<char>(c) : '?';
  glyphs.resize(std::max(glyphs.size(), x), ' ');  // tmux drops trailing blanks
  return glyphs.substr(x - count, count);
}

// Types text one character at a time into a field or the editor, each after
// the one before stands left of the cursor: a person's pace.
inline bool type_text(TmuxSession& t, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    t.send_text(text.substr(i, 1));
    std::string typed = text.substr(0, i + 1);
    if (!t.wait_until([&] { return before_cursor(t, typed.size()) == typed; }, 5000)) return false;
  }
  return true;
}

// Sends a key that must arrive on its own (Esc, which would otherwise begin
// an Alt key with the key after it) and waits until the pane shows `then`.
inline bool press_alone(TmuxSession& t, const std::string& key, const std::string& then) {
  std::string before = t.text();
  t.send_keys(key);
  return t.wait_until([&] {
    std::string now = t.text();
    return now != before && now.find(then) != std::string::npos;
  });
}

// The shell command line that runs qlwn and then tells its exit status.
// The shell stays a while, so that the pane keeps the line (the session's
// end stops it).
inline std::string qlwn_command() { return shell_quote(qlwn_binary()) + "; echo QLWN-EXIT=$?; sleep 60"; }

// Leaves qlwn from the main menu (no drop-down open): Esc opens Quit, Enter
// takes Exit-DOS. True when the program ended with status 0 (qlwn_command).
inline bool quit_from_main_menu(TmuxSession& t) {
  if (!press_alone(t, "Escape", "Exit-DOS")) return false;
  t.send_keys("Enter");
  return t.wait_for("QLWN-EXIT=0");
}

// The same with an unsaved form in memory: quitting asks about it, and N
// leaves without saving.
inline bool quit_without_saving(TmuxSession& t) {
  if (!press_alone(t, "Escape", "Exit-DOS")) return false;
  t.send_keys("Enter");
  if (!t.wait_for("Do you want to save this form now?")) return false;
  t.send_keys("n");
  return t.wait_for("QLWN-EXIT=0");
}

// Presses a key and waits for the pane to show `then` (the status line's
// place after a cursor key, for example).
inline bool press_then(TmuxSession& t, const std::string& key, const std::string& then) {
  t.send_keys(key);
  return t.wait_for(then);
}

// Alt+S or Alt+E: marking changes colours only, so this waits until the
// cell at (row, col), whose marking the key changes, shows another
// background.
inline bool mark_block_corner(TmuxSession& t, const std::string& key, int row, int col) {
  int before = t.cells()[row][col].bg;
  t.send_keys(key);
  return t.wait_until([&] { return t.cells()[row][col].bg != before; }, 5000);
}

// The row and column where `needle` first appears on the pane, or {-1, -1}.
inline std::pair<int, int> find_on_pane(TmuxSession& t, const std::string& needle) {
  std::vector<std::string> lines = t.lines();
  for (size_t r = 0; r < lines.size(); ++r) {
    size_t at = lines[r].find(needle);
    if (at == std::string::npos) continue;
    // Columns count characters, not UTF-8 bytes (the frames are multi-byte).
    int col = 0;
    for (size_t i = 0; i < at; ++i)
      if ((static_cast<unsigned char>(lines[r][i]) & 0xC0) != 0x80) ++col;
    return {static_cast<int>(r), col};
  }
  return {-1, -1};
}

// The background colour of the cell where `needle` begins, or -2 when the
// pane does not show it.
inline int background_of(TmuxSession& t, const std::string& needle) {
  auto [row, col] = find_on_pane(t, needle);
  if (row < 0) return -2;
  auto cells = t.cells();
  if (row >= static_cast<int>(cells.size()) || col >= static_cast<int>(cells[row].size())) return -2;
  return cells[row][col].bg;
}

}  // namespace qlwn::test
