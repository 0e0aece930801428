// End-to-end tests on a real terminal: a detached tmux server of its own
// (private socket, no user configuration) with one pane of a fixed size,
// driven with send-keys and read with capture-pane. Tests that use it skip
// themselves when tmux is not installed:
//
//   if (!test::tmux_available()) GTEST_SKIP() << "tmux is not installed";
//   test::TmuxSession t(test::qlwn_binary() + " /x=abc", dir);
//   ASSERT_TRUE(t.wait_for("..."));
//   t.send_keys("Escape");
//   auto cells = t.cells();  // text and colours of every cell
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qlwn::test {

bool tmux_available();
// The qlwn executable of this build.
std::string qlwn_binary();
// Single-quotes a word for a shell command line.
std::string shell_quote(const std::string& word);

// One cell as tmux shows it. Colours are ANSI numbers (0-7, 8-15 for the
// bright ones), -1 for the terminal's default.
struct TmuxCell {
  std::string text = " ";  // UTF-8 of the glyph
  int fg = -1;
  int bg = -1;
  bool blink = false;
};

class TmuxSession {
 public:
  // Starts `command` (a shell command line) in a pane of cols x rows in
  // `directory` (the current one when empty), with the extra environment
  // variables given as "NAME=value". The pane stays after the command ends.
  explicit TmuxSession(const std::string& command, const std::string& directory = "", int cols = 80, int rows = 25,
                       const std::vector<std::string>& env = {});
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  bool started() const { return started_; }

  // tmux key names separated by blanks ("Enter", "Escape", "F1", "S-F1",
  // "C-o", "M-x", "Up"), as send-keys takes them.
  void send_keys(const std::string& keys);
  // Text typed as it stands.
  void send_text(const std::string& text);

  // The pane's text, one line per row (trailing blanks removed by tmux).
  std::vector<std::string> lines();
  std::string text();
  // The pane with its SGR sequences (capture-pane -e), and parsed into cells.
  std::string escaped();
  std::vector<std::vector<TmuxCell>> cells();

  // A tmux format of the pane, e.g. "#{alternate_on}", "#{cursor_flag}",
  // "#{pane_dead}", "#{pane_dead_status}", "#{pane_pid}", "#{cursor_x}".
  std::string query(const std::string& format);

  // Waits (polling) until the pane's text contains `needle`, or the
  // condition holds; false on time-out.
  bool wait_for(const std::string& needle, int timeout_ms = 10000);
  bool wait_until(const std::function<bool()>& condition, int timeout_ms = 10000);

  void resize(int cols, int rows);

  // Runs tmux on this session's server; returns its standard output.
  std::string tmux(const std::vector<std::string>& args);

 private:
  std::string dir_;  // temporary directory holding the socket and config
  std::string socket_;
  bool started_ = false;
};

// Runs a program (no shell) and returns its standard output (unless
// `capture` is false: then it goes to /dev/null); the exit status goes to
// *status when given.
std::string run_program(const std::vector<std::string>& argv, int* status = nullptr, bool capture = true);

}  // namespace qlwn::test
