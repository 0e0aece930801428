/*
 * Drives the pull-down menu with scripted keys on a headless screen and checks the returned code,
 * the beeps, the help line and the drawn cells. A code is the bar position times 100 plus the
 * drop-down item, both counted from 1, so 302 is the second item under the third label, while a
 * start code of 300 means that label with its drop-down closed. Tests either end the script with a
 * choice and check the code, or let the keys run out, which leaves the menu on screen to be
 * inspected. The last test checks the two built-in tables without a screen.
 */
#include <gtest/gtest.h>

#include <set>

#include "editor/editor_menu_items.h"
#include "platform/key_codes.h"
#include "screen/menus/menu_run.h"
#include "screen/menus/menu_table.h"
#include "settings/configuration_defaults.h"
#include "shell/main_menu_items.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

struct MenuTest : ::testing::Test {
  test::HeadlessProgram h;
  void SetUp() override {
    // A new program each time, so a menu left up by a test starts from the
    // background again.
    h.program = std::make_unique<Program>(h.platform);
    set_default_configuration(h.p());
    build_main_menu(h.p().menus.main_menu);
    build_editor_menu(h.p().menus.editor_menu);
  }
  // Runs a menu with the keys; returns the code, or -1 when the keys ran out
  // with the menu still up (its screen is left as it was then).
  int run(int start, const std::string& keys, bool editor = false) {
    h.keys(keys);
    // Keeps its -1 when the keys run out first, because the assignment in the lambda happens after
    // menu_run returns.
    int code = -1;
    h.run_until_keys_end(
        [&] { code = menu_run(h.p(), start, editor ? h.p().menus.editor_menu : h.p().menus.main_menu); });
    return code;
  }
  int high() { return colour_attr(h.p(), COLOR_SECOND_BG, COLOR_MAIN_TEXT); }
  int text() { return colour_attr(h.p(), COLOR_ALT_BG, COLOR_MAIN_TEXT); }
  // The highlighted bar item (from 1), 0 if none.
  int bar_highlight() {
    // Labels start in column 5 and repeat every 9 columns, so the third one is probed at 5 + 9 * 2
    // = 23. Should several cells carry the highlight, the last one is reported.
    int found = 0;
    for (int i = 0; i < 8; ++i)
      if (h.attr(1, 5 + 9 * i) == high()) found = i + 1;
    return found;
  }
  std::string help_line() { return h.row(23, 1, 78); }
  // Builds the 78 columns that help_line() reads: a blank, the text, then blanks up to the edge.
  // The text may have at most 77 characters, since 77 - s.size() is unsigned and would wrap round
  // to a huge count.
  static std::string padded(const std::string& s) { return " " + s + std::string(77 - s.size(), ' '); }
};

TEST_F(MenuTest, BarAndHelpWindowsAtStart) {
  // With no keys at all the menu is drawn and stops at its first key wait, so the cells below show
  // its opening state.
  EXPECT_EQ(run(100, ""), -1);
  EXPECT_EQ(h.ch(0, 0), 0xC9);
  EXPECT_EQ(h.ch(2, 79), 0xBC);
  EXPECT_EQ(h.row(0, 32, 16), "\x10 Quillon v2.5 \x11");
  EXPECT_EQ(h.row(1, 1, 78), "    Manual   Create   Edit     Fillout  Revise   Print    Install  Quit       ");
  EXPECT_EQ(bar_highlight(), 1);
  EXPECT_EQ(h.attr(1, 13), text());  // the blank after the highlighted label
  EXPECT_EQ(h.ch(3, 3), ' ');        // no drop-down
  EXPECT_EQ(h.row(22, 23, 34), "\x10 Help for highlighted menu item \x11");
  EXPECT_EQ(help_line(), padded("On-Line manual.  Use F1 in specific areas for more information."));
  EXPECT_EQ(h.attr(0, 0), colour_attr(h.p(), COLOR_ALT_BG, COLOR_BORDER_TEXT));
  EXPECT_EQ(h.screen().context.help_locations[0], 20);
  EXPECT_EQ(h.screen().context.help_locations[1], 21);
}

TEST_F(MenuTest, StartCodeOpensTheDropDownOnItsItem) {
  run(302, "");
  EXPECT_EQ(bar_highlight(), 3);
  // The Edit drop-down: columns 21 to 34, rows 2 to 5 (two items).
  EXPECT_EQ(h.ch(2, 21), 0xCB);
  // Row 2 is also the bottom edge of the bar's window, so the drop-down's top edge is drawn over
  // it and the items begin in row 3.
  EXPECT_EQ(h.ch(2, 34), 0xCB);
  EXPECT_EQ(h.ch(5, 21), 0xC8);
  EXPECT_EQ(h.row(3, 22, 11), " SelectForm");
  EXPECT_EQ(h.row(4, 22, 11), " TypeName  ");
  // Item 2 of the start code 302 lies in row 4, the second row inside the frame; row 3 must keep
  // the normal colour.
  EXPECT_EQ(h.attr(4, 23), high());
  EXPECT_EQ(h.attr(3, 23), text());
  EXPECT_EQ(help_line(), padded("Type master form's (FRM) name.  No need for a directory, you know it's name."));

  run(0, "", true);  // editor menu
  EXPECT_EQ(h.screen().context.help_locations[1], 22);
}

