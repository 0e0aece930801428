// Block and line commands through the editor's keys, the Ctrl+K block menu
// and the confirmations at their message levels.
#include <gtest/gtest.h>

#include "editor/commands/command_table.h"
#include "editor_fixture.h"
#include "platform/key_codes.h"
#include "support/editor_scenario.h"

namespace qlwn {
namespace {

using test::EditorCase;
using test::EditorScenario;
using test::run_editor_case;

// Braces stand at the block's corners and @ at the cursor. The marks travel with a copy, so the
// second Alt+C of the first case takes the first copy as its source. In the clipped case
// Ctrl+Right puts the cursor in column 39, where just one column fits: a and c land, b and d are
// dropped, and the marks shrink to that column.
TEST(BlockCommands, CopyAndMoveChain) {
  // clang-format off
  const EditorCase cases[] = {
      {"copy, then copy the copy", {"{ab", "cd}", "@"}, "Alt+C Down Down Alt+C", {"ab", "cd", "ab", "cd", "{@ab",
                                                                                   "cd}"}},
      {"move down over itself", {"{ab", "@cd}"}, "Alt+M", {"", "{@ab", "cd}"}},
      {"copy to the right edge is clipped", {"{ab", "cd}"}, "Ctrl+Right Alt+C",
       {"ab" + std::string(37, ' ') + "{@a", "cd" + std::string(37, ' ') + "c}"}},
      {"no block: copy, move and delete beep", {"@ab"}, "Alt+C Alt+M Alt+D", {"ab"}, {}, {}, 3},
      {"a hidden block is no block", {"{ab}", "@"}, "Alt+H Alt+C", {"ab"}, {}, {}, 1},
      {"delete", {"{ab", "cd}", "ef"}, "Alt+D", {"", "", "ef"}},
  };
  // clang-format on
  for (const EditorCase& c : cases) EXPECT_TRUE(run_editor_case(EditorScenario{}, c));
}

// The p flag shields a cell both as source and as target. Copying ab onto the label X: changes no
// character, yet the marks still move there. Moving a# blanks only the a; the protected # stays
// behind and arrives as a blank.
TEST(BlockCommands, CompletedFormKeepsProtectedCells) {
  EditorScenario completed;
  completed.type = FORM_COMPLETED;
  const EditorCase cases[] = {
      {"copy into a protected label", {"{ab}", "@X:"}, "Alt+C", {"ab", "{X:}"}, {"..", "pp"}, {"..", "pp"}},
      {"move leaves protected source cells", {"{a#}", "@"}, "Alt+M", {" #", "{a }"}, {".p"}, {".p", ""}},
      {"delete blanks only unprotected cells", {"{a#b}"}, "Alt+D", {" #"}, {".p."}, {".p"}},
  };
  for (const EditorCase& c : cases) EXPECT_TRUE(run_editor_case(completed, c));
}

// Deleting a block asks from level 1 on, copying one not before level 2. The picture shows whether
// a box opened: had a silent case asked, the keys would have run out with the command still
// waiting and the text unchanged.
TEST(BlockCommands, ConfirmationsAskFromTheirLevel) {
  const test::Picture block = {"{ab", "cd}", "@"};
  struct Level {
    int level;
    EditorCase c;
  };
  const Level cases[] = {
      {0, {"delete at level 0 does not ask", block, "Alt+D", {"", "", ""}}},
      {1, {"delete at level 1: N keeps", block, "Alt+D N", {"{ab", "cd}"}}},
      {1, {"delete at level 1: Y blanks", block, "Alt+D Y", {"", ""}}},
      {1, {"copy at level 1 does not ask", block, "Alt+C", {"ab", "cd", "{ab", "cd}"}}},
      {2, {"copy at level 2: N keeps", block, "Alt+C N", {"{ab", "cd}"}}},
      {2, {"move at level 2: Y moves", block, "Alt+M Y", {"", "", "{ab", "cd}"}}},
      {2, {"insert line: N keeps", {"@ab", "cd"}, "Ctrl+J N", {"ab", "cd"}}},
      {2, {"insert line: Y inserts", {"@ab", "cd"}, "Ctrl+J Y", {"", "ab", "cd"}}},
      {4, {"delete line: Y deletes", {"@ab", "cd"}, "Ctrl+Y Y", {"cd"}}},
      {1, {"delete line at level 1 does not ask", {"@ab", "cd"}, "Ctrl+Y", {"cd"}}},
  };
  for (const Level& l : cases) {
    EditorScenario s;
    s.message_level = l.level;
    EXPECT_TRUE(run_editor_case(s, l.c));
  }
}

using BlockBoxes = test::EditorFixture;

// The key strings hold no answer, so the keys run out while the box waits for Y or N and its text
// is still on the screen.
TEST_F(BlockBoxes, EachConfirmationShowsItsBox) {
  struct Box {
    const char* keys;
    const char* title;
    const char* line;
    const char* question;
  };
  const Box boxes[] = {
      {"Alt+D", "Delete Marked Block", "if you accidentaly delete the wrong section of your form.",
       "Delete block anyways (Y/N)?"},
      {"Alt+M", "Move Marked Block", "This command will move all the \"unprotected\" text in the",
       "Move the block anyways (Y/N)?"},
      {"Alt+C", "Copy Marked Block", "that is unprotected at the current cursor location will",
       "Copy the block anyways (Y/N)?"},
      {"Ctrl+J", "Insert Line", "by one.  All of the text above protected characters will",
       "Insert line anyways (Y/N)?"},
      {"Ctrl+Y", "Delete Line", "one.  All of the text below protected characters will be",
       "Delete line anyways (Y/N)?"},
  };
  make_form(20, 80);
  p.config.message_level = 4;
  for (const Box& b : boxes) {
    // Without a marked block Alt+D, Alt+M and Alt+C would beep instead of asking.
    p.form.view.block_marked = true;
    edit(b.keys);
    EXPECT_TRUE(h.shows(b.title)) << h.dump();
    EXPECT_TRUE(h.shows(b.line)) << h.dump();
    EXPECT_TRUE(h.shows(b.question)) << h.dump();
  }
}

// After Ctrl+K a letter is taken in lower case, in upper case or with Ctrl held, so Ctrl+C copies
// here although it is no command by itself.
TEST(BlockCommands, CtrlKMenuLetters) {
  const test::Picture block = {"{ab", "cd}", "@"};
  const EditorCase cases[] = {
      {"c copies", block, "Ctrl+K c", {"ab", "cd", "{@ab", "cd}"}},
      {"Ctrl+C copies", block, "Ctrl+K Ctrl+C", {"ab", "cd", "{@ab", "cd}"}},
      {"V moves", block, "Ctrl+K V", {"", "", "{@ab", "cd}"}},
      {"y deletes", block, "Ctrl+K y", {"", "", "@"}},
      {"h unmarks", block, "Ctrl+K h", {"ab", "cd", "@"}},
      {"u unmarks", block, "Ctrl+K u", {"ab", "cd", "@"}},
      {"b and k mark", {"@ab", "cd"}, "Ctrl+K b Down Right Ctrl+K k", {"{ab", "c@d}"}},
      {"Escape does nothing", block, "Ctrl+K Esc", {"{ab", "cd}", "@"}, {}, {}, 0},
      {"another letter beeps", block, "Ctrl+K q", {"{ab", "cd}", "@"}, {}, {}, 1},
  };
  for (const EditorCase& c : cases) EXPECT_TRUE(run_editor_case(EditorScenario{}, c));
}

TEST_F(BlockBoxes, CtrlKShowsTheMenuAndWriteAndReadBeepUntilTheyExist) {
  make_form(20, 80);
  edit("Ctrl+K");
  EXPECT_TRUE(h.shows("Ctrl+K Block Menu")) << h.dump();
  EXPECT_TRUE(h.shows("   H/U Unmark block")) << h.dump();
  EXPECT_TRUE(h.shows(" Your selection?")) << h.dump();
  for (char letter : {'w', 'r'}) {
    // A letter whose Ctrl key has a row in the command table is skipped, since the beep is
    // expected only while the command is absent.
    if (command_for_key(keys::ctrl(letter))) continue;
    int before = bells();
    edit(std::string("Ctrl+K ") + letter);
    EXPECT_EQ(bells() - before, 1);
    EXPECT_TRUE(p.screen.live_windows.empty());
  }
}

// Text shifts column by column and only between unprotected cells; a cell that would take its text
// from a protected one turns blank. On insert, column 0 goes from a b h i to blank a b h and the i
// is dropped. In column 1 the P stays, so c is lost and the cell below P turns blank, while d
// still moves down to the last line. Delete shifts the other way and blanks the last line.
TEST(BlockCommands, InsertAndDeleteLineInACompletedForm) {
  EditorScenario completed;
  completed.type = FORM_COMPLETED;
  completed.lines = 4;
  const test::Picture text = {"acQ", "bPR", "hdf", "ieg"};
  const test::Picture flags = {"..p", ".pp", "...", "..."};
  const EditorCase cases[] = {
      {"insert on line 1", text, "Ctrl+Home Ctrl+J", {"  Q", "aPR", "b", "hdf"}, flags, {"..p", ".pp", "", ""}},
      {"delete on line 1", text, "Ctrl+Home Ctrl+Y", {"b Q", "hPR", "ieg", ""}, flags, {"..p", ".pp", "", ""}},
  };
  for (const EditorCase& c : cases) EXPECT_TRUE(run_editor_case(completed, c));
}

using BlockColour = test::EditorFixture;

TEST_F(BlockColour, TheBlockIsShownOnTheBlockBackground) {
  make_form(20, 80);
  put(0, 0, "abcdef");
  put(1, 0, "ghijkl");
  edit("Alt+S Down Right Right Alt+E");
  // Both colours are read while the block is marked. Column 0 lies inside it and column 5 outside,
  // and neither cell has flags, so the block alone makes the difference.
  uint8_t block = cell_colour(p.form, p.config.colors, 0, 0);
  uint8_t plain = cell_colour(p.form, p.config.colors, 0, 5);
  EXPECT_NE(block, plain);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(h.attr(1, c), block) << c;
    EXPECT_EQ(h.attr(2, c), block) << c;
  }
  EXPECT_EQ(h.attr(1, 3), plain);
  // Marking a smaller block gives its cells back the plain colour.
  edit("Left Alt+E");
  // The end mark went from column 2 to column 1, so column 2 leaves the block on both lines.
  EXPECT_EQ(h.attr(2, 2), plain);
  EXPECT_EQ(h.attr(1, 2), plain);
  EXPECT_EQ(h.attr(2, 1), block);
  edit("Alt+H");
  EXPECT_EQ(h.attr(1, 0), plain);
  EXPECT_EQ(h.attr(2, 1), plain);
}

}  // namespace
}  // namespace qlwn
