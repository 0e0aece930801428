#include <gtest/gtest.h>

#include "screen/dialogs/line_input.h"
#include "settings/configuration_defaults.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

// A field at row 1, column 2 of a window whose interior starts at (5, 10).
struct LineInputTest : ::testing::Test {
  test::HeadlessProgram h;
  WindowRecord win;
  void SetUp() override {
    set_default_configuration(h.p());
    win_create(h.screen(), win, 4, 9, 10, 50, FRAME_DOUBLE, 0x1F, 0x1E, OPEN_PLAIN);
    win_open(h.screen(), win);
    win_goto(h.screen(), 1, 2, &win);
  }
  int edit(const std::string& keys, std::string& buffer, int width, int start_mode = 1,
           const std::string& accepted = "", int t1 = keys::ENTER) {
    h.keys(keys);
    int key = -1;
    h.run_until_keys_end([&] {
      key = line_input(h.p(), width, start_mode, t1, keys::ENTER, keys::ENTER, keys::ENTER, accepted, buffer);
    });
    return key;
  }
};

TEST_F(LineInputTest, EditingKeys) {
  struct Case {
    const char* what;
    std::string initial;
    int width;
    int start_mode;
    const char* keys;
    std::string result;
    int beeps;
  };
  const Case cases[] = {
      {"overwrite stops at a full field", "", 5, 1, "\"ABCDEFG\" Enter", "ABCDE", 0},
      {"insert into a full field is ignored", "", 5, 1, "\"ABCDEFG\" Ins Home \"Z\" Enter", "ABCDE", 0},
      {"insert in the middle", "ACD", 5, 1, "Right Ins \"B\" Enter", "ABCD", 0},
      {"overwrite from the start", "HELLO", 8, 1, "\"J\" Enter", "JELLO", 0},
      {"cursor at the end appends", "AB", 8, 2, "\"C\" Enter", "ABC", 0},
      {"right stops at the end of the text", "AB", 8, 1, "Right Right Right Right \"C\" Enter", "ABC", 0},
      {"left stops at the start", "AB", 8, 1, "Left Left \"X\" Enter", "XB", 0},
      {"backspace and del", "ABCD", 8, 1, "Right Right Backspace Del Enter", "AD", 0},
      {"backspace at the start does nothing", "AB", 8, 1, "Backspace Enter", "AB", 0},
      {"ctrl+end cuts to the end", "ABCD", 8, 1, "Right Ctrl+End Enter", "A", 0},
      {"ctrl+home clears", "ABCD", 8, 2, "Ctrl+Home \"Z\" Enter", "Z", 0},
      {"end then type", "AB", 8, 1, "End \"C\" Enter", "ABC", 0},
      {"a longer text widens the field", "ABCDEFG", 3, 2, "Backspace \"X\" Enter", "ABCDEFX", 0},
      {"codes outside 32-126 and 176-238 beep", "", 8, 1, "#127 #175 #239 #255 #176 #238 F3 Enter", "\xB0\xEE", 5},
  };
  for (const Case& c : cases) {
    std::string buffer = c.initial;
    int before = h.platform.bell_count();
    EXPECT_EQ(edit(c.keys, buffer, c.width, c.start_mode), keys::ENTER) << c.what;
    EXPECT_EQ(buffer, c.result) << c.what;
    EXPECT_EQ(h.platform.bell_count() - before, c.beeps) << c.what;
  }
}

TEST_F(LineInputTest, AcceptedCharactersLimitTyping) {
  std::string buffer;
  edit("\"1a2\" Enter", buffer, 5, 1, "0123456789");
  EXPECT_EQ(buffer, "12");
  EXPECT_EQ(h.platform.bell_count(), 1);
}

TEST_F(LineInputTest, EscLeavesTheBufferAndSetsAbandon) {
  std::string buffer;
  EXPECT_EQ(edit("\"ABC\" Esc", buffer, 5), keys::ESC);
  EXPECT_EQ(buffer, "");
  EXPECT_TRUE(h.p().abandon);
  EXPECT_EQ(h.row(6, 12, 5), "     ");  // the filler is gone

  buffer = "KEEP";
  EXPECT_EQ(edit("\"X\" Esc", buffer, 6), keys::ESC);
  EXPECT_EQ(buffer, "KEEP");
  EXPECT_EQ(h.row(6, 12, 6), "KEEP  ");
}

