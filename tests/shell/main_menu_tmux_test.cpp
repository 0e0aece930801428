// The main menu on a real terminal: qlwn runs in tmux (80x25) and is driven
// with send-keys, as a user would.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/headless_program.h"
#include "support/tmux_session.h"

namespace qlwn {
namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Sends one key and gives the program time to take it alone: a key that
// arrives with others is typed ahead, and Esc right before another key
// would read as Alt.
void press(test::TmuxSession& t, const std::string& key) {
  t.send_keys(key);
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
}

TEST(MainMenuTerminal, WalkTheBarOpenADropDownAndQuit) {
  if (!test::tmux_available()) GTEST_SKIP() << "tmux is not installed";
  std::string dir = test::make_temp_dir("tmux-menu");
  // The shell keeps the pane a while after qlwn so that it can be read.
  std::string script = "stty -g > before && echo BEFORE-QLWN && " + test::shell_quote(test::qlwn_binary()) +
                       "; echo QLWN-ENDED-$?; stty -g > after; sleep 60";
  test::TmuxSession t(script, dir);
  ASSERT_TRUE(t.started());

  ASSERT_TRUE(t.wait_for("Quillon v2.5")) << t.text();
  EXPECT_TRUE(t.wait_for("Help for highlighted menu item"));
  EXPECT_TRUE(t.wait_for("On-Line manual.  Use F1 in specific areas for more information."));
  EXPECT_TRUE(t.text().find("Manual   Create   Edit     Fillout  Revise   Print    Install  Quit") !=
              std::string::npos);

  press(t, "Right");
  EXPECT_TRUE(t.wait_for("Create a new master form (FRM).")) << t.text();
  press(t, "Right");
  EXPECT_TRUE(t.wait_for("Edit an existing master form (FRM).")) << t.text();
  press(t, "Left");
  press(t, "Left");
  press(t, "Left");  // wraps to Quit
  EXPECT_TRUE(t.wait_for("Quit and exit to DOS.")) << t.text();

  press(t, "e");  // the Edit drop-down, on its first item
  EXPECT_TRUE(t.wait_for("SelectForm")) << t.text();
  EXPECT_TRUE(t.wait_for("Select a master form (FRM) to edit from a directory using a color bar."));

  press(t, "Escape");  // closes the drop-down
  EXPECT_TRUE(t.wait_for("Edit an existing master form (FRM).")) << t.text();
  press(t, "Escape");  // opens Quit
  EXPECT_TRUE(t.wait_for("Exit-DOS")) << t.text();
  press(t, "Enter");

  ASSERT_TRUE(t.wait_for("QLWN-ENDED-0")) << t.text();
  std::string after = t.text();
  EXPECT_NE(after.find("BEFORE-QLWN"), std::string::npos) << after;
  EXPECT_EQ(after.find("Quillon v2.5"), std::string::npos) << after;  // the alternate screen is gone
  ASSERT_TRUE(t.wait_until([&] { return !read_file(dir + "/after").empty(); }));
  EXPECT_FALSE(read_file(dir + "/before").empty());
  EXPECT_EQ(read_file(dir + "/before"), read_file(dir + "/after"));  // terminal modes as they were
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qlwn
