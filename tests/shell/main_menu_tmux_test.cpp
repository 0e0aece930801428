// The main menu on a real terminal: qlwn runs in tmux (80x25) and is driven
// with send-keys, as a user would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/headless_program.h"

namespace qlwn {
namespace {

std::string run_command(const std::string& command) {
  std::string out;
  FILE* f = ::popen(command.c_str(), "r");
  if (!f) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  ::pclose(f);
  return out;
}

std::string shell_quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

struct Tmux {
  std::string socket = "qlwn-menu-test-" + std::to_string(::getpid());
  std::string tmux(const std::string& args) { return run_command("tmux -L " + socket + " " + args + " 2>/dev/null"); }
  ~Tmux() { tmux("kill-server"); }
  std::string screen() { return tmux("capture-pane -p -t t"); }
  void keys(const std::string& k) {
    tmux("send-keys -t t " + k);
    // Keys one at a time, well apart, so that Esc is never read as Alt.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  // Waits until the pane shows the text (or 30 seconds pass: the machine
  // may be busy).
  bool wait_for(const std::string& text) {
    for (int i = 0; i < 600; ++i) {
      if (screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
};

TEST(MainMenuTerminal, WalkTheBarOpenADropDownAndQuit) {
  if (run_command("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  const char* bin = std::getenv("QLWN_BINARY_DIR");
  std::string qlwn = std::string(bin ? bin : QLWN_BINARY_DIR) + "/qlwn";
  if (!std::filesystem::exists(qlwn)) GTEST_SKIP() << "qlwn is not built";

  std::string dir = test::make_temp_dir("tmux-menu");
  // The shell stays a while after qlwn so the pane can be read while it is
  // alive, and starts a moment late so tmux has set the pane up.
  std::string script = "cd " + shell_quote(dir) + " && sleep 1 && stty -g > before && echo BEFORE-QLWN && " + shell_quote(qlwn) +
                       "; echo QLWN-ENDED-$?; stty -g > after; sleep 60";
  Tmux t;
  t.tmux("-f /dev/null new-session -d -s t -x 80 -y 25 " + shell_quote("sh -c " + shell_quote(script)));

  ASSERT_TRUE(t.wait_for("Quillon v2.5")) << t.screen();
  EXPECT_TRUE(t.wait_for("Help for highlighted menu item"));
  EXPECT_TRUE(t.wait_for("On-Line manual.  Use F1 in specific areas for more information."));
  EXPECT_TRUE(t.screen().find("Manual   Create   Edit     Fillout  Revise   Print    Install  Quit") !=
              std::string::npos);

  t.keys("Right");
  EXPECT_TRUE(t.wait_for("Create a new master form (FRM).")) << t.screen();
  t.keys("Right");
  EXPECT_TRUE(t.wait_for("Edit an existing master form (FRM).")) << t.screen();
  t.keys("Left");
  t.keys("Left");
  t.keys("Left");  // wraps to Quit
  EXPECT_TRUE(t.wait_for("Quit and exit to DOS.")) << t.screen();

  t.keys("e");  // the Edit drop-down, on its first item
  EXPECT_TRUE(t.wait_for("SelectForm")) << t.screen();
  EXPECT_TRUE(t.wait_for("Select a master form (FRM) to edit from a directory using a color bar."));

  t.keys("Escape");  // closes the drop-down
  EXPECT_TRUE(t.wait_for("Edit an existing master form (FRM).")) << t.screen();
  t.keys("Escape");  // opens Quit
  EXPECT_TRUE(t.wait_for("Exit-DOS")) << t.screen();
  t.keys("Enter");

  ASSERT_TRUE(t.wait_for("QLWN-ENDED-0")) << t.screen();
  std::string after = t.screen();
  EXPECT_NE(after.find("BEFORE-QLWN"), std::string::npos) << after;
  EXPECT_EQ(after.find("Quillon v2.5"), std::string::npos) << after;  // the alternate screen is gone
  for (int i = 0; i < 600 && !std::filesystem::exists(dir + "/after"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::ifstream before_file(dir + "/before"), after_file(dir + "/after");
  std::stringstream b, a;
  b << before_file.rdbuf();
  a << after_file.rdbuf();
  EXPECT_FALSE(b.str().empty());
  EXPECT_EQ(b.str(), a.str());  // terminal modes as they were
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qlwn