TEST_F(LineInputTest, ExtraTerminatingKeysStoreTheText) {
  std::string buffer;
  h.p().abandon = false;
  EXPECT_EQ(edit("\"AB\" Up", buffer, 5, 1, "", keys::UP), keys::UP);
  EXPECT_EQ(buffer, "AB");
  EXPECT_FALSE(h.p().abandon);
}

TEST_F(LineInputTest, FieldShowsFillerWhileEditingAndTheTextAfter) {
  std::string buffer = "AB";
  edit("\"C\"", buffer, 5, 2);  // stops waiting for the next key
  EXPECT_EQ(h.row(6, 12, 5), "ABC\x16\x16");
  EXPECT_EQ(h.screen().image.cursor_row, 6);
  EXPECT_EQ(h.screen().image.cursor_col, 15);
  EXPECT_TRUE(h.screen().image.cursor_visible);
  edit("Ins", buffer, 5, 2);
  EXPECT_EQ(h.screen().image.cursor_shape.start, 0);  // block cursor in insert mode

  buffer = "AB";
  win_goto(h.screen(), 1, 2, &win);
  edit("\"C\" Enter", buffer, 5, 2);
  EXPECT_EQ(h.row(6, 12, 5), "ABC  ");
}

// The interior runs from column 10 to 49; the field starts at column 12 and
// keeps clear of the last column, so 37 cells show its text.
TEST_F(LineInputTest, LongTextScrollsWithinTheFieldAndKeepsTheFrame) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += static_cast<char>('A' + i % 26);
  std::string buffer = text;
  h.keys("\"!\"");
  h.run_until_keys_end([&] { line_input(h.p(), 80, 2, "", buffer); });
  // The cursor at the end: the tail shows, the cursor after it.
  EXPECT_EQ(h.row(6, 12, 37), text.substr(24) + "!");
  EXPECT_EQ(h.ch(6, 50), 0xBA);
  EXPECT_EQ(h.screen().image.cursor_col, 49);
  // Home brings the start back; nothing of the text is lost.
  win_goto(h.screen(), 1, 2, &win);
  buffer = text;
  edit("Home Right End Home Enter", buffer, 80, 2);
  EXPECT_EQ(buffer, text);
  EXPECT_EQ(h.row(6, 12, 38), text.substr(0, 37) + " ");
  EXPECT_EQ(h.ch(6, 50), 0xBA);
  // Typing goes on up to the limit, however narrow the window.
  win_goto(h.screen(), 1, 2, &win);
  buffer.clear();
  edit("Ahead\"" + text + "\" Enter", buffer, 45, 1);
  EXPECT_EQ(buffer, text.substr(0, 45));
}

// A bracketed paste goes into the field only: its first line end ends the
// paste, and the rest is dropped with one beep; typed keys work on.
TEST_F(LineInputTest, PasteEndsAtItsFirstLineEnd) {
  struct Case {
    const char* what;
    std::string keys;
    std::string result;
    int beeps;
  };
  const Case cases[] = {
      {"one line", "Paste\"ABC\" Enter", "ABC", 0},
      {"a line end alone does not confirm", "Paste\"ABC\r\" \"D\" Enter", "ABCD", 0},
      {"the rest is dropped", "Paste\"AB\rCD\rEF\" \"X\" Enter", "ABX", 1},
  };
  for (const Case& c : cases) {
    std::string buffer;
    int before = h.platform.bell_count();
    EXPECT_EQ(edit(c.keys, buffer, 20), keys::ENTER) << c.what;
    EXPECT_EQ(buffer, c.result) << c.what;
    EXPECT_EQ(h.platform.bell_count() - before, c.beeps) << c.what;
  }
}

}  // namespace
}  // namespace qlwn
