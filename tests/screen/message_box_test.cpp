/*
 * Checks the message box in two ways: its computed rows and columns on their own, and whole boxes
 * run with scripted keys on a headless screen. The mode letter selects how a box ends, be it any
 * key, yes or no, one of a set of letters, an edited string, a single character or a short wait. A
 * script that ends the box shows its result and the restored screen, while an empty script leaves
 * a waiting box up so that its cells can be read. The fixture's buffer is what the editing modes
 * change, so tests set it before each run.
 */
#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/message_box.h"
#include "settings/configuration_defaults.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

struct MessageBoxTest : ::testing::Test {
  test::HeadlessProgram h;
  void SetUp() override { set_default_configuration(h.p()); }
  // Runs a box to its end (or to the end of the keys) and returns its result.
  int run(char mode, const MessageText& text, int row = MSG_CENTRED, int width = 0) {
    // Remains -1 if the keys run out while the box is still waiting, which sets that apart from
    // the 0 of a finished edit or wait.
    int result = -1;
    h.run_until_keys_end([&] { result = message_box(h.p(), mode, row, 1, width, buffer, HelpList{77, 78}, text); });
    return result;
  }
  std::string buffer;
};

// The fields are the title, the accepted letters, the number of lines as text, and the lines
// themselves. The blank lines count too, which makes seven here.
const MessageText SAVE_QUESTION = {"Save Form Option",
                                   "YNR",
                                   "7",
                                   "Do you want to save this form now?",
                                   "",
                                   "Y  Yes, save the form immediately!",
                                   "N  No, I don't want to save the form.",
                                   "R  Resume editing, don't do anything.",
                                   "",
                                   "What is your choice (Y/N/R)? "};

