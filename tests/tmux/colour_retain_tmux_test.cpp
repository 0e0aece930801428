// A new colour on a real terminal (tmux, 80x25): changed in Install / Colors,
// kept pending by Escape in the save dialog, applied by Retain, and still
// there when the program starts again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/headless_program.h"
#include "support/tmux_session.h"

namespace qlwn {
namespace {

using test::TmuxSession;

// One key at a time, apart, so that Escape is never read as Alt.
void key(TmuxSession& t, const std::string& k) {
  t.send_keys(k);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

// The ANSI background of a cell that the main menu leaves to the background.
int background_colour(TmuxSession& t) {
  auto rows = t.cells();
  if (rows.size() < 25 || rows[18].size() < 80) return -2;
  return rows[18][40].bg;
}

constexpr int ANSI_BLACK = 0;
constexpr int ANSI_BLUE = 4;  // colour 1 of the PC palette

// Ends the program: Escape (twice when a drop-down is open) opens Quit on
// the bar, Enter takes Exit-DOS.
void quit(TmuxSession& t) {
  key(t, "Escape");
  if (!t.wait_for("Exit-DOS", 2000)) key(t, "Escape");
  ASSERT_TRUE(t.wait_for("Exit-DOS")) << t.text();
  key(t, "Enter");
  ASSERT_TRUE(t.wait_until([&] { return t.query("#{pane_dead}") == "1"; })) << t.text();
}

TEST(ColourRetainTerminal, MainBackgroundSurvivesARestart) {
  if (!test::tmux_available()) GTEST_SKIP() << "tmux is not installed";
  if (!std::filesystem::exists(test::qlwn_binary())) GTEST_SKIP() << "qlwn is not built";
  std::string dir = test::make_temp_dir("tmux-colours");
  {
    TmuxSession t(test::shell_quote(test::qlwn_binary()), dir);
    ASSERT_TRUE(t.started());
    ASSERT_TRUE(t.wait_for("Help for highlighted menu item")) << t.text();
    EXPECT_TRUE(t.wait_until([&] { return background_colour(t) == ANSI_BLACK; })) << t.escaped();

    key(t, "i");
    ASSERT_TRUE(t.wait_for("Retain")) << t.text();
    key(t, "c");
    ASSERT_TRUE(t.wait_for("Install Colors")) << t.text();
    key(t, "Down");  // the main background colour
    t.send_text("1");
    key(t, "Enter");
    key(t, "Escape");
    ASSERT_TRUE(t.wait_for("Save Configuration File")) << t.text();
    key(t, "Escape");  // not saved: the change waits
    ASSERT_TRUE(t.wait_for("Change the default colors throughout Quillon.")) << t.text();
    EXPECT_EQ(background_colour(t), ANSI_BLACK) << t.escaped();
    EXPECT_FALSE(std::filesystem::exists(dir + "/QLWN.CNF"));

    key(t, "r");  // Retain, in the Install drop-down that is still open
    ASSERT_TRUE(t.wait_for("Save Configuration File")) << t.text();
    key(t, "Enter");  // the offered name, QLWN.CNF in the working directory
    EXPECT_TRUE(t.wait_until([&] { return background_colour(t) == ANSI_BLUE; })) << t.escaped();
    EXPECT_TRUE(t.wait_for("Quillon v2.5"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/QLWN.CNF"));
    quit(t);
  }
  {
    TmuxSession t(test::shell_quote(test::qlwn_binary()), dir);
    ASSERT_TRUE(t.started());
    ASSERT_TRUE(t.wait_for("Help for highlighted menu item")) << t.text();
    EXPECT_TRUE(t.wait_until([&] { return background_colour(t) == ANSI_BLUE; })) << t.escaped();
    quit(t);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qlwn
