// Ctrl+N, Ctrl+D, Ctrl+T and Ctrl+F in the editor, by key and by menu item.
#include <gtest/gtest.h>

#include "editor/editor_menu_items.h"
#include "editor_fixture.h"
#include "screen/menus/menu_table.h"

namespace qlwn {
namespace {

using test::EditorFixture;

struct AutoFieldCommands : EditorFixture {
  void SetUp() override {
    EditorFixture::SetUp();
    build_editor_menu(p.menus.editor_menu);
    make_form(20, 80);
    // 9 March 2001, 00:30:05.
    h.platform.set_local_time(LocalTime{2001, 3, 9, 0, 30, 5});
  }
  void cursor_to(int line, int column) {
    p.form.view.cursor_row = line;
    p.form.view.cursor_column = column;
  }
  const AutoNumberField& number() const { return p.form.settings.auto_number; }
  const AutoField& date() const { return p.form.settings.auto_date; }
  const AutoField& time() const { return p.form.settings.auto_time; }
};

TEST_F(AutoFieldCommands, NumberAtTheLastColumnsIsRefusedAndAcceptedOneEarlier) {
  cursor_to(2, 75);
  edit("Ctrl+N");
  EXPECT_TRUE(h.shows("Modify Auto Number"));
  EXPECT_TRUE(h.shows(" L Change the default length from 5"));
  EXPECT_TRUE(h.shows(" Status: Auto number function is not active."));
  edit("Ctrl+N U");
  EXPECT_TRUE(h.shows("  Not enough space to place auto number here!"));
  EXPECT_EQ(bells(), 1);
  edit("Ctrl+N U x");
  EXPECT_FALSE(number().present);
  EXPECT_EQ(text(2, 75, 5), "     ");

  cursor_to(2, 74);
  edit("Ctrl+N u");
  EXPECT_TRUE(number().present);
  EXPECT_EQ(number().line, 3);
  EXPECT_EQ(number().column, 75);
  EXPECT_EQ(text(2, 74, 5), "00001");
  EXPECT_EQ(h.row(3, 74, 5), "00001");  // the window shows it at once
}

TEST_F(AutoFieldCommands, NumberLengthThreeRewritesThePlacedNumber) {
  cursor_to(4, 10);
  edit("Ctrl+N U");
  ASSERT_EQ(text(4, 10, 5), "00001");
  // Through the menu: Other, NumbAutoSt.
  edit("F10 O N");
  EXPECT_TRUE(h.shows(" Status: Auto number is active at line 5 column 11 with 00001."));
  edit("F10 O N L");
  EXPECT_TRUE(h.shows("  Old auto number field width was 5."));
  edit("F10 O N L 3");
  EXPECT_EQ(text(4, 10, 5), "001  ");
  EXPECT_EQ(number().width, 3);
  EXPECT_EQ(number().digits, "001");

  edit("Ctrl+N L 0");
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(number().width, 3);
}

TEST_F(AutoFieldCommands, NumberClearKeepsTheCells) {
  cursor_to(4, 10);
  edit("Ctrl+N U Ctrl+N C");
  EXPECT_FALSE(number().present);
  EXPECT_EQ(text(4, 10, 5), "00001");
  edit("Ctrl+N Esc Ctrl+N Q");
  EXPECT_EQ(bells(), 1);
}

TEST_F(AutoFieldCommands, CompletedFormsRefuseTheSetups) {
  make_form(20, 80, FORM_COMPLETED);
  edit("Ctrl+N Ctrl+D Ctrl+T");
  EXPECT_EQ(bells(), 3);
  EXPECT_FALSE(h.shows("Modify Auto"));
}

TEST_F(AutoFieldCommands, DateWithAChosenFormat) {
  cursor_to(1, 60);
  edit("Ctrl+D");
  EXPECT_TRUE(h.shows("Modify Auto Date"));
  EXPECT_TRUE(h.shows(" S Select default date format (default is 0)"));
  edit("Ctrl+D S");
  EXPECT_TRUE(h.shows("Select Date Format"));
  EXPECT_TRUE(h.shows(" C  mm:dd:yy"));
  edit("Ctrl+D S \"5\" Enter");
  EXPECT_TRUE(h.shows(" S Select default date format (default is 5)"));
  edit("Ctrl+D U");
  EXPECT_FALSE(h.shows("Modify Auto Date"));
  EXPECT_TRUE(date().present);
  EXPECT_EQ(date().format, 5);
  EXPECT_EQ(date().line, 2);
  EXPECT_EQ(date().column, 61);
  EXPECT_EQ(text(1, 60, 9), "09 Mar 01");
}

TEST_F(AutoFieldCommands, TimeRefusedAtTheEdgeRepeatsTheQuestion) {
  cursor_to(1, 70);
  // Format 3 (hh:mm AM/PM) is 8 wide: it ends on column 77, leaving 78 and 79.
  edit("F10 O T S \"3\" Enter Esc");
  EXPECT_EQ(time().format, 3);
  EXPECT_FALSE(time().present);
  cursor_to(1, 72);
  edit("Ctrl+T U");
  EXPECT_TRUE(h.shows("  Not enough space to place auto time here!"));
  EXPECT_TRUE(h.shows("  Different time formats have different widths!"));
  edit("Ctrl+T U x");
  EXPECT_TRUE(h.shows("Press your selection (U, S, or C)?"));
  edit("Ctrl+T U x C");
  EXPECT_FALSE(time().present);
  EXPECT_EQ(time().format, 3);
  cursor_to(1, 71);
  edit("Ctrl+T U");
  EXPECT_TRUE(time().present);
  EXPECT_EQ(text(1, 71, 8), "12:30 AM");
}

TEST_F(AutoFieldCommands, FeedWritesAroundAProtectedLabel) {
  put(3, 2, "Date:", CellFlags::Protected);
  put(3, 7, "   ", CellFlags::Bold);
  cursor_to(3, 0);
  edit("Ctrl+F");
  EXPECT_TRUE(h.shows("Feed Date or Time"));
  edit("Ctrl+F D \"1\" Enter");
  // 03-09-01: the label's cells keep "Date:" and swallow "-09-0".
  EXPECT_EQ(text(3, 0, 10), "03Date:1  ");
  EXPECT_EQ(flags(3, 7), 0);
  EXPECT_EQ(flags(3, 2), CellFlags::Protected);
  EXPECT_EQ(p.editor.default_date_format, 1);
  EXPECT_FALSE(date().present);
}

TEST_F(AutoFieldCommands, FeedTimeFormatsByMenuAndEscapeChangesNothing) {
  struct Case {
    const char* keys;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {"\"0\" Enter", "00:30:05   "},
      {"\"1\" Enter", "00:30      "},
      {"\"2\" Enter", "12:30:05 AM"},
      {"\"3\" Enter", "12:30 AM   "},
      {"Esc", "           "},
  };
  // clang-format on
  int line = 0;
  for (const Case& c : cases) {
    cursor_to(line, 0);
    edit(std::string("F10 O F T ") + c.keys);
    EXPECT_EQ(text(line, 0, 11), c.text) << c.keys;
    ++line;
  }
  edit("Ctrl+F Esc");
  EXPECT_EQ(text(line, 0, 11), "           ");
}

TEST_F(AutoFieldCommands, FeedInACompletedForm) {
  make_form(20, 80, FORM_COMPLETED);
  cursor_to(0, 0);
  edit("Ctrl+F T \"1\" Enter");
  EXPECT_EQ(text(0, 0, 5), "00:30");
}

}  // namespace
}  // namespace qlwn
