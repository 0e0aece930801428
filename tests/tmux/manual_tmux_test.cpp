// A new user on a real terminal (tmux, 80x25) presses F1 on the main menu,
// reads the manual's pages about it, turns a page and goes back with Esc to
// the same menu item.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

const char* const TYPENAME_HELP = "Type the master form's name to complete (FRM --> FOF).  No directory needed.";

// The first line of a manual page, found through the index as the program
// finds it (entries of a 16-bit location and a 32-bit offset, little-endian).
std::string page_heading(const std::string& dir, int location) {
  std::string index = test::file_bytes(dir + "/QLWN_HM.INX");
  std::string text = test::file_bytes(dir + "/QLWN_HM.TXT");
  auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(index[i])); };
  for (size_t e = 0; e + 6 <= index.size(); e += 6) {
    if (static_cast<int>(byte(e) | byte(e + 1) << 8) != location) continue;
    size_t offset = byte(e + 2) | byte(e + 3) << 8 | byte(e + 4) << 16 | byte(e + 5) << 24;
    if (offset >= text.size()) return {};
    std::string line = text.substr(offset, text.find('\n', offset) - offset);
    size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : line.substr(first);
  }
  return {};
}

TEST(ManualOnTerminal, F1OnTheMainMenuPageAndBackToTheSameItem) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-manual");
  // The manual the build made, in the directory the program starts in (the
  // current directory is where it looks when no help directory is set).
  std::string build = test::qlwn_binary().substr(0, test::qlwn_binary().rfind('/'));
  for (const char* name : {"QLWN_HM.TXT", "QLWN_HM.INX"})
    ASSERT_TRUE(std::filesystem::copy_file(build + "/" + name, dir.file(name))) << name;

  const std::string first_heading = page_heading(dir.path, 20);
  const std::string second_heading = page_heading(dir.path, 21);
  ASSERT_FALSE(first_heading.empty());
  ASSERT_FALSE(second_heading.empty());

  TmuxSession t(test::qlwn_command(), dir.path);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();

  // Fillout's drop-down, on its second item.
  t.send_keys("f");
  ASSERT_TRUE(t.wait_for("Select the master form to complete")) << t.text();
  t.send_keys("Down");
  ASSERT_TRUE(t.wait_for(TYPENAME_HELP)) << t.text();
  const int highlight = test::background_of(t, "TypeName");
  const int plain = test::background_of(t, "SelectForm");
  ASSERT_NE(highlight, plain);

  // F1: the manual's first page about the menus, in the full-screen window.
  t.send_keys("F1");
  ASSERT_TRUE(t.wait_for("Location 20 page 1 of 2.  Press any key.")) << t.text();
  std::vector<std::string> page = t.lines();
  ASSERT_EQ(page.size(), 25u);
  EXPECT_NE(page[0].find("Help/Manual -- Use Home, End, PgUp, and PgDn to move around"), std::string::npos);
  EXPECT_NE(t.text().find(first_heading), std::string::npos) << t.text();
  EXPECT_EQ(t.text().find("Help for highlighted menu item"), std::string::npos);  // the menu is covered

  // PgDn turns to the second page, PgUp back, PgDn again.
  t.send_keys("PageDown");
  ASSERT_TRUE(t.wait_for("Location 21 page 2 of 2.  Press any key.")) << t.text();
  EXPECT_NE(t.text().find(second_heading), std::string::npos) << t.text();
  EXPECT_EQ(t.text().find(first_heading), std::string::npos) << t.text();
  t.send_keys("PageUp");
  ASSERT_TRUE(t.wait_for("Location 20 page 1 of 2.")) << t.text();
  t.send_keys("PageDown");
  ASSERT_TRUE(t.wait_for("Location 21 page 2 of 2.")) << t.text();

  // Esc: the menu as it was, Fillout / TypeName highlighted.
  ASSERT_TRUE(test::press_alone(t, "Escape", TYPENAME_HELP)) << t.text();
  EXPECT_EQ(t.text().find("Help/Manual"), std::string::npos) << t.text();
  EXPECT_EQ(test::background_of(t, "TypeName"), highlight);
  EXPECT_EQ(test::background_of(t, "SelectForm"), plain);

  // The menu goes on from there: Up moves to SelectForm.
  t.send_keys("Up");
  ASSERT_TRUE(t.wait_for("Select the master form to complete/fill out")) << t.text();
  ASSERT_TRUE(test::press_alone(t, "Escape", "Fill out/complete an existing master form"));
  ASSERT_TRUE(test::quit_from_main_menu(t)) << t.text();
}

}  // namespace
}  // namespace qlwn
