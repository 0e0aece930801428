/*
 * Drives the main menu of a headless program with scripted keys and checks screen text, help
 * context and bell count. Some tests run the whole program: run() gives true when the program
 * ended and false when the keys ran out while it still waited. The DispatchTest cases skip the
 * normal start and call main_menu_dispatch with a number, so SetUp must first supply the
 * configuration and both menu tables.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/editor_menu_items.h"
#include "screen/menus/menu_table.h"
#include "settings/configuration_defaults.h"
#include "shell/main_menu.h"
#include "shell/main_menu_items.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

// Bars are numbered from 1 but sub_counts from 0: bar 2 reads sub_counts[1].
int sub_count(test::HeadlessProgram& h, int bar) { return h.p().menus.main_menu.sub_counts[bar - 1]; }

TEST(MainMenu, StartsOnManualAndQuitsWithEscEnter) {
  test::HeadlessProgram h;
  h.keys("Right Left");
  EXPECT_FALSE(h.run());
  EXPECT_EQ(h.row(0, 32, 16), "\x10 Quillon v2.5 \x11");
  EXPECT_EQ(h.row(23, 2, 15), "On-Line manual.");

  test::HeadlessProgram quit;
  quit.keys("Esc Enter");
  EXPECT_TRUE(quit.run());
  EXPECT_EQ(quit.platform.bell_count(), 0);
}

TEST(MainMenu, ReopensOnTheLastCommand) {
  test::HeadlessProgram h;
  h.keys("Down Enter Esc");  // Manual / Qk Start, then Esc closes the manual
  EXPECT_FALSE(h.run());
  EXPECT_EQ(h.platform.bell_count(), 0);
  EXPECT_EQ(h.row(3, 5, 8), "Qk Start");
  EXPECT_EQ(h.attr(3, 5), colour_attr(h.p(), COLOR_SECOND_BG, COLOR_MAIN_TEXT));
  EXPECT_EQ(h.screen().context.help_locations[0], 20);  // the menu's own help again
}

struct DispatchTest : ::testing::Test {
  test::HeadlessProgram h;
  void SetUp() override {
    set_default_configuration(h.p());
    build_main_menu(h.p().menus.main_menu);
    build_editor_menu(h.p().menus.editor_menu);
  }
  // The keys are queued before the call. With none, the action stops at its first wait for a key,
  // and the tests look at the state it has reached there.
  void dispatch(int code, const std::string& keys = "") {
    h.keys(keys);
    h.run_until_keys_end([&] { main_menu_dispatch(h.p(), code); });
  }
};

TEST_F(DispatchTest, CodesWithoutAnActionBeep) {
  for (int code : {0, 100, 112, 203, 999}) {
    // All codes share the fixture's program and its bell count keeps growing, so each pass
    // compares with a count taken just before.
    int before = h.platform.bell_count();
    dispatch(code);
    EXPECT_EQ(h.platform.bell_count() - before, 1) << code;
  }
  int before = h.platform.bell_count();
  dispatch(801);
  EXPECT_EQ(h.platform.bell_count(), before);
}

TEST_F(DispatchTest, ManualPagesOfTheManualItems) {
  dispatch(105);
  EXPECT_EQ(h.screen().context.help_count, 10);
  // With ten pages the last one is at index 9; checking the count and the last entry pins down the
  // end of the list.
  EXPECT_EQ(h.screen().context.help_locations[9], 20409);
  dispatch(109);
  EXPECT_EQ(h.screen().context.help_count, 6);
  EXPECT_EQ(h.screen().context.help_locations[5], 20805);
}

TEST_F(DispatchTest, CompanionWithoutMemoryShowsItsManualPage) {
  // One below the 80 KB that a companion program needs, so no child is started and the help page
  // appears in its place.
  h.platform.set_free_memory_kb(79);
  dispatch(110);
  EXPECT_EQ(h.platform.child_runs(), 0);
  EXPECT_EQ(h.screen().context.help_count, 1);
  EXPECT_EQ(h.screen().context.help_locations[0], 20900);
  dispatch(111);
  EXPECT_EQ(h.screen().context.help_locations[0], 20950);
}

TEST_F(DispatchTest, FlowsThatOpenAFormHideTheResumeItems) {
  for (int code : {201, 301, 302, 401, 402, 501, 502, 601, 602, 603, 701, 706}) {
    MenuTable& t = h.p().menus.main_menu;
    // The dispatch of the previous code hid these items, so they are shown again on each pass;
    // otherwise later codes would pass on leftover state.
    for (int bar : {MAIN_BAR_CREATE, MAIN_BAR_EDIT, MAIN_BAR_FILLOUT, MAIN_BAR_REVISE}) show_resume_item(t, bar);
    // Leave the file name dialog, or the merge's intro box.
    if (code == 701 || code == 706 || code == 603) h.keys("Esc");
    dispatch(code);
    EXPECT_EQ(sub_count(h, 2), 1) << code;
    EXPECT_EQ(sub_count(h, 3), 2) << code;
    EXPECT_EQ(sub_count(h, 5), 2) << code;
  }
}

TEST(MainMenu, EscInAFlowsQuestionReturnsToTheSameItem) {
  std::string dir = test::make_temp_dir("menu-esc");
  test::HeadlessProgram h;
  // Edit / SelectForm, then Esc in the directory question.
  h.keys("\"e\" Enter Esc");
  EXPECT_FALSE(h.run({"/c=" + dir + "/NONE.CNF"}));
  EXPECT_EQ(h.platform.bell_count(), 0);
  EXPECT_FALSE(h.shows("FRM directory?"));
  EXPECT_TRUE(h.shows("SelectForm"));
  EXPECT_TRUE(h.shows("Select a master form (FRM) to edit from a directory using a color bar."));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qlwn
