// The real qlwn on a real terminal (tmux, 80x25): what a user meets.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/headless_program.h"
#include "support/tmux_session.h"

namespace qlwn {
namespace {

using test::TmuxSession;

// Ends the program from the main menu: Esc on the bar opens Exit-DOS, Enter
// takes it. The two keys go separately so that they do not read as Alt+Enter.
void quit_from_main_menu(TmuxSession& t) {
  t.send_keys("Escape");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  t.send_keys("Enter");
}

std::string read_file(const std::string& path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// An interactive shell with a plain prompt, in its own directory.
struct ShellPane {
  explicit ShellPane(int cols = 80, int rows = 25)
      : dir(test::make_temp_dir("tmux-shell")),
        pane("bash --noprofile --rcfile " + test::shell_quote(write_rc(dir)) + " -i", dir, cols, rows) {}

  static std::string write_rc(const std::string& dir) {
    std::ofstream rc(dir + "/rc");
    rc << "PS1='$ '\nunset PROMPT_COMMAND\n";
    return dir + "/rc";
  }

  bool ready() { return pane.started() && pane.wait_for("$"); }

  std::string dir;
  TmuxSession pane;
};

bool fullscreen(TmuxSession& t) { return t.query("#{alternate_on}") == "1"; }

// The main menu over the background in the main colours (black, ANSI 0).
bool shows_background(TmuxSession& t) {
  auto rows = t.cells();
  if (rows.size() != 25) return false;
  for (const auto& row : rows)
    if (row.size() != 80) return false;
  const auto& middle = rows[12][40];
  return middle.text == " " && middle.bg == 0 && t.text().find("Quillon v2.5") != std::string::npos;
}

#define REQUIRE_TMUX() \
  if (!test::tmux_available()) GTEST_SKIP() << "tmux is not installed"

TEST(Terminal, StartsInMainColoursAndLeavesThePaneAsItWas) {
  REQUIRE_TMUX();
  ShellPane sh;
  ASSERT_TRUE(sh.ready());
  sh.pane.send_text("stty -g > before; echo ready");
  sh.pane.send_keys("Enter");
  ASSERT_TRUE(sh.pane.wait_for("ready\n$"));
  sh.pane.send_text(test::qlwn_binary() + "; stty -g > after");
  // The typed command must be on the pane before it is taken as the picture
  // to compare with (a loaded machine echoes it late).
  ASSERT_TRUE(sh.pane.wait_for("; stty -g > after"));
  std::vector<std::string> before = sh.pane.lines();
  sh.pane.send_keys("Enter");

  ASSERT_TRUE(sh.pane.wait_until([&] { return fullscreen(sh.pane) && shows_background(sh.pane); }))
      << sh.pane.escaped();
  EXPECT_EQ(sh.pane.query("#{cursor_flag}"), "0");  // the cursor is hidden

  quit_from_main_menu(sh.pane);
  ASSERT_TRUE(sh.pane.wait_until([&] { return !fullscreen(sh.pane); }));
  ASSERT_TRUE(sh.pane.wait_until([&] { return std::ifstream(sh.dir + "/after").good() && sh.pane.lines()[3] == "$"; }))
      << sh.pane.text();
  std::vector<std::string> after = sh.pane.lines();
  // The shell's lines are as they were, the next prompt below them, and the
  // terminal modes are exactly the ones the program found.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(after[i], before[i]) << i;
  EXPECT_EQ(after[3], "$");
  EXPECT_EQ(read_file(sh.dir + "/after"), read_file(sh.dir + "/before"));
  EXPECT_EQ(sh.pane.query("#{cursor_flag}"), "1");
}

TEST(Terminal, InvalidSwitchIsReportedAndWaitsForAKey) {
  REQUIRE_TMUX();
  std::string dir = test::make_temp_dir("tmux-switch");
  TmuxSession t(test::qlwn_binary() + " abc; echo EXIT=$?; sleep 60", dir);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_for("Press any key to continue...")) << t.text();
  auto lines = t.lines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[2], " INVALID COMMAND SWITCH: abc");
  EXPECT_EQ(lines[3], " Valid switches are:  /c=configuration file  (ex: qlwn /c=qlwn.cnf)");
  EXPECT_EQ(lines[4], "                      /m=macro file  (ex: qlwn /m=qlwn.mac)");
  EXPECT_EQ(lines[5], " Press any key to continue...");
  // It waits: the full screen has not started.
  EXPECT_FALSE(t.wait_until([&] { return fullscreen(t); }, 400));
  t.send_keys("Space");
  ASSERT_TRUE(t.wait_until([&] { return fullscreen(t) && shows_background(t); })) << t.escaped();
  quit_from_main_menu(t);
  // It ends by itself, with status 0.
  EXPECT_TRUE(t.wait_for("EXIT=0")) << t.text();
}

TEST(Terminal, UnknownSwitchLetterPrintsNothing) {
  REQUIRE_TMUX();
  std::string dir = test::make_temp_dir("tmux-x");
  TmuxSession t(test::qlwn_binary() + " /x=abc; echo END; sleep 60", dir);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_until([&] { return fullscreen(t) && shows_background(t); })) << t.text();
  quit_from_main_menu(t);
  ASSERT_TRUE(t.wait_for("END")) << t.text();
  EXPECT_EQ(t.lines()[0], "END");  // nothing was printed before it
}

