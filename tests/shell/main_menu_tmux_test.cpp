// The main menu on a real terminal: qlwn runs in tmux (80x25) and is driven
// with send-keys, as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tmux/tmux_steps.h"

namespace qlwn {
namespace {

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

  test::press(t, "Right");
  EXPECT_TRUE(t.wait_for("Create a new master form (FRM).")) << t.text();
  test::press(t, "Right");
  EXPECT_TRUE(t.wait_for("Edit an existing master form (FRM).")) << t.text();
  test::press(t, "Left");
  test::press(t, "Left");
  test::press(t, "Left");  // wraps to Quit
  EXPECT_TRUE(t.wait_for("Quit and exit to DOS.")) << t.text();

  test::press(t, "e");  // the Edit drop-down, on its first item
  EXPECT_TRUE(t.wait_for("SelectForm")) << t.text();
  EXPECT_TRUE(t.wait_for("Select a master form (FRM) to edit from a directory using a color bar."));

  test::press(t, "Escape");  // closes the drop-down
  EXPECT_TRUE(t.wait_for("Edit an existing master form (FRM).")) << t.text();
  test::press(t, "Escape");  // opens Quit
  EXPECT_TRUE(t.wait_for("Exit-DOS")) << t.text();
  test::press(t, "Enter");

  ASSERT_TRUE(t.wait_for("QLWN-ENDED-0")) << t.text();
  std::string after = t.text();
  EXPECT_NE(after.find("BEFORE-QLWN"), std::string::npos) << after;
  EXPECT_EQ(after.find("Quillon v2.5"), std::string::npos) << after;  // the alternate screen is gone
  ASSERT_TRUE(t.wait_until([&] { return !test::file_bytes(dir + "/after").empty(); }));
  EXPECT_FALSE(test::file_bytes(dir + "/before").empty());
  EXPECT_EQ(test::file_bytes(dir + "/before"), test::file_bytes(dir + "/after"));  // terminal modes as they were
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qlwn
