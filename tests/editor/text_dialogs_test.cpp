// The text utility commands driven by keys on the headless platform.
#include <gtest/gtest.h>

#include "editor/text/text_dialogs.h"
#include "editor_fixture.h"

namespace qlwn::test {
namespace {

struct TextCommand : EditorFixture {
  void SetUp() override {
    EditorFixture::SetUp();
    p.editor.view_rows = 20;
    p.editor.view_columns = 78;
  }
  // The command runs until the scripted keys are used up, not until it returns. An empty script
  // stops at the first wait for a key, with the dialog's text still on the screen.
  template <typename F>
  void run(F command, const std::string& keys) {
    h.keys(keys);
    h.run_until_keys_end([&] { command(p); });
  }
  void cursor_at(int line, int column) {
    p.form.view.top_line = p.form.view.left_column = 0;
    p.form.view.cursor_row = line;
    p.form.view.cursor_column = column;
  }
  void mark(int first_line, int first_column, int last_line, int last_column) {
    EditorView& v = p.form.view;
    v.block_marked = true;
    v.block_first_line = first_line;
    v.block_first_column = first_column;
    v.block_last_line = last_line;
    v.block_last_column = last_column;
  }
};

// "ab" stands at columns 3 and 6. Each hit leaves the cursor behind the match, at 3 + 2 = 5 and
// then 6 + 2 = 8, so the next search cannot hit the same occurrence again.
TEST_F(TextCommand, FindAgainFindsTheNextOccurrence) {
  make_form(3, 20);
  put(0, 0, "xx ab ab");
  cursor_at(0, 3);
  run(find_text, "\"ab\" Enter");
  EXPECT_EQ(column(), 5) << "after the b of the occurrence under the cursor";
  p.directory.search_text = "ab";
  run(find_text, "Enter");
  EXPECT_EQ(column(), 8);
  int before = bells();
  run(find_text, "Enter");
  EXPECT_EQ(bells(), before + 1) << "not found: a beep";
}

TEST_F(TextCommand, FindOffersTheDirectorySearchText) {
  make_form(2, 20);
  put(1, 4, "TOTAL");
  p.directory.search_text = "TOTAL";
  cursor_at(0, 0);
  run(find_text, "");
  EXPECT_TRUE(h.shows(" pattern.  Find? TOTAL"));
}

// Only as many cells as the replacement has are written: "X" replaces the a of the matched "abc"
// and leaves bc. The cursor moves on by 1, and the second run finds the match at column 5.
TEST_F(TextCommand, ReplaceOverwritesOneOccurrence) {
  make_form(2, 20);
  put(0, 0, "abcd abcd");
  cursor_at(0, 0);
  p.directory.search_text = "abc";
  run(replace_text, "Enter \"X\" Enter");
  EXPECT_EQ(text(0, 0, 9), "Xbcd abcd");
  EXPECT_EQ(column(), 1);
  run(replace_text, "Enter Enter");
  EXPECT_EQ(text(0, 0, 9), "Xbcd Xbcd") << "the replacement is remembered";
}

TEST_F(TextCommand, VerticalTextOnTheSecondToLastLine) {
  make_form(5, 10);
  cursor_at(3, 2);
  run(vertical_text, "\"xyz\" Enter");
  EXPECT_EQ(text(3, 2, 1) + text(4, 2, 1), "xy") << "the field takes 2 characters";
}

// The block is 10 cells wide, so "ab" gets (10 - 2) / 2 = 4 blanks in front. One protected cell
// inside the block keeps its whole line from moving.
TEST_F(TextCommand, JustifyBlockCentreAndProtectedLineUnchanged) {
  make_form(4, 12);
  put(1, 1, "ab");
  put(2, 1, "cd");
  put(2, 9, "P", CellFlags::Protected);
  mark(1, 1, 2, 10);
  run(justify_block, "c b");
  EXPECT_EQ(text(1, 1, 10), "    ab    ");
  EXPECT_EQ(text(2, 1, 10), "cd      P ");
}

TEST_F(TextCommand, JustifyWithoutBlockSaysSo) {
  make_form(2, 10);
  run(justify_block, "");
  EXPECT_TRUE(h.shows("A block must be enabled before you can justify text."));
}

TEST_F(TextCommand, FieldJustifyOnlyInCompletedForms) {
  make_form(1, 12);
  run(justify_field, "");
  EXPECT_TRUE(h.shows("Quick Field Justify works only with completed forms!"));

  make_form(1, 12, FORM_COMPLETED);
  for (int c = 0; c < 12; ++c) p.form.flag(0, c) = CellFlags::Protected;
  put(0, 0, "Ab:", CellFlags::Protected);
  // Writing without flags opens columns 3 to 10 between the protected cells; "xy" then moves to
  // columns 9 and 10.
  put(0, 3, "xy      ");
  put(0, 11, "|", CellFlags::Protected);
  cursor_at(0, 5);
  run(justify_field, "r");
  EXPECT_EQ(text(0, 0, 12), "Ab:      xy|");
}

// The notepad outlives a single command: what the "c" run copies, the next run reports.
TEST_F(TextCommand, NotepadStatusLines) {
  make_form(6, 10);
  run(notepad_menu, "");
  EXPECT_TRUE(h.shows("Status:      Notepad is empty"));
  EXPECT_TRUE(h.shows("Number of lines is 0"));
  EXPECT_TRUE(h.shows("Text came from a  ** invalid **"));
  mark(1, 1, 3, 4);
  run(notepad_menu, "c");
  run(notepad_menu, "");
  EXPECT_TRUE(h.shows("Status:      Notepad contains text"));
  EXPECT_TRUE(h.shows("Number of lines is 3"));
  EXPECT_TRUE(h.shows("Number of columns is 4"));
  EXPECT_TRUE(h.shows("Text came from a master form"));
}

TEST_F(TextCommand, NotepadPasteAtTheCursor) {
  make_form(6, 10);
  put(0, 0, "abc");
  mark(0, 0, 0, 2);
  run(notepad_menu, "c");
  cursor_at(4, 8);
  run(notepad_menu, "f");
  EXPECT_EQ(text(4, 8, 2), "ab") << "cut at the right edge";
}

}  // namespace
}  // namespace qlwn::test