TEST_F(MenuTest, EscOnTheBarIsTheEscapeLetter) {
  EXPECT_EQ(run(100, "Esc"), -1);
  EXPECT_EQ(bar_highlight(), 8);
  EXPECT_EQ(h.ch(3, 66), 0xBA);  // Quit drop-down at columns 66 to 77
  EXPECT_EQ(h.ch(3, 77), 0xBA);
  EXPECT_EQ(h.row(3, 68, 8), "Exit-DOS");
  // The run above left the Quit drop-down on screen, and a new program clears it away before the
  // closed state is checked.
  SetUp();
  EXPECT_EQ(run(100, "Esc Esc"), -1);
  EXPECT_EQ(bar_highlight(), 8);
  EXPECT_EQ(h.ch(3, 68), ' ');  // closed
  // The first Esc opens the Quit drop-down, the second closes it, the third opens it again, and
  // Enter then takes its first item.
  EXPECT_EQ(run(100, "Esc Esc Esc Enter"), 801);
  EXPECT_EQ(run(100, "Esc Esc", true), -1);
  EXPECT_EQ(bar_highlight(), 8);  // Exit in the editor menu
}

TEST_F(MenuTest, KeysGiveCodes) {
  // One scripted run: the start code, the keys, the code expected back and the number of beeps on
  // the way. The editor flag comes last with a default, so rows for the main menu can leave it
  // out.
  struct Case {
    const char* what;
    int start;
    const char* keys;
    int code;
    int beeps;
    bool editor = false;
  };
  // Each script has to end in a choice, as a menu still waiting would give -1. For the pad keys
  // from 701, Up wraps to 706, Up again gives 705 and Down returns to 706. Start codes out of
  // range are pulled back: 1200 lands on bar item 8, and 199 on the eleventh item of the first
  // drop-down.
  const Case cases[] = {
      {"a letter in a drop-down chooses at once", 301, "\"T\"", 302, 0},
      {"lower-case letters work", 100, "\"e\" \"t\"", 302, 0},
      {"a bar letter opens its drop-down on the first item", 100, "\"P\" Enter", 601, 0},
      {"T on the main bar is invalid", 100, "\"T\" \"Q\" Enter", 801, 1},
      {"T on the editor bar opens TextFunc", 100, "\"T\" Enter", 401, 0, true},
      {"a letter that no drop-down item has beeps", 301, "\"Z\" Enter", 301, 1},
      {"Left on the first bar item wraps to the last", 100, "Left Enter Enter", 801, 0},
      {"Right on the last bar item wraps to the first", 800, "Right Enter Enter", 101, 0},
      {"Up on the first drop-down item wraps to the last", 601, "Up Enter", 604, 0},
      {"Down on the last drop-down item wraps to the first", 604, "Down Enter", 601, 0},
      {"Up on the bar is invalid", 600, "Up Enter Enter", 601, 1},
      {"Down on the bar opens the drop-down", 700, "Down Down Enter", 702, 0},
      {"Left in a drop-down opens the next one to the left", 602, "Left Enter", 501, 0},
      {"Space on the bar is Right", 100, "Space Space Enter Enter", 301, 0},
      {"Space in a drop-down is Down", 701, "Space Space Enter", 703, 0},
      {"Esc in a drop-down closes it, the bar item stays", 603, "Esc Enter Enter", 601, 0},
      {"Home closes and goes to the first bar item", 603, "Home Enter Enter", 101, 0},
      {"pad 8 is Up, pad 2 is Down", 701, "\"8\" \"8\" \"2\" Enter", 706, 0},
      {"pad 6 is Right, pad 4 is Left", 100, "\"6\" \"6\" \"4\" Enter Enter", 201, 0},
      {"function keys are invalid", 100, "F9 Enter Enter", 101, 1},
      {"the first of two items with the same letter", 101, "\"Q\"", 101, 0},
      {"a start code past the bar stays on it", 1200, "Enter Enter", 801, 0},
      {"a start item past the drop-down stays in it", 199, "Enter", 111, 0},
  };
  for (const Case& c : cases) {
    // The bell count keeps growing over the cases, which share one program, so each case is judged
    // by the difference.
    int before = h.platform.bell_count();
    EXPECT_EQ(run(c.start, c.keys, c.editor), c.code) << c.what;
    EXPECT_EQ(h.platform.bell_count() - before, c.beeps) << c.what;
  }
}