TEST(MessageBoxGeometryTest, RowsWidthAndColumns) {
  // Parentheses are needed: with braces this would be a string of two characters, not forty.
  std::string forty(40, 'x');
  // The expected geometry lists top, left, bottom and right, in that order.
  struct Case {
    const char* what;
    char mode;
    int row;
    int width;
    MessageText text;
    MessageBoxGeometry expected;
  };
  // clang-format off
  const Case cases[] = {
      // Three lines of at most 40: 5 rows with the two of "A", top 9, width 43.
      {"any key", 'A', 25, 0, {"T", "", "3", forty, "short", "x"}, {9, 17, 15, 60}},
      {"short text is at least 32 wide", 'A', 25, 0, {"T", "", "1", "hi"}, {10, 21, 14, 56}},
      {"Y adds 9 to the last line", 'Y', 25, 0, {"T", "", "1", forty}, {11, 13, 13, 65}},
      {"S adds the field width", 'S', 25, 20, {"T", "", "1", forty}, {11, 7, 13, 70}},
      {"C adds 3", 'C', 25, 0, {"T", "", "1", forty}, {11, 16, 13, 62}},
      {"choice: a last line as long as the widest gets one more",
       'O', 25, 0, {"T", "AB", "2", "abc", forty}, {10, 17, 13, 61}},
      {"choice: shorter last line adds nothing", 'O', 25, 0, {"T", "AB", "2", forty, "abc"}, {10, 17, 13, 60}},
      {"a given row is the top", 'A', 18, 0, {"T", "", "1", "x"}, {18, 21, 22, 56}},
      {"row 23 centres", 'Y', 23, 0, {"T", "", "1", "x"}, {11, 32, 13, 45}},
      {"negative row centres", 'Y', -1, 0, {"T", "", "1", "x"}, {11, 32, 13, 45}},
      {"the title counts", 'L', 25, 0, {std::string(50, 't'), "", "1", "x"}, {11, 10, 13, 67}},
      {"bottom stops at 24", 'L', 20, 0, {"T", "", "8", "1", "2", "3", "4", "5", "6", "7", "8"}, {20, 35, 24, 43}},
      {"width stops at 80", 'A', 25, 0, {"T", "", "1", std::string(90, 'w')}, {10, 0, 14, 79}},
      {"a count larger than the table uses the lines it has", 'A', 25, 0, {"T", "", "9", "x"}, {10, 21, 14, 56}},
      {"a count that is no number uses the lines it has", 'A', 25, 0, {"T", "", "?", "x", "y"}, {9, 21, 14, 56}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Widths can be traced by hand. In the Y case 40 + 9 + 3 = 52, the left column is (78 - 52) /
    // 2 = 13 and the right one 13 + 52 = 65. A title takes four more columns than its text, so 50
    // characters give 50 + 4 + 3 = 57. For centred rows the top is 11 minus half the inner rows,
    // rounded down: five rows give 11 - 2 = 9, and the bottom is 9 + 5 + 1 = 15.
    MessageBoxGeometry g = message_box_geometry(c.mode, c.row, c.width, c.text);
    EXPECT_EQ(g.top, c.expected.top) << c.what;
    EXPECT_EQ(g.left, c.expected.left) << c.what;
    EXPECT_EQ(g.bottom, c.expected.bottom) << c.what;
    EXPECT_EQ(g.right, c.expected.right) << c.what;
  }
}

TEST_F(MessageBoxTest, AnyKeyBoxIsDrawnWhereItsGeometrySaysAndRestoresTheScreen) {
  std::string forty(40, 'x');
  auto before = h.screen().image.cells;
  h.keys("F5");
  EXPECT_EQ(run('A', {"Notice", "", "3", forty, "second", ""}), keys::F5);
  EXPECT_EQ(h.screen().image.cells, before);

  // An empty script keeps the box on screen; the run before took it down when F5 ended it.
  h.keys("");
  run('A', {"Notice", "", "3", forty, "second", ""});  // stops at the key wait
  EXPECT_EQ(h.ch(9, 17), 0xC9);
  EXPECT_EQ(h.ch(15, 60), 0xBC);
  // The ten characters of the decorated title are centred in the 44 columns from 17 to 60: 17 +
  // (44 - 10) / 2 = 34.
  EXPECT_EQ(h.row(9, 34, 10), "\x10 Notice \x11");
  EXPECT_EQ(h.row(10, 18, 41), " " + forty);
  EXPECT_EQ(h.row(11, 18, 7), " second");
  // Row 14 is the last one inside the frame. The prompt takes it, and the empty third line and a
  // blank row lie between it and "second".
  EXPECT_EQ(h.row(14, 18, 31), " Press any key to continue ... ");
  int attr = colour_attr(h.p(), COLOR_SECOND_BG, COLOR_MAIN_TEXT);
  EXPECT_EQ(h.attr(10, 19), attr);
  EXPECT_EQ(h.attr(9, 17), colour_attr(h.p(), COLOR_SECOND_BG, COLOR_BORDER_TEXT));
  EXPECT_EQ(h.screen().context.help_count, 2);
  EXPECT_EQ(h.screen().context.help_locations[0], 77);
}

TEST_F(MessageBoxTest, SchemeOtherThanOneUsesTheAlternateBackground) {
  h.run_until_keys_end([&] { message_box(h.p(), 'A', 25, 2, HelpList{}, {"T", "", "1", "x"}); });
  // One line in mode A puts the corner at row 10, column 21. Column 22 holds the leading blank, so
  // the text itself starts at row 11, column 23.
  EXPECT_EQ(h.attr(11, 23), colour_attr(h.p(), COLOR_ALT_BG, COLOR_MAIN_TEXT));
}

TEST_F(MessageBoxTest, YesNoTakesOnlyYNAndEsc) {
  struct Case {
    const char* keys;
    int result;
    int beeps;
  };
  const Case cases[] = {{"Enter Space \"y\"", 'Y', 2}, {"\"n\"", 'N', 0}, {"\"x\" Esc", 27, 1}};
  for (const Case& c : cases) {
    // A program of its own for each case, so its bell count starts at zero and can be compared
    // directly.
    test::HeadlessProgram fresh;
    set_default_configuration(fresh.p());
    fresh.keys(c.keys);
    int result = -1;
    fresh.run_until_keys_end([&] { result = message_box(fresh.p(), 'Y', 25, 1, HelpList{}, {"Q", "", "1", "Sure"}); });
    EXPECT_EQ(result, c.result) << c.keys;
    EXPECT_EQ(fresh.platform.bell_count(), c.beeps) << c.keys;
  }
  h.keys("");
  run('Y', {"Q", "", "1", "Sure"});
  // The mode appends the "(Y/N)?" prompt to the last line itself; the caller passes just the
  // question.
  EXPECT_TRUE(h.shows(" Sure (Y/N)? "));
}

TEST_F(MessageBoxTest, ChoiceModeAcceptsItsLettersInEitherCase) {
  // "q" and F2 are refused with a beep each, then "r" is accepted and comes back as the capital
  // listed in the accepted letters.
  h.keys("\"q\" F2 \"r\"");
  EXPECT_EQ(run('O', SAVE_QUESTION), 'R');
  EXPECT_EQ(h.platform.bell_count(), 2);
  h.keys("Esc");
  EXPECT_EQ(run('O', SAVE_QUESTION), 27);
  // With no accepted letters the choice mode takes any key and returns its code, here that of a
  // function key.
  h.keys("F3");
  EXPECT_EQ(run('O', {"T", "", "1", "any key ends this"}), keys::F3);
}

TEST_F(MessageBoxTest, StringModesEditACopyOfTheBuffer) {
  buffer = "OLD";
  h.keys("\"X\" Enter");
  EXPECT_EQ(run('S', {"Name", "", "1", "Name:"}, 25, 8), 0);
  EXPECT_EQ(buffer, "XLD");  // cursor starts at the beginning, overwrite

  buffer = "OLD";
  h.keys("\"X\" Enter");
  // Lower-case s puts the cursor behind the existing text, so the same keys append where capital S
  // overwrote the first letter.
  EXPECT_EQ(run('s', {"Name", "", "1", "Name:"}, 25, 8), 0);
  EXPECT_EQ(buffer, "OLDX");

  buffer = "OLD";
  // Cleared first, so that the true found below must come from this Esc.
  h.p().abandon = false;
  h.keys("\"X\" Esc");
  EXPECT_EQ(run('s', {"Name", "", "1", "Name:"}, 25, 8), 27);
  EXPECT_EQ(buffer, "OLD");
  EXPECT_TRUE(h.p().abandon);
}

TEST_F(MessageBoxTest, CharacterModeReturnsTheCharacter) {
  // The old content is there to show that the accepted character replaces it.
  buffer = "A";
  h.keys("\"z\" \"1\" Enter");
  EXPECT_EQ(run('C', {"Drive", "123", "1", "Drive?"}), '1');
  EXPECT_EQ(buffer, "1");
  EXPECT_EQ(h.platform.bell_count(), 1);  // "z" is not among the accepted characters
}

TEST_F(MessageBoxTest, LingerModeEndsOnAWaitingKeyWithoutReadingIt) {
  Ticks start = h.platform.ticks();
  // A result of 0, not -1, shows that the box ends by itself even though the script is empty. The
  // wait lasts at least 50 ticks when no key arrives.
  EXPECT_EQ(run('L', {"Busy", "", "1", "Working"}), 0);
  EXPECT_GE(h.platform.ticks() - start, 50u);

  h.keys("\"k\"");
  start = h.platform.ticks();
  EXPECT_EQ(run('L', {"Busy", "", "1", "Working"}), 0);
  EXPECT_LT(h.platform.ticks() - start, 50u);
  // The key is still pending, so whatever reads the keyboard next will receive it.
  EXPECT_EQ(h.platform.pending(), 1u);
}

TEST_F(MessageBoxTest, OutOfMemoryNotice) {
  h.keys("Enter");
  h.run_until_keys_end([&] { show_out_of_memory(h.p()); });
  // Checked before the second run, since showing the notice again would raise the count.
  EXPECT_EQ(h.platform.bell_count(), 1);
  h.keys("");
  h.run_until_keys_end([&] { show_out_of_memory(h.p()); });
  EXPECT_TRUE(h.shows("\x10 Out of Memory \x11"));
  EXPECT_TRUE(h.shows(" Could not allocate enough memory to"));
  EXPECT_TRUE(h.shows(" perform the action you requested."));
  EXPECT_EQ(h.screen().context.help_locations[0], 1000);
}

}  // namespace
}  // namespace qlwn