// Ended from outside (SIGTERM, SIGHUP) the program still gives the terminal
// back; stopped (SIGTSTP) it gives it back and takes it again on `fg`.
TEST(Terminal, SignalsGiveTheTerminalBack) {
  REQUIRE_TMUX();
  for (int sig : {SIGTERM, SIGHUP, SIGTSTP}) {
    ShellPane sh;
    ASSERT_TRUE(sh.ready());
    sh.pane.send_text("stty -g > before; sh -c 'echo $$ > pid; exec " + test::qlwn_binary() +
                      "'; stty -g > after; echo FINI\"\"SHED");
    sh.pane.send_keys("Enter");
    ASSERT_TRUE(sh.pane.wait_until([&] { return fullscreen(sh.pane) && shows_background(sh.pane); })) << sig;
    pid_t pid = std::atoi(read_file(sh.dir + "/pid").c_str());
    ASSERT_GT(pid, 1);
    ASSERT_EQ(::kill(pid, sig), 0);
    ASSERT_TRUE(sh.pane.wait_until([&] { return !fullscreen(sh.pane); })) << sig;
    if (sig == SIGTSTP) {
      ASSERT_TRUE(sh.pane.wait_for("Stopped")) << sh.pane.text();
      sh.pane.send_text("stty -g > stopped; fg");
      sh.pane.send_keys("Enter");
      ASSERT_TRUE(sh.pane.wait_until([&] { return fullscreen(sh.pane) && shows_background(sh.pane); }))
          << sh.pane.escaped();
      EXPECT_EQ(read_file(sh.dir + "/stopped"), read_file(sh.dir + "/before"));
      quit_from_main_menu(sh.pane);
    }
    ASSERT_TRUE(sh.pane.wait_for("FINISHED")) << sig << "\n" << sh.pane.text();
    EXPECT_EQ(read_file(sh.dir + "/after"), read_file(sh.dir + "/before")) << sig;
  }
}

TEST(Terminal, TooSmallTerminalShowsANoticeUntilEnlarged) {
  REQUIRE_TMUX();
  std::string dir = test::make_temp_dir("tmux-small");
  TmuxSession t(test::qlwn_binary(), dir, 60, 20);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_for("Quillon needs a terminal")) << t.text();
  EXPECT_TRUE(t.wait_for("This one is 60x20."));
  t.resize(80, 25);
  ASSERT_TRUE(t.wait_until([&] { return shows_background(t); })) << t.escaped();
  quit_from_main_menu(t);
  ASSERT_TRUE(t.wait_until([&] { return t.query("#{pane_dead}") == "1"; }));
}

}  // namespace
}  // namespace qlwn
