#include <gtest/gtest.h>

#include "editor/editor.h"
#include "editor_fixture.h"
#include "platform/key_codes.h"
#include "screen/dialogs/status_lines.h"

namespace qlwn {
namespace {

using test::EditorFixture;

using Typing = EditorFixture;

// A typed letter replaces just the character, so the A takes over bold and Attr1, while palette
// characters wipe the flags of the cells they land in.
TEST_F(Typing, OverwriteKeepsFlagsAndAPaletteCharacterClearsThem) {
  make_form(20, 80);
  put(0, 0, "xyz", CellFlags::Bold | CellFlags::Attr1);
  // Alt+F5 types palette character 5, the horizontal line 196; Ctrl+F4
  // palette character 14, a light shade.
  edit("\"A\" Alt+F5 Ctrl+F4");
  EXPECT_EQ(text(0, 0, 3), "A\xC4\xB1");
  EXPECT_EQ(flags(0, 0), CellFlags::Bold | CellFlags::Attr1);
  EXPECT_EQ(flags(0, 1), 0);
  EXPECT_EQ(flags(0, 2), 0);
  EXPECT_EQ(column(), 3);
  // The window shows the cells in their colours.
  EXPECT_EQ(h.row(1, 0, 3), "A\xC4\xB1");
  EXPECT_EQ(h.attr(1, 0), cell_colour(p.form, p.config.colors, 0, 0));
}

TEST_F(Typing, InsertModePushesTheFieldsLastCharacterOutBeforeAProtectedCell) {
  make_form(20, 80, FORM_COMPLETED);
  put(2, 0, "Name:", CellFlags::Protected);
  put(2, 5, "ABCDEFGHIJ");
  put(2, 6, "B", CellFlags::Underline);
  put(2, 15, "|", CellFlags::Protected);
  put(2, 16, "rest");
  p.form.view.cursor_row = 2;
  p.form.view.cursor_column = 5;
  edit("Ins \"xy\"");
  EXPECT_EQ(text(2, 0, 20), "Name:xyABCDEFGH|rest");
  EXPECT_EQ(flags(2, 5), 0);
  EXPECT_EQ(flags(2, 8), CellFlags::Underline);  // the flags moved with their character
  EXPECT_EQ(flags(2, 15), CellFlags::Protected);
  EXPECT_EQ(h.row(24, 49, 3), "INS");
  EXPECT_EQ(h.screen().image.cursor_shape, (CursorShape{0, 7}));
}

TEST_F(Typing, ProtectedCellsOfACompletedFormBeepAndSkip) {
  make_form(20, 80, FORM_COMPLETED);
  put(0, 0, "Date:", CellFlags::Protected);
  put(0, 5, "     ");
  // Home is needed because the editor starts on the first field when cell (0, 0) is protected. The
  // letters a to e each beep and step over one label cell, then f and g land in the field.
  edit("Home \"abcdefg\"");
  EXPECT_EQ(text(0, 0, 7), "Date:fg");
  EXPECT_EQ(bells(), 5);
  EXPECT_EQ(column(), 7);
}

TEST_F(Typing, DeleteAndBackspaceCloseUpTheField) {
  make_form(20, 80);
  put(0, 0, "abcdef");
  put(0, 6, "#", CellFlags::Protected);  // protection only matters as a field end
  // Del on the c pulls d, e and f left and puts a blank in column 5, before the # that ends the
  // field.
  edit("Right Right Del");
  EXPECT_EQ(text(0, 0, 7), "abdef #");
  edit("Backspace");
  EXPECT_EQ(text(0, 0, 7), "adef  #");
  EXPECT_EQ(column(), 1);
  EXPECT_EQ(bells(), 0);
}

TEST_F(Typing, BackspaceAtTheFirstColumnBeepsAndKeepsTheCharacter) {
  make_form(20, 80);
  put(0, 0, "abc");
  edit("Backspace");
  EXPECT_EQ(text(0, 0, 3), "abc");
  EXPECT_EQ(bells(), 1);
}

TEST_F(Typing, KeysThatAreNoCommandBeepAndMoveRight) {
  make_form(20, 80);
  edit("Ctrl+C");
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(column(), 1);
  EXPECT_EQ(text(0, 0, 1), " ");
}

using Movement = EditorFixture;

TEST_F(Movement, SmallFormShowsASmallWindowThatDoesNotPage) {
  make_form(10, 40);
  edit("PgDn");
  EXPECT_EQ(p.editor.view_rows, 10);
  EXPECT_EQ(p.editor.view_columns, 40);
  EXPECT_EQ(p.form.view.top_line, 0);
}

// The window has 23 rows. Going down, the cursor stops in row 21 and the form scrolls beneath it
// until the last line has come into the window.
TEST_F(Movement, DownKeepsAMarginRowUntilTheLastLineIsShown) {
  make_form(132, 80);
  std::string keys;
  for (int i = 0; i < 21; ++i) keys += "Down ";
  edit(keys);
  EXPECT_EQ(p.form.view.cursor_row, 21);
  EXPECT_EQ(p.form.view.top_line, 0);
  edit("Down");
  EXPECT_EQ(p.form.view.cursor_row, 21);
  EXPECT_EQ(p.form.view.top_line, 1);
  keys.clear();
  for (int i = 0; i < 108; ++i) keys += "Down ";
  edit(keys);
  EXPECT_EQ(p.form.view.top_line, 109);  // 132 - 23: the last line is in the window
  EXPECT_EQ(p.form.view.cursor_row, 21);
  // The first Down enters row 22, as there is nothing left to scroll in; the second has no line to
  // go to.
  edit("Down Down");
  EXPECT_EQ(p.form.view.cursor_row, 22);
  EXPECT_EQ(line(), 131);
  EXPECT_EQ(h.row(24, 5, 3), "132");
  edit("Up");
  EXPECT_EQ(p.form.view.cursor_row, 21);
  edit("Ctrl+PgUp");
  EXPECT_EQ(p.form.view.top_line, 0);
  edit("PgDn PgDn");
  EXPECT_EQ(p.form.view.top_line, 46);
}

TEST_F(Movement, RightScrollsWithAThreeColumnMargin) {
  make_form(20, 100);
  put(0, 90, "Z");
  std::string keys;
  for (int i = 0; i < 77; ++i) keys += "Right ";
  edit(keys);
  EXPECT_EQ(p.form.view.cursor_column, 77);
  EXPECT_EQ(p.form.view.left_column, 0);
  edit("Right");
  EXPECT_EQ(p.form.view.cursor_column, 77);
  EXPECT_EQ(p.form.view.left_column, 1);
  edit("Ctrl+Right");
  // The 100 columns of the form less the 80 of the window.
  EXPECT_EQ(p.form.view.left_column, 20);
  EXPECT_EQ(column(), 99);
  EXPECT_EQ(h.ch(1, 70), 'Z');  // form column 90 in window column 70
  edit("Ctrl+Left");
  EXPECT_EQ(column(), 0);
  EXPECT_EQ(h.ch(1, 70), ' ');
}

TEST_F(Movement, JumpsWithAndWithoutABorder) {
  struct Case {
    const char* key;
    bool border;
    int line, column;
  };
  // clang-format off
  const Case cases[] = {
      {"Ctrl+End", false, 39, 0}, {"Ctrl+End", true, 38, 1},  {"Ctrl+Home", true, 1, 1},
      {"Ctrl+PgDn", false, 39, 5}, {"Ctrl+PgDn", true, 38, 5}, {"End", false, 22, 0},
      {"Home", true, 1, 1},      {"Ctrl+Right", true, 5, 98},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Clears the corners that a bordered case has left in the form.
    SetUp();
    make_form(40, 100);
    if (c.border) {
      put(0, 0, "\xC9");
      put(0, 99, "\xBB");
      put(39, 0, "\xC8");
      put(39, 99, "\xBC");
    }
    p.form.view = EditorView{};
    p.form.view.cursor_row = 5;
    p.form.view.cursor_column = 5;
    edit(c.key);
    EXPECT_EQ(line(), c.line) << c.key << " border " << c.border;
    EXPECT_EQ(column(), c.column) << c.key << " border " << c.border;
  }
}

// Tab stops lie eight apart, at 7, 15 and so on up to 79. The next would be 87, outside the 84
// columns, so Tab ends on the last column, 83. Shift+Tab with no stop to its left goes to 0.
TEST_F(Movement, TabStopsInAMasterForm) {
  make_form(20, 84);
  struct Case {
    int from;
    const char* key;
    int to;
  };
  // clang-format off
  const Case cases[] = {{5, "Tab", 7},        {7, "Tab", 15},       {15, "Shift+Tab", 7},
                        {7, "Shift+Tab", 0},  {3, "Shift+Tab", 0},  {79, "Tab", 83},
                        {8, "Shift+Tab", 7}};
  // clang-format on
  for (const Case& c : cases) {
    p.form.view = EditorView{};
    editor_view_follow(p, 0, c.from);
    edit(c.key);
    EXPECT_EQ(column(), c.to) << c.from << " " << c.key;
  }
}

TEST_F(Movement, TabGoesFromFieldToFieldInACompletedForm) {
  make_form(20, 30, FORM_COMPLETED);
  for (int l = 0; l < 20; ++l) put(l, 0, std::string(30, '-'), CellFlags::Protected);
  put(0, 10, "     ");
  put(0, 20, "   ");
  put(3, 5, "  ");
  // Cell (0, 0) is protected: the editor starts on the first field.
  edit("");
  EXPECT_EQ(line(), 0);
  EXPECT_EQ(column(), 10);
  edit("Right Tab");
  EXPECT_EQ(column(), 20);
  edit("Tab");
  EXPECT_EQ(line(), 3);
  EXPECT_EQ(column(), 5);
  edit("Tab");  // no field after the last: the cursor stays
  EXPECT_EQ(line(), 3);
  EXPECT_EQ(column(), 5);
  edit("Shift+Tab");
  EXPECT_EQ(line(), 0);
  EXPECT_EQ(column(), 20);
  // From inside a field Shift+Tab goes to the previous field, not to the start of its own: column
  // 21 leads to 10, not 20.
  edit("Right Shift+Tab");
  EXPECT_EQ(column(), 10);
}

// Mode D takes Enter from field to field. Mode W takes it to the first column of the next line,
// even though that cell is protected here.
TEST_F(Movement, EnterInBothModes) {
  make_form(20, 30, FORM_COMPLETED);
  for (int l = 0; l < 20; ++l) put(l, 0, std::string(30, '-'), CellFlags::Protected);
  put(2, 4, "    ");
  put(5, 4, "    ");
  p.config.enter_mode = 'D';
  edit("");
  EXPECT_EQ(line(), 2);
  edit("Enter");
  EXPECT_EQ(line(), 5);
  EXPECT_EQ(column(), 4);
  edit("Enter");  // the last field: Enter leaves the cursor where it is
  EXPECT_EQ(line(), 5);
  EXPECT_EQ(column(), 4);
  p.config.enter_mode = 'W';
  edit("Enter");
  EXPECT_EQ(line(), 6);
  EXPECT_EQ(column(), 0);
}

using Toggles = EditorFixture;

TEST_F(Toggles, AttributesOnPlainCellsOnly) {
  make_form(20, 80, FORM_COMPLETED);
  put(0, 0, "ab");
  put(0, 2, "\xC4");
  put(0, 3, "P", CellFlags::Protected);
  // A change moves the cursor right; a refusal beeps and leaves it in place. Alt+4 and the second
  // Alt+B both meet the line character in column 2, hence two beeps and column 2.
  edit("Alt+B Alt+U Alt+4 Alt+B");
  EXPECT_EQ(flags(0, 0), CellFlags::Bold);
  EXPECT_EQ(flags(0, 1), CellFlags::Underline);
  EXPECT_EQ(flags(0, 2), 0);
  EXPECT_EQ(flags(0, 3), CellFlags::Protected);
  EXPECT_EQ(bells(), 2);
  EXPECT_EQ(column(), 2);
  // Protection, unlike the attributes, is accepted on the line character. It moves the cursor to
  // column 3, so two Lefts and Alt+1 change column 1 and end in column 2.
  edit("Alt+O Left Left Alt+1");
  EXPECT_EQ(flags(0, 2), CellFlags::Protected);
  EXPECT_EQ(flags(0, 1), CellFlags::Underline | CellFlags::Attr1);
  EXPECT_EQ(h.row(24, 40, 7), "Pub....");  // the cursor is on the cell just protected
}

TEST_F(Toggles, ProtectionIsRefusedInAMasterForm) {
  make_form(20, 80);
  edit("Alt+O");
  EXPECT_EQ(flags(0, 0), 0);
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(column(), 0);
}

using EditorScreen = EditorFixture;

TEST_F(EditorScreen, TitleAndStatusLines) {
  make_form(64, 80);
  p.form.settings.file_name = "/forms/BUDGET.FRM";
  put(3, 7, "A", CellFlags::Protected | CellFlags::Attr3);
  p.form.view.cursor_row = 3;
  p.form.view.cursor_column = 7;
  edit("");
  EXPECT_EQ(h.row(0), status_top_text("/forms/BUDGET.FRM", 64, 80));
  EXPECT_EQ(h.row(24, 0, 5), "Line:");
  // Line and column are shown counted from 1, and the 65 further on is the code of the A under the
  // cursor.
  EXPECT_EQ(h.row(24, 5, 3), "  4");
  EXPECT_EQ(h.row(24, 17, 3), "  8");
  EXPECT_EQ(h.row(24, 29, 3), " 65");
  EXPECT_EQ(h.row(24, 40, 7), "Pub..3.");
  EXPECT_EQ(h.row(24, 49, 3), "OVR");
  EXPECT_EQ(h.row(24, 54), "F1->Help  F10->Editor Menu");
  EXPECT_EQ(h.screen().image.cursor_row, 4);
  EXPECT_EQ(h.screen().image.cursor_col, 7);
}

}  // namespace
}  // namespace qlwn
