// Line graphics in the running editor: each command by its key, its
// questions and notices, and the form it leaves.
#include <functional>
#include <string>

#include "editor/editor_menu_items.h"
#include "editor/graphics/line_palette_sets.h"
#include "editor_fixture.h"

namespace qlwn {
namespace {

using test::to_cp437;
using test::to_utf8;

struct LineGraphics : test::EditorFixture {
  void SetUp() override {
    EditorFixture::SetUp();
    build_editor_menu(p.menus.editor_menu);
  }

  // Keys that put the cursor on a cell of a form without a border that fits
  // the window.
  static std::string at(int line, int column) {
    std::string keys = "Ctrl+Home";
    for (int i = 0; i < line; ++i) keys += " Down";
    for (int i = 0; i < column; ++i) keys += " Right";
    return keys + " ";
  }

  std::string glyphs(int line, int column, int length) const { return to_utf8(text(line, column, length)); }

  void mark_block(int top, int left, int bottom, int right) {
    EditorView& v = p.form.view;
    v.block_marked = true;
    v.block_first_line = top;
    v.block_first_column = left;
    v.block_last_line = bottom;
    v.block_last_column = right;
  }
};

TEST_F(LineGraphics, CrossingLinesArePatchedIntoJunctions) {
  make_form(12, 20);
  edit(at(3, 2) + "F5 " + at(7, 2) + "F5 " +    // left vertical
       at(3, 12) + "F5 " + at(7, 12) + "F5 " +  // right vertical
       at(3, 7) + "F5 " + at(7, 7) + "F5 " +    // middle vertical
       at(5, 3) + "F5 " + at(5, 11) + "F5 ");   // horizontal between the outer ones
  EXPECT_EQ(glyphs(5, 2, 11), "│─────────│");
  edit("Alt+P Y");
  EXPECT_EQ(glyphs(4, 2, 11), "│    │    │");
  EXPECT_EQ(glyphs(5, 2, 11), "├────┼────┤");
  EXPECT_EQ(glyphs(3, 2, 11), "│    │    │");
  EXPECT_EQ(glyphs(7, 2, 11), "│    │    │");
}

TEST_F(LineGraphics, PatchAsksOnlyFromMessageLevelThree) {
  make_form(5, 10);
  put(2, 0, to_cp437("──│──"));
  p.config.message_level = 3;
  edit("Alt+P N");
  EXPECT_EQ(glyphs(2, 0, 5), "──│──");
  edit("Alt+P");
  EXPECT_TRUE(h.shows("Patch Form"));
  p.config.message_level = 2;
  edit("Alt+P");
  EXPECT_EQ(glyphs(2, 0, 5), "─────");
  EXPECT_FALSE(h.shows("Patching Form"));  // the wait window is gone again
}

TEST_F(LineGraphics, ALineAtASlantIsRefused) {
  make_form(10, 20);
  edit(at(1, 1) + "F5 " + at(3, 4) + "F5");
  EXPECT_TRUE(h.shows("Draw Line Error"));
  EXPECT_TRUE(h.shows("Error in coordinates for drawing line!  F5 can draw"));
  EXPECT_EQ(bells(), 1);
  edit("Space " + at(3, 1) + "F5");  // the anchor is gone: this press is a first end again
  EXPECT_EQ(text(1, 0, 6) + text(3, 0, 6), std::string(12, ' '));
  EXPECT_TRUE(p.form.settings.draw_anchor.set);
  edit(at(3, 1) + "F6 " + at(4, 2) + "F6");
  EXPECT_TRUE(h.shows("Erase Line Error"));
  EXPECT_FALSE(p.form.settings.draw_anchor.set);  // F6 cleared the pending F5
}

TEST_F(LineGraphics, ResizingForgetsAPendingFirstEnd) {
  make_form(10, 20);
  edit(at(2, 2) + "F5 F2 Enter Enter " + at(2, 6) + "F5");
  EXPECT_EQ(text(2, 0, 8), std::string(8, ' '));
  EXPECT_TRUE(p.form.settings.draw_anchor.set);
  EXPECT_EQ(p.form.settings.draw_anchor.column, 6);
}

TEST_F(LineGraphics, EraseLineBlanksAndOneCellLineIsVertical) {
  make_form(10, 20);
  put(2, 0, "abcdefgh");
  edit(at(2, 6) + "F6 " + at(2, 2) + "F6 " + at(5, 5) + "F5 F5");
  EXPECT_EQ(text(2, 0, 8), "ab     h");
  EXPECT_EQ(glyphs(5, 5, 1), "│");
}

TEST_F(LineGraphics, BorderWithSetFourAndItsErase) {
  make_form(64, 80, FORM_COMPLETED);
  put(0, 10, "T", CellFlags::Protected);
  put(30, 79, "R", CellFlags::Protected);
  put(1, 1, "inside");
  edit("Alt+L 4 F7");
  EXPECT_TRUE(h.shows("Add Border To Form"));
  edit("Alt+L 4 F7 Y");
  EXPECT_EQ(glyphs(0, 0, 1) + glyphs(0, 79, 1) + glyphs(63, 0, 1) + glyphs(63, 79, 1), "╔╗╚╝");
  EXPECT_EQ(glyphs(0, 1, 9), "═════════");
  EXPECT_EQ(text(0, 10, 1), "T");
  EXPECT_EQ(glyphs(63, 40, 1), "═");
  EXPECT_EQ(glyphs(20, 0, 1) + glyphs(20, 79, 1), "║║");
  EXPECT_EQ(text(30, 79, 1), "R");
  EXPECT_EQ(flags(30, 79), CellFlags::Protected);
  edit("F8 N");
  EXPECT_EQ(glyphs(0, 0, 1), "╔");
  edit("F8 Y");
  EXPECT_EQ(text(0, 0, 10), std::string(10, ' '));
  EXPECT_EQ(text(0, 10, 1), "T");
  EXPECT_EQ(text(30, 79, 1), "R");
  EXPECT_EQ(text(63, 0, 80), std::string(80, ' '));
  EXPECT_EQ(text(1, 1, 6), "inside");
  EXPECT_EQ(p.form.palette, palette_set(4));  // the erase puts the palette back
}

TEST_F(LineGraphics, BoxNeedsAMarkedBlock) {
  make_form(10, 20);
  edit("Ctrl+B");
  EXPECT_TRUE(h.shows("You must first mark the outline"));
  EXPECT_EQ(bells(), 1);
  mark_block(2, 3, 4, 8);
  edit("Ctrl+B");
  EXPECT_TRUE(h.shows("OK to draw the box"));
  edit("Ctrl+B Y");
  EXPECT_EQ(glyphs(2, 3, 6), "┌────┐");
  EXPECT_EQ(glyphs(3, 3, 6), "│    │");
  EXPECT_EQ(glyphs(4, 3, 6), "└────┘");
}

TEST_F(LineGraphics, GridTwoByThreeInABlock) {
  make_form(10, 20);
  for (int line = 1; line <= 5; ++line) put(line, 2, "abcdefg");
  mark_block(1, 2, 5, 8);
  edit("Alt+K Y 0 2 3");
  EXPECT_EQ(bells(), 1);  // 0 is no step
  EXPECT_EQ(glyphs(1, 2, 7), "┌──┬──┐");
  EXPECT_EQ(glyphs(2, 2, 7), "│  │  │");
  EXPECT_EQ(glyphs(3, 2, 7), "├──┼──┤");
  EXPECT_EQ(glyphs(4, 2, 7), "│  │  │");
  EXPECT_EQ(glyphs(5, 2, 7), "└──┴──┘");
}

TEST_F(LineGraphics, GridQuestionsEndWithoutDrawing) {
  make_form(10, 20);
  put(1, 2, "abcdefg");
  const char* ways_out[] = {"Alt+K N", "Alt+K Esc", "Alt+K X", "Alt+K Y Esc", "Alt+K Y 2 Esc"};
  mark_block(1, 2, 3, 8);
  for (const char* keys : ways_out) {
    edit(keys);
    EXPECT_EQ(text(1, 2, 7), "abcdefg") << keys;
    EXPECT_FALSE(h.shows("Draw Grid Using Marked Block")) << keys;
  }
  p.form.view.block_marked = false;
  edit("Alt+K");
  EXPECT_TRUE(h.shows("block commands before you can draw a grid!"));
}

TEST_F(LineGraphics, OverlayGridOnATenByFortyForm) {
  make_form(10, 40);
  put(4, 4, "keep", CellFlags::Protected);
  mark_block(0, 0, 2, 2);
  edit("Alt+Y Y");
  EXPECT_EQ(text(0, 0, 40), ".........1.........2.........3.........4");
  EXPECT_EQ(text(9, 0, 40), "1........+.........+.........+.........+");
  EXPECT_EQ(text(4, 0, 10), "....keep..");
  EXPECT_FALSE(p.form.view.block_marked);
}

TEST_F(LineGraphics, PaletteChoiceAndTypingWithSetTwo) {
  make_form(10, 20);
  edit("Alt+L");
  EXPECT_TRUE(h.shows("Line Graphics Default Palette"));
  EXPECT_TRUE(h.shows(to_cp437("  1 ┌────┬────┐    2 ╒════╤════╕    3 ╓────╥────╖    4 ╔════╦════╗")));
  EXPECT_TRUE(h.shows(to_cp437(" Default set consists of the characters: ┌┐└┘─│├┤┬┴┼ ░▒▓█▌▐▀▄")));
  edit("Alt+L 2 Alt+F1 Ctrl+F1 Ctrl+F3");
  EXPECT_EQ(glyphs(0, 0, 3), "╒╪α");
  edit("Alt+L 7 Alt+L Esc");
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(p.form.palette, palette_set(2));
}

TEST_F(LineGraphics, WalkAroundWithPenGDrawsACorner) {
  make_form(10, 20);
  edit(at(2, 3) + "Alt+G");
  EXPECT_EQ(h.row(0, 0, 21), "Graphic Walk-Around: ");
  EXPECT_EQ(h.row(0).size(), 80u);
  EXPECT_EQ(h.row(24, 48, 30), "  Press Escape to exit.  Mode:");
  EXPECT_EQ(h.row(24, 78), "N ");
  edit(at(2, 3) + "Alt+G g Right Right Down");
  EXPECT_EQ(glyphs(2, 3, 3), "──┐");
  EXPECT_EQ(glyphs(3, 5, 1), "│");
  EXPECT_EQ(h.row(24, 78, 1), "G");
  // Esc leaves the walkaround; the editor's rows come back.
  edit(at(2, 3) + "Alt+G Esc");
  EXPECT_FALSE(p.editor.walk_mode);
  EXPECT_EQ(h.row(24, 0, 5), "Line:");
}

TEST_F(LineGraphics, WalkAroundPens) {
  make_form(10, 20);
  put(1, 0, "abcdef");
  // N moves without drawing; D drags the character under the cursor along;
  // E erases the cell it is chosen on and every cell it reaches.
  edit(at(1, 0) + "Alt+G Right d Right n Right e Right");
  EXPECT_EQ(text(1, 0, 6), "abb  f");
  // 1 to 4 choose a palette set; an unknown key beeps.
  edit(at(5, 0) + "Alt+G 4 g Right Right x");
  EXPECT_EQ(glyphs(5, 0, 3), "═══");
  EXPECT_EQ(bells(), 1);
  // Alt+L opens the palette window from the walkaround, which stays on.
  edit(at(5, 0) + "Alt+G Alt+L 1");
  EXPECT_TRUE(p.editor.walk_mode);
  EXPECT_EQ(p.form.palette, palette_set(1));
}

TEST_F(LineGraphics, WalkAroundPickPutsACharacterAndDragsIt) {
  make_form(10, 20, FORM_COMPLETED);
  put(2, 3, "L", CellFlags::Protected);
  // P opens the lookup; typing a character moves the box to it, Enter picks.
  edit(at(2, 0) + "Alt+G p");
  EXPECT_TRUE(h.shows("Input which character?"));
  edit(at(2, 0) + "Alt+G p \"*\" Enter");
  EXPECT_EQ(text(2, 0, 1), "*");
  EXPECT_EQ(p.editor.walk.pen, 'N');
  // The drag pen lays the picked character down; a protected cell takes
  // neither the pick nor the drag.
  edit(at(2, 0) + "Alt+G p \"#\" Enter d Right Right Right p \"+\" Enter");
  EXPECT_EQ(text(2, 0, 4), "###L");
  EXPECT_EQ(p.editor.walk.drag_char, '#');
  edit(at(2, 0) + "Alt+G p Esc");
  EXPECT_EQ(text(2, 0, 1), "#");
}

TEST_F(LineGraphics, CommandsFromTheGraphicsMenu) {
  make_form(10, 20);
  // F10 opens the menu on the Manual bar; the Graphics bar is five to the
  // right, its items one Down each.
  struct Case {
    int item;
    std::function<bool()> started;
  };
  const Case cases[] = {
      {1, [&] { return p.form.settings.draw_anchor.set; }},
      {2, [&] { return p.form.settings.erase_anchor.set; }},
      {3, [&] { return h.shows("Add Border To Form"); }},
      {4, [&] { return h.shows("Erase Border"); }},
      {5, [&] { return p.editor.walk_mode; }},
      {6, [&] { return h.shows("Patch Form"); }},
      {8, [&] { return h.shows("Draw Grid Using Marked Block"); }},
      {9, [&] { return h.shows("Line Graphics Default Palette"); }},
      {10, [&] { return h.shows("Add CFO Grid"); }},
  };
  for (const Case& c : cases) {
    std::string keys = "F10 Right Right Right Right Right";
    for (int i = 0; i < c.item; ++i) keys += " Down";
    edit(keys + " Enter");
    EXPECT_EQ(p.editor.last_menu_code, 600 + c.item);
    EXPECT_TRUE(c.started()) << "item " << c.item;
    p.form.settings.draw_anchor = p.form.settings.erase_anchor = LineAnchor{};
  }
}

}  // namespace
}  // namespace qlwn
