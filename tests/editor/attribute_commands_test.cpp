// Ctrl+A, Ctrl+E, Alt+A and Alt+Z in the editor, by key and by menu item.
#include <gtest/gtest.h>

#include "editor/editor_menu_items.h"
#include "editor_fixture.h"
#include "forms/form_model.h"
#include "screen/menus/menu_table.h"

namespace qlwn {
namespace {

using test::EditorFixture;

constexpr uint8_t B = CellFlags::Bold;
constexpr uint8_t U = CellFlags::Underline;

struct AttributeCommands : EditorFixture {
  void SetUp() override {
    EditorFixture::SetUp();
    build_editor_menu(p.menus.editor_menu);
    make_form(20, 80);
  }
  // Marks lines 2 to 3, columns 0 to 5.
  void mark_block() {
    EditorView& v = p.form.view;
    v.block_marked = true;
    v.block_first_line = 2;
    v.block_last_line = 3;
    v.block_first_column = 0;
    v.block_last_column = 5;
    form_recolour_all(p.form, p.config.colors);
  }
  void cursor_to(int line, int column) {
    p.form.view.cursor_row = line;
    p.form.view.cursor_column = column;
  }
};

TEST_F(AttributeCommands, WithoutABlockTheyExplainAndChangeNothing) {
  put(2, 0, "text");
  edit("Ctrl+A");
  EXPECT_TRUE(h.shows("Add Attributes to Marked Block"));
  EXPECT_TRUE(h.shows(" operations before you can add attributes!"));
  EXPECT_EQ(bells(), 1);
  edit("Ctrl+A x F10 B R");
  EXPECT_TRUE(h.shows("Erase Attributes from Marked Block"));
  EXPECT_TRUE(h.shows(" operations before you can erase attributes!"));
  EXPECT_EQ(flags(2, 0), 0);
}

TEST_F(AttributeCommands, BoldAndUnderlineSkipLineGraphicsAndProtectedCells) {
  // clang-format off
  put(2, 0, "ab\xC4\xC4" "cd");
  // clang-format on
  put(3, 0, "ef");
  put(3, 2, "gh", CellFlags::Protected);
  mark_block();
  edit("Ctrl+A");
  EXPECT_TRUE(h.shows(" Add which attributes (UB1234PF~)? "));
  edit("Ctrl+A \"bu\" Enter");
  const uint8_t expected[2][6] = {{B | U, B | U, 0, 0, B | U, B | U},
                                  {B | U, B | U, CellFlags::Protected, CellFlags::Protected, B | U, B | U}};
  for (int line = 0; line < 2; ++line)
    for (int column = 0; column < 6; ++column)
      EXPECT_EQ(flags(2 + line, column), expected[line][column]) << line << "," << column;
  EXPECT_EQ(flags(4, 0), 0);  // outside the block
  EXPECT_TRUE(p.form.view.block_marked);
  EXPECT_EQ(h.attr(3, 0), cell_colour(p.form, p.config.colors, 2, 0));
}

TEST_F(AttributeCommands, FontEightThroughTheMenu) {
  put(2, 0, "abcdef", CellFlags::Attr2);
  mark_block();
  edit("F10 B A \"F\" Enter");
  EXPECT_TRUE(h.shows("Select HP Font for Text"));
  EXPECT_TRUE(h.shows("8  Font 8   Size is 27 point.   Selected with Alt1+3+4."));
  edit("F10 B A \"F\" Enter \"8\" Enter");
  EXPECT_EQ(flags(2, 0), 0x85);
  EXPECT_EQ(flags(3, 0), 0x85);  // blanks take fonts too
  cursor_to(2, 1);
  edit("");
  EXPECT_EQ(h.row(24, 40, 7), "pub1.34");
  EXPECT_EQ(p.editor.attributes.last_font, 8);
  // Escape in the font box: the other letters still apply.
  edit("Ctrl+A \"fb\" Enter Esc");
  EXPECT_EQ(flags(2, 0), 0x85 | B);
}

TEST_F(AttributeCommands, EraseEachLetter) {
  struct Case {
    const char* keys;
    uint8_t before, after;
    const char* text_after;
  };
  const uint8_t all = B | U | 0x85;
  // clang-format off
  const Case cases[] = {
      {"\"U\" Enter", all, B | 0x85, "a~ \xDB"},       {"\"b\" Enter", all, U | 0x85, "a~ \xDB"},
      {"\"1\" Enter", all, B | U | 0x81, "a~ \xDB"},   {"\"3\" Enter", all, B | U | 0x84, "a~ \xDB"},
      {"\"4\" Enter", all, B | U | 0x05, "a~ \xDB"},   {"\"2\" Enter", all | 0x02, all, "a~ \xDB"},
      {"\"F\" Enter Y", all, B | U, "a~ \xDB"},        {"\"F\" Enter N", all, all, "a~ \xDB"},
      {"\"~\" Enter", all, all, "a  \xDB"},            {"\"P\" Enter End Enter", all, all, "a~ \xDB"},
      {"\"P\" Enter #219 Enter", all, all, "a~  "},
  };
  // clang-format on
  for (const Case& c : cases) {
    put(2, 0, "a~ \xDB", c.before);
    mark_block();
    edit(std::string("Ctrl+E ") + c.keys);
    EXPECT_EQ(flags(2, 0), c.after) << c.keys;
    EXPECT_EQ(text(2, 0, 4), c.text_after) << c.keys;
  }
}

TEST_F(AttributeCommands, AddFillCharacterAndMarkers) {
  put(2, 0, "a  b", B);
  mark_block();
  edit("Ctrl+A \"~\" Enter");
  EXPECT_EQ(text(2, 0, 7), "a~~b~~ ");
  EXPECT_EQ(text(3, 0, 7), "~~~~~~ ");
  edit("Ctrl+E \"~\" Enter");
  EXPECT_EQ(text(2, 0, 7), "a  b   ");
  EXPECT_EQ(text(3, 0, 7), "       ");
  // The lookup starts on "!" (33); Right moves to '"'.
  edit("Ctrl+A \"P\" Enter Right Enter");
  EXPECT_EQ(text(2, 0, 7), "a\"\"b\"\" ");
  EXPECT_EQ(text(3, 0, 7), "\"\"\"\"\"\" ");
  EXPECT_EQ(flags(2, 1), B);
  EXPECT_EQ(p.editor.attributes.last_character, '"');
}

TEST_F(AttributeCommands, LookupShowsNineRowsAndTypesTheChosenCharacter) {
  cursor_to(5, 5);
  edit("Alt+A");
  EXPECT_TRUE(h.shows("Alternate Character Lookup"));
  EXPECT_TRUE(h.shows(" Selected ASCII character's decimal value: 33      hex value: 21"));
  // Row 8 of the grid (window row 21, screen row 22) ends with 255 in column 22.
  EXPECT_EQ(h.ch(22, 1 + 2 + 3 * 22), 255);
  EXPECT_EQ(h.ch(6, 3), '!');
  EXPECT_EQ(h.ch(5, 2), 0xDA);  // the box's top left corner
  // Down from the last row continues at the top of the previous column.
  edit("Alt+A End Down");
  EXPECT_TRUE(h.shows("decimal value: 54      hex value: 36"));
  edit("Alt+A End Down Enter");
  EXPECT_EQ(p.form.cell(5, 5).ch, '6');
  edit("Alt+A Esc");
  EXPECT_EQ(p.form.cell(5, 6).ch, ' ');
  // The next lookup starts on the character picked last.
  edit("Alt+A Enter");
  EXPECT_EQ(p.form.cell(5, 6).ch, '6');
  edit("Alt+A F2");
  EXPECT_GE(bells(), 1);
}

TEST_F(AttributeCommands, PrinterCommandCharacters) {
  cursor_to(1, 0);
  edit("Alt+Z");
  EXPECT_TRUE(h.shows("Add Greek Character"));
  EXPECT_TRUE(h.shows("1   Character \xE0   Command# 1   Macro01x.hpm   1. All printers"));
  EXPECT_TRUE(h.shows("2   Character \xE1   Command# 2   Macro02x.hpm   Seq 71 \xE1 on, 72 \xE1 off"));
  EXPECT_TRUE(h.shows("15  Character \xEE   Command# 15  Macro15x.hpm      or l=landscape."));
  edit("Alt+Z \"1\" Enter");
  EXPECT_EQ(p.form.cell(1, 0).ch, 0xE0);  // alpha
  EXPECT_EQ(column(), 1);
  edit("Alt+Z Backspace \"16\" Enter");
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(p.form.cell(1, 1).ch, ' ');
  EXPECT_EQ(column(), 1);
  // The number typed last is offered.
  edit("Alt+Z Enter");
  EXPECT_EQ(p.form.cell(1, 1).ch, 0xE0);
}

}  // namespace
}  // namespace qlwn
