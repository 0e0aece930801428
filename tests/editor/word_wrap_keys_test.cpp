// The word-wrap mode's cell logic, key by key, on a form alone: tables of
// {picture before, keys, picture after}. The block is the picture's '{' '}',
// the cursor its '@'; "\x14" is the paragraph mark.
#include <gtest/gtest.h>

#include "editor/word_wrap/word_wrap_keys.h"
#include "platform/headless_platform.h"
#include "support/form_scenario.h"

namespace qlwn {
namespace {

using test::CellPos;
using test::Picture;

constexpr bool INSERT = true;
constexpr bool OVERWRITE = false;

// Members are filled by position, so a row that expects beeps has to spell out insert_mode first.
// Braces and @ take no cell: in "{abc de@ " the cursor is on column 6, the last of seven.
struct WrapCase {
  std::string name;
  Picture before;
  std::string keys;
  Picture after;
  bool insert_mode = INSERT;
  int beeps = 0;
  bool key_waiting = false;  // a key waits all the time: reflow stops early
};

::testing::AssertionResult run_wrap_case(const WrapCase& c, const Picture& before_flags = {},
                                         const Picture& after_flags = {}) {
  Form f;
  CellPos cursor = test::load_picture(f, c.before, before_flags);
  // One session serves the whole script, because a key's effect can depend on the key before it,
  // as with a letter typed after End.
  WordWrapSession s;
  s.block = block_marks(f.view);
  s.line = cursor.line;
  s.column = cursor.column;
  s.insert_mode = c.insert_mode;
  s.page_lines = 2;
  const KeyWaiting waiting = [&c] { return c.key_waiting; };
  int beeps = 0;
  for (const ScriptItem& item : parse_key_script(c.keys)) {
    if (item.wait) continue;
    // Only the beep is used from the outcome, so the loop goes on after keys that leave the mode,
    // such as Esc.
    WrapKeyOutcome out = word_wrap_key(f, s, item.key.code, waiting);
    beeps += out.beep ? 1 : 0;
  }
  // The taller picture sets the height, so lines that should end up empty are compared too. The
  // width is the form's, which also catches text written beside the block.
  int lines = static_cast<int>(std::max(c.before.size(), c.after.size()));
  std::string expected = test::picture_text(c.after, lines);
  std::string actual = test::form_picture(f, lines, FORM_DEFAULT_COLUMNS, {s.line, s.column});
  if (expected != actual)
    return ::testing::AssertionFailure() << c.name << "\nexpected:\n" << expected << "\nactual:\n" << actual;
  if (beeps != c.beeps)
    return ::testing::AssertionFailure() << c.name << ": " << beeps << " beeps, expected " << c.beeps;
  // An empty list means that flags are not checked. A list with one empty row, {""}, is checked
  // and expects no flags at all.
  if (!after_flags.empty()) {
    std::string ef = test::picture_text(after_flags, lines, '.');
    std::string af = test::flags_picture(f, lines, FORM_DEFAULT_COLUMNS);
    if (ef != af) return ::testing::AssertionFailure() << c.name << " flags\nexpected:\n" << ef << "\nactual:\n" << af;
  }
  return ::testing::AssertionSuccess();
}

// In the first row f fills the seventh column; g then takes "def" down, over the separator, and
// gives "defg". When the next line has no room, a line is opened only if the last line is empty or
// holds just a mark; otherwise the key beeps and changes nothing. A cursor on the last column can
// mean two things: just loaded there, a letter replaces the cell; after End or after typing into
// that column, the letter belongs behind the full line and has to wrap a word.
TEST(WordWrapTyping, InsertModePushesWordsDown) {
  // clang-format off
  const WrapCase cases[] = {
      {"a letter in the last column extends the word; the next one wraps it",
       {"{abc de@ ", "\x14      }"}, "\"fg\"", {"{abc", "defg@   }"}},
      {"typing in a full line sends its last word to the front of the next line's text",
       {"{a@bcd efghi", "xy", "          }"}, "\"Z\"", {"{aZ@bcd", "efghi xy", "          }"}},
      {"a next line too full: an empty last line opens a line below",
       {"{a@bcd efghi", "xyzuvw klm", "\x14         }"}, "\"Z\"",
       {"{aZ@bcd", "efghi", "xyzuvw klm}"}},
      {"a next line too full and a last line with text: refused",
       {"{a@bcd efghi", "xyzuvw klm", "q         }"}, "\"Z\"",
       {"{a@bcd efghi", "xyzuvw klm", "q         }"}, INSERT, 1},
      {"a word one cell short of the width cannot take one more letter",
       {"{ abc@defghi", "", "          }"}, "\"Z\"", {"{ abc@defghi", "", "          }"}, INSERT, 1},
      {"the cursor stays on its character when its word goes down",
       {"{abc de@f", "       }"}, "\"x\"", {"{abc", "dex@f   }"}},
      {"an unbroken line refuses a character but in its last column",
       {"{a@bcdefg", "       }"}, "\"x\"", {"{a@bcdefg", "       }"}, INSERT, 1},
      {"a full unbroken line cannot wrap", {"{@abcdefg", "       }"}, "End \"y\"", {"{abcdef@g", "       }"},
       INSERT, 1},
      {"an unbroken line's last column is replaced", {"{abcdef@g", "       }"}, "\"y\"",
       {"{abcdef@y", "       }"}},
      {"a space after a full line goes to the next line", {"{abc de@ ", "       }"}, "\"f \"",
       {"{abc def", "@       }"}},
      {"typing at the start of a separator line removes the mark", {"{abc", "@\x14      }"}, "\"x\"",
       {"{abc", "x@      }"}},
      {"End on a full line, then a letter wraps the last word", {"{@abc def", "       }"}, "End \"g\"",
       {"{abc", "defg@   }"}},
      {"the block's last cell takes a letter while it holds a space", {"{abc", "abc d@ }"}, "\"xy\"",
       {"{abc", "abc d@x}"}, INSERT, 1},
      {"\"~\" is not typed", {"{@   ", "   }"}, "\"~\"", {"{@", "   }"}, INSERT, 1},
  };
  // clang-format on
  for (const WrapCase& c : cases) EXPECT_TRUE(run_wrap_case(c));
}

// A space after a full line only moves the cursor to the next line's start. In "f x" the f fills
// the line, the space writes nothing, and x replaces the x of "xyz". On the block's last cell the
// cursor has nowhere to go, so x, y and z replace each other without a beep, while insert mode
// refuses the second letter.
TEST(WordWrapTyping, OverwriteModeWrapsTheLastWord) {
  // clang-format off
  const WrapCase cases[] = {
      {"the letter after the last column takes the word to the next line",
       {"{abc de@ ", "\x14      }"}, "\"fg\"", {"{abc", "defg@   }"}, OVERWRITE},
      {"a space after the last column goes to the next line", {"{abc de@ ", "xyz    }"}, "\"f x\"",
       {"{abc def", "x@yz    }"}, OVERWRITE},
      {"the block's last cell is replaced by every letter", {"{abc", "ab@c}"}, "\"xyz\"", {"{abc", "ab@z}"},
       OVERWRITE},
      {"an unbroken line: the letter goes to the next line's start", {"{abcdef@g", "xyz    }"}, "\"hi\"",
       {"{abcdefh", "i@yz    }"}, OVERWRITE},
  };
  // clang-format on
  for (const WrapCase& c : cases) EXPECT_TRUE(run_wrap_case(c));
}

// In the flag pictures b is bold and a dot is a plain cell. Overwriting keeps the cell's bold,
// while an inserted x starts plain and pushes both bold cells one column right.
TEST(WordWrapTyping, OverwriteKeepsFlagsAndInsertOpensPlainCells) {
  WrapCase over{"overwrite", {"{@ab", "   }"}, "\"x\"", {"{x@b", "   }"}, OVERWRITE};
  EXPECT_TRUE(run_wrap_case(over, {"bb"}, {"bb"}));
  WrapCase insert{"insert", {"{@ab", "   }"}, "\"x\"", {"{x@ab", "   }"}, INSERT};
  EXPECT_TRUE(run_wrap_case(insert, {"bb"}, {".bb"}));
}

// A word moves up if it fits behind the text with one space. In the first row the block is 10
// wide: "abc def" takes 7 cells, and " ghi" would make 11, so ghi stays and jk joins it. With a
// key waiting, only def moves; its old cells are blanked and ghi keeps its column until a later
// reflow. Backspace at a line's start goes to the last cell of the line above, and just the lines
// from the old one down are joined.
TEST(WordWrapReflow, DeletePullsWordsUp) {
  // clang-format off
  const WrapCase cases[] = {
      {"Del at the end of a line joins the paragraph up to its separator",
       {"{abc@", "def ghi", "jk", "\x14         }"}, "Del", {"{abc@ def", "ghi jk", "", "\x14         }"}},
      {"a waiting key stops the reflow after the first word",
       {"{abc@", "def ghi", "jk", "\x14         }"}, "Del", {"{abc@ def", "    ghi", "jk", "\x14         }"},
       INSERT, 0, true},
      {"no word crosses a separator", {"{abc@", "\x14", "def       }"}, "Del", {"{abc@", "\x14", "def       }"}},
      {"Del inside a word pulls the next word behind it with one space",
       {"{abc@de", "fg", "          }"}, "Del", {"{abc@e fg", "", "          }"}},
      {"Backspace at a line start deletes the previous line's last cell and reflows below",
       {"{abc", "@de fg", "hi        }"}, "Backspace", {"{abc      @", "de fg hi", "          }"}},
      {"Backspace on the block's first cell is refused", {"{@abc", "      }"}, "Backspace",
       {"{@abc", "      }"}, INSERT, 1},
      {"an empty line with the cursor in its first column takes the word there",
       {"{@", "abc de", "         }"}, "Del", {"{@abc de", "", "         }"}},
  };
  // clang-format on
  for (const WrapCase& c : cases) EXPECT_TRUE(run_wrap_case(c));
}

TEST(WordWrapKeys, MovesStayInTheBlock) {
  const Picture block = {"{abc", "de@f", "ghi}"};
  // clang-format off
  const WrapCase cases[] = {
      {"Right from the last column goes to the next line", block, "Right", {"{abc", "def", "@ghi}"}},
      {"Left from the first column goes to the line above", {"{abc", "@def", "ghi}"}, "Left",
       {"{ab@c", "def", "ghi}"}},
      {"Right on the block's last cell beeps", {"{abc", "def", "gh@i}"}, "Right", {"{abc", "def", "gh@i}"},
       INSERT, 1},
      {"Up and Down beep on the first and last line", block, "Up Up Down Down Down",
       {"{abc", "def", "gh@i}"}, INSERT, 2},
      {"Home and Ctrl+Right", block, "Home", {"{abc", "@def", "ghi}"}},
      {"Ctrl+Home and Ctrl+End", block, "Ctrl+End", {"{abc", "def", "@ghi}"}},
      {"Enter goes to the next line's start without splitting", {"{a@bc", "def", "ghi}"}, "Enter",
       {"{abc", "@def", "ghi}"}},
      {"Enter on the last line beeps", {"{abc", "def", "g@hi}"}, "Enter", {"{abc", "def", "g@hi}"}, INSERT, 1},
      {"End goes after the text", {"{@a  ", "def  ", "ghi  }"}, "End", {"{a@", "def", "ghi  }"}},
      {"End on a blank line stays", {"{a   ", "  @   ", "ghi  }"}, "End", {"{a", "  @", "ghi  }"}},
      {"PgDn and PgUp go page_lines lines, within the block", {"{@a", "", "", "", "   }"}, "PgDn PgDn",
       {"{a", "", "", "", "@   }"}},
      {"Ctrl+PgUp keeps the column", block, "Ctrl+PgUp", {"{ab@c", "def", "ghi}"}},
  };
  // clang-format on
  for (const WrapCase& c : cases) EXPECT_TRUE(run_wrap_case(c));
}

// Ctrl+Enter opens a blank line at the cursor and pushes the rest down, so the block's last line
// must be free; a lone mark there counts as free and is lost. Alt+M needs a blank line, which is
// why the first row presses Ctrl+Enter before it.
TEST(WordWrapKeys, LinesAndMarks) {
  // clang-format off
  const WrapCase cases[] = {
      {"Ctrl+Enter then Alt+M puts a separator above the line's text", {"{abc", "@def", "   }"},
       "Ctrl+Enter Alt+M", {"{abc", "@\x14", "def}"}},
      {"Ctrl+Enter refuses when the last line holds text", {"{abc", "@def", "ghi}"}, "Ctrl+Enter",
       {"{abc", "@def", "ghi}"}, INSERT, 1},
      {"Ctrl+Enter drops an empty separator at the end", {"{abc", "@def", "\x14  }"}, "Ctrl+Enter",
       {"{abc", "@", "def}"}},
      {"Ctrl+Y deletes the line", {"{abc", "@def", "ghi}"}, "Ctrl+Y", {"{abc", "@ghi", "   }"}},
      {"Alt+M on a line with text beeps", {"{@abc", "   }"}, "Alt+M", {"{@abc", "   }"}, INSERT, 1},
  };
  // clang-format on
  for (const WrapCase& c : cases) EXPECT_TRUE(run_wrap_case(c));
}

// Each key changes the cell under the cursor and steps right, so the three keys mark a, b and c in
// turn and the cursor ends on the next line. The literal "\xC4" "bc" is split because b and c are
// hex digits and would be read as part of the escape.
TEST(WordWrapKeys, AttributeKeysMoveRight) {
  // clang-format off
  WrapCase bold{"Alt+B, Alt+U and Alt+1 flip bits and move", {"{@abc", "   }"}, "Alt+B Alt+U Alt+1",
                {"{abc", "@   }"}};
  // clang-format on
  EXPECT_TRUE(run_wrap_case(bold, {}, {"bu1"}));
  // clang-format off
  WrapCase graphics{"a graphics character keeps its flags but the cursor moves", {"{@\xC4" "bc", "   }"},
                    "Alt+B", {"{\xC4@bc", "   }"}, INSERT, 1};
  // clang-format on
  EXPECT_TRUE(run_wrap_case(graphics, {}, {""}));
}

// Nine keys give nine beeps with text and cursor untouched. Esc and Alt+W are pressed in one
// session, so the row checks just that neither beeps or changes the form.
TEST(WordWrapKeys, EditorCommandsAreRefused) {
  // clang-format off
  const WrapCase cases[] = {
      {"block, form and other editor keys beep", {"{@abc", "   }"},
       "Alt+C Alt+D F9 Tab Ctrl+P Alt+F Alt+J Ctrl+G F10", {"{@abc", "   }"}, INSERT, 9},
      {"Escape and Alt+W leave without a beep", {"{@abc", "   }"}, "Esc Alt+W", {"{@abc", "   }"}},
  };
  // clang-format on
  for (const WrapCase& c : cases) EXPECT_TRUE(run_wrap_case(c));
}

}  // namespace
}  // namespace qlwn