TEST_F(MenuTest, HelpWindowFollowsTheHighlightWithOneLine) {
  run(100, "Right");
  EXPECT_EQ(help_line(), padded("Create a new master form (FRM)."));
  // Enter opens the drop-down, and the help line changes from the bar item's text to that of the
  // first item in it.
  run(100, "Right Enter");
  EXPECT_EQ(help_line(), padded("Type the name of a new master form (FRM) to create.  Use a new unique name."));
  run(100, "Esc Down");
  EXPECT_EQ(help_line(), padded("Run Tabulon dB, our full featured database manager (works with Quillon)."));
  EXPECT_EQ(h.ch(22, 0), 0xC9);
  EXPECT_EQ(h.ch(24, 0), 0xC8);
}

TEST_F(MenuTest, ChoosingRestoresTheScreen) {
  auto before = h.screen().image.cells;
  // Esc opens the Quit drop-down first, so the bar, the help window and a drop-down all have to be
  // taken off again.
  EXPECT_EQ(run(100, "Esc Enter"), 801);
  EXPECT_EQ(h.screen().image.cells, before);
}

TEST_F(MenuTest, EscEndsAMenuWhoseEscapeLetterIsEsc) {
  // A copy, so the changed escape letter does not reach the program's own main menu. run() picks
  // between the program's two tables, which is why menu_run is called directly here.
  MenuTable t = h.p().menus.main_menu;
  t.escape_letter = keys::ESC;
  h.keys("Esc");
  int code = -1;
  h.run_until_keys_end([&] { code = menu_run(h.p(), 100, t); });
  EXPECT_EQ(code, 0);
}

TEST_F(MenuTest, ResumeItemsAppearWhenTheirCountIsRaised) {
  // A reference, because run() reads the program's table and has to see the raised counts.
  MenuTable& t = h.p().menus.main_menu;
  EXPECT_EQ(run(201, "Up Enter"), 201);  // one item: Up wraps onto itself
  show_resume_item(t, MAIN_BAR_CREATE);
  EXPECT_EQ(run(201, "Up Enter"), 202);
  for (int bar : {MAIN_BAR_EDIT, MAIN_BAR_FILLOUT, MAIN_BAR_REVISE}) {
    // Up from the first item wraps to the last, so the code reveals how many items are offered:
    // for Edit, 301 gives 302 before the resume item is shown and 303 after.
    EXPECT_EQ(run(bar * 100 + 1, "Up Enter"), bar * 100 + 2);
    show_resume_item(t, bar);
    EXPECT_EQ(run(bar * 100 + 1, "Up Enter"), bar * 100 + 3);
  }
  // Building the table again puts the counts back, so the resume items disappear.
  build_main_menu(t);
  EXPECT_EQ(run(201, "Up Enter"), 201);
  EXPECT_EQ(run(301, "Up Enter"), 302);
}

// Every label is as wide as its slot and, within a bar or drop-down, starts
// with a letter no other label there starts with (the main menu's manual
// drop-down has two "Q" items; the first is the one a letter picks).
TEST(MenuTables, LabelsFitTheirSlotsAndLettersAreDistinct) {
  for (bool editor : {false, true}) {
    MenuTable t;
    if (editor) {
      build_editor_menu(t);
    } else {
      build_main_menu(t);
    }
    std::set<char> bar_letters;
    for (int i = 0; i < t.top_count; ++i) {
      EXPECT_EQ(t.bar_labels[i].size(), static_cast<size_t>(t.slot_width)) << t.bar_labels[i];
      EXPECT_TRUE(bar_letters.insert(t.bar_labels[i][0]).second) << t.bar_labels[i];
      EXPECT_FALSE(t.bar_help[i].empty());
      std::set<char> letters;
      // Goes on to the first empty label instead of stopping at sub_counts, so labelled items that
      // are not offered yet are checked too. The bound is tested first, which keeps the index
      // inside the table when all the slots are filled.
      for (int r = 0; r < MENU_MAX_SUB && !t.sub_labels[i][r].empty(); ++r) {
        EXPECT_EQ(t.sub_labels[i][r].size(), static_cast<size_t>(t.drop_widths[i])) << t.sub_labels[i][r];
        EXPECT_LE(t.sub_help[i][r].size(), 77u) << t.sub_help[i][r];
        // The insertion is made for the exempt label as well, so a later label with the same
        // letter would still be caught.
        bool fresh = letters.insert(t.sub_labels[i][r][0]).second;
        if (!(editor == false && i == 0 && r == 1)) {
          EXPECT_TRUE(fresh) << t.sub_labels[i][r];
        }
      }
    }
  }
}

}  // namespace
}  // namespace qlwn
