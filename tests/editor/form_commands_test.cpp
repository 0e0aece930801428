// The form-wide editor commands through their keys and menu items: the
// additional command menu, form information, message level, resize against
// the block, clear form and field markers.
#include <gtest/gtest.h>

#include "editor/editor_menu_items.h"
#include "editor/key_dispatch.h"
#include "editor_fixture.h"
#include "platform/key_codes.h"
#include "support/editor_scenario.h"

namespace qlwn {
namespace {

using test::EditorCase;
using test::EditorScenario;
using test::run_editor_case;

// A case lists the rows before, the keys, the rows after, the flag masks before and after, and the
// number of beeps. Escape and N leave a question silently, while an unexpected key beeps once; all
// three keep the form as it was.
TEST(FormCommands, ClearFormAndFieldMarkers) {
  EditorScenario completed;
  completed.type = FORM_COMPLETED;
  completed.lines = 3;
  completed.columns = 8;
  // clang-format off
  const EditorCase completed_cases[] = {
      {"F9 Y blanks only unprotected cells", {"{Name:Ann", "Date:1.2}"}, "F9 Y", {"Name:", "Date:"},
       {"ppppp.bu", "ppppp"}, {"ppppp", "ppppp"}},
      {"F9 N keeps", {"Name:Ann"}, "F9 N", {"Name:Ann"}, {"ppppp"}},
      {"F9 Escape keeps", {"Name:Ann"}, "F9 Esc", {"Name:Ann"}, {"ppppp"}, {}, 0},
      {"F9 and another key beeps and keeps", {"Name:Ann"}, "F9 x", {"Name:Ann"}, {"ppppp"}, {}, 1},
      {"F3 fills unprotected blanks inside the form", {"Name:", "", "", "beyond"}, "F3 Y",
       {"Name:~~~", "~~~~~~~~", "~~~~~~~~", "beyond"}, {"ppppp"}},
      {"F4 removes unprotected markers", {"~~~:~~~~", "~"}, "F4 Y", {"~~~:", ""}, {"ppp"}},
      {"F3 N keeps", {"Name:"}, "F3 N", {"Name:"}, {"ppppp"}},
  };
  // clang-format on
  for (const EditorCase& c : completed_cases) EXPECT_TRUE(run_editor_case(completed, c));
}

using FormCommandScreens = test::EditorFixture;

TEST_F(FormCommandScreens, ClearFormReachesCellsBeyondTheFormsSize) {
  make_form(3, 8, FORM_COMPLETED);
  put(100, 200, "far");
  put(131, 247, "P", CellFlags::Protected);
  edit("F9");
  EXPECT_TRUE(h.shows("Clearing Form")) << h.dump();
  EXPECT_TRUE(h.shows(" OK to clear all unprotected areas in the form (Y/N)? ")) << h.dump();
  // The command starts again from its key, since the run above ended with the question unanswered.
  // A small y is accepted like Y.
  edit("F9 y");
  EXPECT_EQ(text(100, 200, 3), "   ");
  EXPECT_EQ(text(131, 247, 1), "P");
}

TEST_F(FormCommandScreens, MessageLevelTakesADigitFromZeroToFour) {
  make_form(20, 80);
  p.config.message_level = 4;
  edit("Ctrl+V");
  EXPECT_TRUE(h.shows("Alter Default Message Level")) << h.dump();
  EXPECT_TRUE(h.shows(" Current default is: 4")) << h.dump();
  EXPECT_TRUE(h.shows(" Which message level (0-4)? ")) << h.dump();
  edit("Ctrl+V 2");
  EXPECT_EQ(p.config.message_level, 2);
  // The bell count runs on over the whole test, so the checks compare differences. The 7 adds one
  // beep, and the later Escape adds none, which leaves the difference at 1.
  int before = bells();
  edit("Ctrl+V 7");
  EXPECT_EQ(p.config.message_level, 2);
  EXPECT_EQ(bells() - before, 1);
  edit("Ctrl+V Esc");
  EXPECT_EQ(p.config.message_level, 2);
  EXPECT_EQ(bells() - before, 1);
  // The menu item VerboseHlp is the same command.
  build_editor_menu(p.menus.editor_menu);
  // The digit is queued first because the command reads it while dispatch_menu_code is still
  // running.
  h.keys("0");
  h.run_until_keys_end([&] { dispatch_menu_code(p, 709); });
  EXPECT_EQ(p.config.message_level, 0);
}

TEST_F(FormCommandScreens, AdditionalCommandsToggleTheEnterMode) {
  make_form(20, 80);
  p.config.enter_mode = 'W';
  // E flips the mode between W and D, so the second run, with a small e, brings W back.
  edit("Alt+- E");
  EXPECT_EQ(p.config.enter_mode, 'D');
  edit("Alt+- e");
  EXPECT_EQ(p.config.enter_mode, 'W');
}

TEST_F(FormCommandScreens, FormInformationAfterACopy) {
  make_form(20, 80);
  p.config.message_level = 0;
  put(0, 0, "ab");
  p.form.settings.auto_date = {true, 3, 5, 2};
  // The first eight letters are D, two dots, 6, the line feed, two dots and V; x and y must not
  // show.
  p.form.settings.print_defaults.letters = {'D', '.', '.', '6', '\n', '.', '.', 'V', 'x', 'y'};  // no terminator
  p.form.settings.auto_number = {true, 2, 7, 5, "0001\n", 0};
  edit("Alt+S Right Alt+E Down Left Alt+C Alt+I");
  EXPECT_TRUE(h.shows("Form Information")) << h.dump();
  EXPECT_TRUE(h.shows(" Block defaults are:  Block is enabled.")) << h.dump();
  EXPECT_TRUE(h.shows("                      Block start:  line 2 column 1.")) << h.dump();
  EXPECT_TRUE(h.shows("                      Block end:  line 2 column 2.")) << h.dump();
  EXPECT_TRUE(h.shows(" Help/message level is set at 0.  Range is 0=limited to 4=all messages.")) << h.dump();
  EXPECT_TRUE(h.shows(" Auto date is set at line 3 column 5.  Format is 2.")) << h.dump();
  // No auto time or formula was set, so the window leaves those lines out.
  EXPECT_FALSE(h.shows("Auto time")) << h.dump();
  EXPECT_FALSE(h.shows("Math formula(s)")) << h.dump();
  // Bytes from the file stay on their line as glyphs and stop at eight.
  EXPECT_TRUE(h.shows(" Auto number is set at line 2 column 7 width of 5 and contains 0001\x0A.")) << h.dump();
  EXPECT_TRUE(h.shows("     Form print attributes:  D..6\x0A..V  (see print option menu for breakout)")) << h.dump();
  EXPECT_TRUE(h.shows(" Press any key to continue ...")) << h.dump();
  edit("Alt+I x");
  EXPECT_TRUE(p.screen.live_windows.empty());
  EXPECT_EQ(h.row(1, 0, 2), "ab");
}

// After F2 makes the form smaller, Alt+V shows no marks outside it.
TEST(FormCommands, ShowAfterResizeKeepsTheBlockInsideTheForm) {
  EditorScenario master;
  master.lines = 20;
  master.columns = 40;
  // clang-format off
  const EditorCase cases[] = {
      {"block partly outside: clipped", {"{ab", "", "", "", "", "", "", "", "", "", "cd}"},
       "F2 Ctrl+Home \"5\" Enter Ctrl+Home \"8\" Enter Alt+V", {"{ab", "", "", "", "  }", "", "", "", "", "", "cd"}},
      {"block wholly outside: beeps", {"", "", "", "", "", "", "", "", "", "", "{cd}"},
       "F2 Ctrl+Home \"5\" Enter Ctrl+Home \"8\" Enter Alt+V", {"", "", "", "", "", "", "", "", "", "", "cd"}, {},
       {}, 1},
  };
  // clang-format on
  for (const EditorCase& c : cases) EXPECT_TRUE(run_editor_case(master, c));
}

TEST(FormCommands, ResizeIsForMasterFormsOnly) {
  EditorScenario completed;
  completed.type = FORM_COMPLETED;
  EXPECT_TRUE(run_editor_case(completed, {"F2 beeps and keeps the block", {"{ab}"}, "F2", {"{ab}"}, {}, {}, 1}));
}

}  // namespace
}  // namespace qlwn
