// Word wrap through the editor: Alt+W, its refusals and the field a
// completed form marks by itself, the mode's rows on the screen, the keys the
// mode refuses, and the cells after the mode ends.
#include <gtest/gtest.h>

#include "editor/blocks/block_rect.h"
#include "editor/editor_menu_items.h"
#include "editor_fixture.h"
#include "support/editor_scenario.h"

namespace qlwn {
namespace {

using test::EditorCase;
using test::EditorScenario;
using test::run_editor_case;

const char* const REFUSAL_LINE = "You must first mark a block AND be in it before using wordwrap (use the";
const char* const START_LINE = "Press any key to start wordwrap in the marked block.";
// At 80 characters this text fills the whole row, so comparing it with row 0 leaves no room for
// remains of the normal status line.
const char* const MODE_ROW = "WordWrap now active.   Press F1 for help!   Most advanced commands are disabled.";

// In the pictures { and } enclose the marked block and @ stands before the cursor's cell. The
// block's width decides each wrap: in the first case it is 7 columns, "abc def" fills them, and
// the g pushes the whole word down as "defg". In the Del case the width is 10, so "abc def" (7)
// takes no " ghi" (11 in all), and ghi joins jk on the next line. The blank line after them ends
// the paragraph and stays.
TEST(WordWrapScenarios, TheModeEditsTheBlock) {
  // clang-format off
  const EditorCase cases[] = {
      {"a word is pushed to the next line as it is typed", {"{abc de@ ", "       }"}, "Alt+W Enter Ins \"fg\" Esc",
       {"{abc", "defg@   }"}},
      {"Del joins the lines below up to the block's end", {"{abc@", "def ghi", "jk", "", "          }"},
       "Alt+W Enter Del Esc", {"{abc@ def", "ghi jk", "", "", "          }"}},
      {"a key typed ahead stops the reflow after the first word", {"{abcd@", "def ghi", "jk", "", "          }"},
       "Alt+W Enter Ahead\"\bx\" Esc", {"{abcx@def", "    ghi", "jk", "", "          }"}},
      {"field markers become spaces and stay so", {"{@a~b", "~~~}"}, "Alt+W Enter Esc", {"{@a b", "   }"}},
      {"a block of one line by three columns is accepted", {"{@ab }"}, "Alt+W Enter \"x\" Alt+W", {"{x@b }"}},
      {"Escape at the start box does not start the mode", {"{@ab}"}, "Alt+W Esc \"x\"", {"{x@b}"}},
      {"editor commands are refused while the mode runs", {"{@ab", "cd}"}, "Alt+W Enter Alt+D F9 Alt+C Esc",
       {"{@ab", "cd}"}, {}, {}, 3},
  };
  // clang-format on
  for (const EditorCase& c : cases) EXPECT_TRUE(run_editor_case(EditorScenario{}, c));
}

// Each refusal must leave text, cursor and protection as they were; the Esc after Alt+W only
// closes the message box. In the rows with ".p" the second cell, the colon, is protected: inside a
// block it rules the block out, and under the cursor it leaves no field to mark.
TEST(WordWrapScenarios, StartIsRefusedWithoutAUsableBlock) {
  EditorScenario completed;
  completed.type = FORM_COMPLETED;
  struct Refusal {
    EditorScenario scenario;
    EditorCase c;
  };
  const Refusal cases[] = {
      {{}, {"no block in a master form", {"@abc"}, "Alt+W Esc", {"@abc"}, {}, {}, 1}},
      {{}, {"the cursor outside the block", {"{ab}", "@"}, "Alt+W Esc", {"{ab}", "@"}, {}, {}, 1}},
      {{}, {"a hidden block", {"{@ab}"}, "Alt+H Alt+W Esc", {"@ab"}, {}, {}, 1}},
      {completed, {"a protected cell in the block", {"{@a:b}"}, "Alt+W Esc", {"{@a:b}"}, {".p"}, {".p"}, 1}},
      {completed, {"the cursor on a protected cell and no block", {"a@:b"}, "Alt+W Esc", {"a@:b"}, {".p"}, {".p"}, 1}},
  };
  for (const Refusal& r : cases) EXPECT_TRUE(run_editor_case(r.scenario, r.c));
}

using WordWrapEditor = test::EditorFixture;

// No key follows Alt+W, so the box is still on the screen when its texts are looked up. A master
// form gets no automatic block, which is why block_marked must still be false.
TEST_F(WordWrapEditor, RefusalShowsItsBox) {
  make_form(10, 40);
  put(0, 0, "abc");
  edit("Alt+W");
  EXPECT_TRUE(h.shows(REFUSAL_LINE)) << h.dump();
  EXPECT_TRUE(h.shows("characters are allowed in the marked block!"));
  EXPECT_TRUE(h.shows("Start WordWrap"));
  EXPECT_EQ(bells(), 1);
  EXPECT_FALSE(p.form.view.block_marked);
}

// A completed form with a 5-line, 40-column unprotected area framed by
// protected cells, the cursor inside it and no block.
struct FramedField : test::EditorFixture {
  void SetUp() override {
    EditorFixture::SetUp();
    make_form(20, 60, FORM_COMPLETED);
    for (int line = 2; line <= 8; ++line)
      for (int column = 4; column <= 45; ++column)
        if (line == 2 || line == 8 || column == 4 || column == 45) put(line, column, "#", CellFlags::Protected);
    p.form.view.cursor_row = 5;
    p.form.view.cursor_column = 10;
  }
};

TEST_F(FramedField, AltWMarksTheFieldAndAsks) {
  edit("Alt+W");
  EXPECT_TRUE(h.shows(START_LINE)) << h.dump();
  ASSERT_TRUE(p.form.view.block_marked);
  EXPECT_EQ(block_marks(p.form.view), (BlockRect{3, 5, 7, 44}));
}

TEST_F(FramedField, AnyKeyButEscapeStartsTheMode) {
  edit("Alt+W Enter");
  EXPECT_EQ(h.row(0), MODE_ROW);
  EXPECT_EQ(block_marks(p.form.view), (BlockRect{3, 5, 7, 44}));
}

// The field is marked before the question is asked, so declining the mode does not take the mark
// away again.
TEST_F(FramedField, TheBlockStaysAfterEscapeAtTheStartBox) {
  edit("Alt+W Esc");
  EXPECT_EQ(h.row(0, 0, 10), "Form name:");
  EXPECT_TRUE(p.form.view.block_marked);
}

TEST_F(WordWrapEditor, FieldEndsAtTheFormsLastColumn) {
  // Cells beyond the form's width are unprotected in the planes; the field
  // must not run into them.
  make_form(10, 40, FORM_COMPLETED);
  for (int column = 0; column < 40; ++column) {
    put(2, column, "-", CellFlags::Protected);
    put(4, column, "-", CellFlags::Protected);
  }
  // This colon bounds the field on the left, so it starts at column 30. On the right only the
  // form's width of 40 stops it, at column 39, giving one line of ten cells.
  put(3, 29, ":", CellFlags::Protected);
  p.form.view.cursor_row = 3;
  p.form.view.cursor_column = 32;
  edit("Alt+W");
  EXPECT_EQ(block_marks(p.form.view), (BlockRect{3, 30, 3, 39}));
  EXPECT_TRUE(h.shows(START_LINE));
}

struct WordWrapRows : test::EditorFixture {
  void SetUp() override {
    EditorFixture::SetUp();
    make_form(10, 40);
    put(0, 0, "abc");
    p.form.view.block_marked = true;
    set_block_marks(p.form.view, BlockRect{0, 0, 2, 9});
  }
};

TEST_F(WordWrapRows, WhileTheModeRuns) {
  edit("Alt+W Enter Right Down");
  const uint8_t mode_attr = static_cast<uint8_t>(colour_attr(p, COLOR_ALT_BG, COLOR_MAIN_TEXT));
  EXPECT_EQ(h.row(0), MODE_ROW);
  EXPECT_EQ(h.attr(0, 0), mode_attr);
  EXPECT_EQ(h.row(24, 53), "   Press Escape to exit.   ");
  EXPECT_EQ(h.attr(24, 53), mode_attr);
  EXPECT_EQ(h.row(24, 5, 3), "  2");
  EXPECT_EQ(h.row(24, 17, 3), "  2");
  EXPECT_EQ(h.row(24, 49, 3), "OVR");
  // The blank lines of the block are separators while the mode runs.
  EXPECT_EQ(p.form.cell(1, 0).ch, 20);
  // The separator code has to reach the screen too, not just the form's storage.
  EXPECT_EQ(h.ch(2, 0), 20);
}

TEST_F(WordWrapRows, TheMenuItemStartsTheMode) {
  // TextFunc is the fourth drop-down, Word Wrap its sixth item.
  build_editor_menu(p.menus.editor_menu);
  // The first Enter chooses the item, which gives code 406 for menu 4, item 6; the second answers
  // the start box.
  edit("F10 Right Right Right Down Down Down Down Down Down Enter Enter");
  EXPECT_EQ(p.editor.last_menu_code, 406);
  EXPECT_EQ(h.row(0), MODE_ROW);
}

TEST_F(WordWrapRows, InsShowsTheMode) {
  edit("Alt+W Enter Ins");
  EXPECT_EQ(h.row(24, 49, 3), "INS");
}

// Separators turn back into spaces when the mode ends, so code 20 does not stay in the form.
// Insert mode switched on inside the mode outlives it, as does the block.
TEST_F(WordWrapRows, AfterTheMode) {
  edit("Alt+W Enter Ins Esc");
  EXPECT_EQ(p.form.cell(1, 0).ch, ' ');
  EXPECT_EQ(h.row(0, 0, 10), "Form name:");
  EXPECT_EQ(h.row(24, 54), "F1->Help  F10->Editor Menu");
  EXPECT_EQ(h.row(24, 49, 3), "INS");
  EXPECT_EQ(p.form.view.insert_mode, 1);
  EXPECT_TRUE(p.form.view.block_marked);
}

}  // namespace
}  // namespace qlwn
