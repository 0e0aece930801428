// The cell work of the line-drawing commands, as tables of a form before,
// an operation and the form after. Forms are written as rows of glyphs;
// "P" in a protection mask marks a protected cell.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/graphics/junction_patch.h"
#include "editor/graphics/line_cells.h"
#include "editor/graphics/line_palette_sets.h"
#include "editor/graphics/walk_around.h"
#include "support/form_cells.h"

namespace qlwn {
namespace {

using test::to_cp437;
using test::to_utf8;
using Rows = std::vector<std::string>;

// A form as big as the rows, holding them; cells under "P" are protected.
Form make_form(const Rows& rows, const Rows& protection = {}) {
  Form f;
  f.settings.lines = static_cast<int>(rows.size());
  // The width is counted after conversion, because a box glyph is one byte in CP437 but three in
  // UTF-8: "┌─┐" is 3 cells, not 9. The first row sets the width for the whole form, and an empty
  // list of rows throws here.
  f.settings.columns = static_cast<int>(to_cp437(rows.at(0)).size());
  for (size_t line = 0; line < rows.size(); ++line) {
    std::string cells = to_cp437(rows[line]);
    test::put_text(f, static_cast<int>(line), 0, cells);
    // The mask may have fewer or shorter rows than the form; cells it does not reach stay as
    // put_text left them.
    if (line < protection.size())
      for (size_t column = 0; column < protection[line].size(); ++column)
        if (protection[line][column] == 'P')
          f.flag(static_cast<int>(line), static_cast<int>(column)) = CellFlags::Protected;
  }
  return f;
}

// Reads only the cells inside the form's size, so a test that cares about cells beyond it must
// look at them directly.
Rows form_rows(const Form& f) {
  Rows rows;
  for (int line = 0; line < f.settings.lines; ++line)
    rows.push_back(to_utf8(test::cells_text(f, line, 0, f.settings.columns)));
  return rows;
}

// The operation runs on a form built from before and protection. Only the text is compared with
// after, so a change of flags alone goes unnoticed.
struct CellCase {
  const char* name;
  Rows before;
  Rows protection;
  std::function<void(Form&)> operation;
  Rows after;
};

void run_cases(const std::vector<CellCase>& cases) {
  for (const CellCase& c : cases) {
    Form f = make_form(c.before, c.protection);
    c.operation(f);
    EXPECT_EQ(form_rows(f), c.after) << c.name;
  }
}

TEST(TwoPressLine, DrawsAlongTheSharedLineOrColumn) {
  auto press_twice = [](CellPos a, CellPos b) {
    // The ends are captured by value because this lambda is run later, when the parameters of
    // press_twice are gone.
    return [a, b](Form& f) {
      // The first press only stores the anchor. The second draws from there, with 196 along a
      // shared line or 179 along a shared column, and clears the anchor. When both presses hit one
      // cell, the vertical character is used.
      EXPECT_EQ(two_press_line(f, f.settings.draw_anchor, a, 196, 179), LinePress::Anchored);
      EXPECT_EQ(two_press_line(f, f.settings.draw_anchor, b, 196, 179), LinePress::Drawn);
      EXPECT_FALSE(f.settings.draw_anchor.set);
    };
  };
  run_cases({
      {"horizontal, right to left", {"......", "......"}, {}, press_twice({1, 4}, {1, 1}), {"......", ".────."}},
      {"vertical", {"...", "...", "..."}, {}, press_twice({0, 1}, {2, 1}), {".│.", ".│.", ".│."}},
      {"one cell is vertical", {"...", "..."}, {}, press_twice({1, 2}, {1, 2}), {"...", "..│"}},
      {"protected cells keep their text", {"abcdef"}, {"..P..."}, press_twice({0, 0}, {0, 5}), {"──c───"}},
  });
}

TEST(TwoPressLine, RefusesASlantAndForgetsTheAnchor) {
  Form f = make_form({"....", "...."});
  two_press_line(f, f.settings.draw_anchor, {0, 0}, 196, 179);
  // (0, 0) and (1, 2) share neither line nor column, so nothing is drawn. The anchor is dropped as
  // well, which makes the same press below count as a first end again.
  EXPECT_EQ(two_press_line(f, f.settings.draw_anchor, {1, 2}, 196, 179), LinePress::Diagonal);
  EXPECT_FALSE(f.settings.draw_anchor.set);
  EXPECT_EQ(form_rows(f), (Rows{"....", "...."}));
  EXPECT_EQ(two_press_line(f, f.settings.draw_anchor, {1, 2}, 196, 179), LinePress::Anchored);
}

TEST(TwoPressLine, SkipsCellsOutsideTheForm) {
  Form f = make_form({"....", "...."});
  f.settings.draw_anchor = LineAnchor{true, 1, 200};  // left from a larger size
  // The line would run from column 1 to 200, but only columns 1 to 3 lie in the form. Column 4,
  // the first one outside, is checked below and must still be blank.
  EXPECT_EQ(two_press_line(f, f.settings.draw_anchor, {1, 1}, 196, 179), LinePress::Drawn);
  EXPECT_EQ(form_rows(f), (Rows{"....", ".───"}));
  EXPECT_EQ(f.cell(1, 4).ch, ' ');
}

TEST(BoxOutline, DrawsCornersThenEdgesThenSides) {
  // A rectangle is top, left, bottom, right, counted from 0 with both ends included. Where corners
  // fall on one cell the later one stays: a box of one line shows the bottom corners, and a box of
  // one column the right ones.
  auto box = [](int set, BlockRect r) { return [set, r](Form& f) { box_outline(f, palette_set(set), r); }; };
  // clang-format off
  run_cases({
      {"set 1", {".....", ".....", "....."}, {}, box(1, {0, 0, 2, 4}), {"┌───┐", "│...│", "└───┘"}},
      {"set 4 inside", {"......", "......", "......", "......"}, {}, box(4, {1, 1, 3, 4}),
       {"......", ".╔══╗.", ".║..║.", ".╚══╝."}},
      {"one line", {"....", "...."}, {}, box(1, {1, 0, 1, 3}), {"....", "└──┘"}},
      {"one column", {"...", "...", "..."}, {}, box(1, {0, 1, 2, 1}), {".┐.", ".│.", ".┘."}},
      {"protected gaps", {"abcd", "efgh", "ijkl"}, {"P...", "...P"}, box(2, {0, 0, 2, 3}),
       {"a══╕", "│fgh", "╘══╛"}},
  });
  // clang-format on
}

TEST(GridFill, RulesTheRectangle) {
  auto grid = [](BlockRect r, int v, int h) { return [r, v, h](Form& f) { grid_fill(f, r, v, h); }; };
  const Rows text7 = {"abcdefg", "abcdefg", "abcdefg", "abcdefg", "abcdefg"};
  // clang-format off
  run_cases({
      {"steps 2 and 3 on 5 x 7", text7, {}, grid({0, 0, 4, 6}, 2, 3),
       {"┌──┬──┐", "│  │  │", "├──┼──┤", "│  │  │", "└──┴──┘"}},
      {"steps 1 and 1", {"xxx", "xxx", "xxx"}, {}, grid({0, 0, 2, 2}, 1, 1), {"┌┬┐", "├┼┤", "└┴┘"}},
      {"one line", {"xxxxx"}, {}, grid({0, 0, 0, 4}, 1, 2), {"┌─┬─┐"}},
      {"offset block keeps its surroundings", {"xxxxxx", "xxxxxx", "xxxxxx", "xxxxxx"}, {},
       grid({1, 1, 3, 4}, 9, 9), {"xxxxxx", "x┌──┐x", "x│  │x", "x└──┘x"}},
      {"protected cells stay", {"abcde", "abcde", "abcde"}, {".....", "..P.."}, grid({0, 0, 2, 4}, 5, 2),
       {"┌─┬─┐", "│ c │", "└─┴─┘"}},
  });
  // clang-format on
}

TEST(GridFill, UsesTheFormsPalette) {
  Form f = make_form({"xxxxx", "xxxxx", "xxxxx"});
  // grid_fill takes no palette argument and draws with the one in the form, so set 4 gives double
  // lines.
  f.palette = palette_set(4);
  grid_fill(f, {0, 0, 2, 4}, 1, 2);
  EXPECT_EQ(form_rows(f), (Rows{"╔═╦═╗", "╠═╬═╣", "╚═╩═╝"}));
}

// The top line carries a digit in each tenth column. Each tenth line carries a plus sign in those
// columns and its own number at column 0, so of 25 lines the indexes 9 and 19 begin with 1 and 2.
// All other unprotected cells become dots.
TEST(CfoGrid, DotsMarksAndRulers) {
  Form nine = make_form(Rows(9, std::string(25, 'x')));
  cfo_grid_fill(nine);
  EXPECT_EQ(form_rows(nine)[0], ".........1.........2.....");
  for (int line = 1; line < 9; ++line) EXPECT_EQ(form_rows(nine)[line], std::string(25, '.'));

  Form ten = make_form(Rows(10, std::string(40, 'x')), {"", "", "", "", "", "", "", "", "", "PP.......P"});
  // A letter different from the x around it shows that the cell's own text is kept.
  ten.cell(9, 1).ch = 'k';
  cfo_grid_fill(ten);
  Rows rows = form_rows(ten);
  EXPECT_EQ(rows[0], ".........1.........2.........3.........4");
  EXPECT_EQ(rows[5], std::string(40, '.'));
  // Protected cells keep their text: "x" at column 0 and 9, "k" at column 1.
  EXPECT_EQ(rows[9], "xk.......x.........+.........+.........+");
  EXPECT_EQ(ten.flag(9, 0), CellFlags::Protected);

  Form big = make_form(Rows(25, std::string(12, 'x')));
  cfo_grid_fill(big);
  rows = form_rows(big);
  EXPECT_EQ(rows[9], "1........+..");
  EXPECT_EQ(rows[19], "2........+..");
  EXPECT_EQ(rows[24], "............");
}

// The digit is the count of tens modulo 10: column 89 is the 90th and gives 9, column 99 the 100th
// and gives 0, column 109 the 110th and gives 1.
TEST(CfoGrid, RulerDigitsWrapAfterNine) {
  Form f = make_form({std::string(120, 'x'), std::string(120, 'x')});
  cfo_grid_fill(f);
  EXPECT_EQ(f.cell(0, 89).ch, '9');
  EXPECT_EQ(f.cell(0, 99).ch, '0');
  EXPECT_EQ(f.cell(0, 109).ch, '1');
}

// A box character is replaced by the one whose arms meet those of its four neighbours. The bar at
// (1, 1) in the second case has bars above and below and a line to its right, so it becomes "├".
// Letters and dots have no arms and are not changed themselves.
TEST(PatchCells, JoinsCrossingAndTouchingLines) {
  auto patch = [](Form& f) { patch_cells(f); };
  // clang-format off
  run_cases({
      {"crossing lines", {"...│...", "───│───", "...│..."}, {}, patch, {"...│...", "───┼───", "...│..."}},
      {"lines stopping beside a vertical one", {".│...│.", ".│───│.", ".│...│."}, {}, patch,
       {".│...│.", ".├───┤.", ".│...│."}},
      {"a straight line stays", {"........", ".──────.", "........"}, {}, patch,
       {"........", ".──────.", "........"}},
      {"double lines at the form's corners", {"╔══", "║..", "║.."}, {}, patch, {"╔══", "║..", "║.."}},
      {"a box made of crosses", {"┼┼┼", "┼.┼", "┼┼┼"}, {}, patch, {"┌─┐", "│.│", "└─┘"}},
      {"text is never touched", {"a│b", "───", "c│d"}, {}, patch, {"a│b", "─┼─", "c│d"}},
      {"protected crossing stays", {"...│...", "───│───", "...│..."}, {"", "...P"}, patch,
       {"...│...", "───│───", "...│..."}},
  });
  // clang-format on
}

// An edge cell's neighbour beyond the form is a blank, not the cell at the
// other end of the next or previous line.
TEST(PatchCells, EdgeNeighboursDoNotWrapAround) {
  Form f = make_form({"│......│", "│......│"});
  f.cell(0, 8).ch = 196;                     // right of the last column of line 0
  f.cell(1, 8).ch = 196;                     // right of the last column of line 1
  f.cell(0, FORM_MAX_COLUMNS - 1).ch = 196;  // where column -1 of line 1 would alias
  patch_cells(f);
  EXPECT_EQ(form_rows(f), (Rows{"│......│", "│......│"}));
}

TEST(PatchCells, KeepsFlagsAndPatchesInScanOrder) {
  Form f = make_form({"┼┼.", "┼..", "..."});
  // This cell changes from a cross to a line, which shows that patch_cells rewrites the character
  // and leaves the flags.
  f.flag(0, 1) = CellFlags::Bold;
  patch_cells(f);
  // The corner (0, 0) is patched first and sees crosses to its right and
  // below; (0, 1) then sees the corner's new right arm.
  EXPECT_EQ(form_rows(f), (Rows{"┌─.", "│..", "..."}));
  EXPECT_EQ(f.flag(0, 1), CellFlags::Bold);
}

TEST(JunctionAt, ClearsFlagsUnlessProtected) {
  Form f = make_form({".│.", "─│─", ".│."}, {"", "", ""});
  f.flag(1, 1) = CellFlags::Underline;
  junction_at(f, 1, 1);
  EXPECT_EQ(to_utf8(test::cells_text(f, 1, 1, 1)), "┼");
  // Unlike patch_cells, junction_at resets the flags of the cell it changes.
  EXPECT_EQ(f.flag(1, 1), 0);
  f.flag(1, 1) = CellFlags::Protected;
  // The cell is a plain bar again, so turning it into a cross would show; protection must prevent
  // that.
  f.cell(1, 1).ch = 179;
  junction_at(f, 1, 1);
  EXPECT_EQ(f.cell(1, 1).ch, 179);
}

// Moves the walk as the editor does and applies the pen.
void walk_move(Form& f, WalkState& w, CellPos& at, int direction) {
  CellPos before = at;
  // The old direction has to be saved before it is overwritten, because a corner depends on both.
  // The last position is updated only after the pen has acted, so during that call it still names
  // the cell being left.
  w.prev_direction = w.direction;
  if (direction == WALK_LEFT) --at.column;
  if (direction == WALK_UP) --at.line;
  if (direction == WALK_RIGHT) ++at.column;
  if (direction == WALK_DOWN) ++at.line;
  w.direction = direction;
  walk_pen_action(f, w, before, at);
  w.last_line = at.line;
  w.last_column = at.column;
}

TEST(WalkPen, GraphicsPenTurnsTheCorner) {
  Form f = make_form({".....", ".....", "....."});
  WalkState w;
  CellPos at{0, 1};
  w.last_line = at.line;
  w.last_column = at.column;
  w.pen = 'G';
  walk_pen_action(f, w, at, at);  // choosing the pen draws where the cursor stands
  walk_move(f, w, at, WALK_RIGHT);
  walk_move(f, w, at, WALK_RIGHT);
  // Going right and then down turns the cell at (0, 3) into the top right corner, and the cell
  // reached below gets a vertical line.
  walk_move(f, w, at, WALK_DOWN);
  EXPECT_EQ(form_rows(f), (Rows{".──┐.", "...│.", "....."}));
}

TEST(WalkPen, EraseDragAndNeutral) {
  Form f = make_form({"abcd"}, {"..P."});
  WalkState w;
  CellPos at{0, 0};
  // The pen is set without a pen action on the starting cell, so "a" stays and the first move
  // blanks "b". The neutral move leaves "c", and the drag pen puts its star over "d".
  w.pen = 'E';
  walk_move(f, w, at, WALK_RIGHT);
  w.pen = 'N';
  walk_move(f, w, at, WALK_RIGHT);
  w.pen = 'D';
  w.drag_char = '*';
  walk_move(f, w, at, WALK_RIGHT);
  EXPECT_EQ(form_rows(f), (Rows{"a c*"}));
}

TEST(WalkPen, GraphicsPenLeavesProtectedCells) {
  Form f = make_form({"...", "..."}, {"", ".P."});
  WalkState w;
  w.pen = 'G';
  CellPos at{0, 1};
  w.last_line = 0;
  w.last_column = 1;
  walk_move(f, w, at, WALK_DOWN);
  // The cell being left shows a cross, while the protected cell the walk enters keeps its dot.
  EXPECT_EQ(form_rows(f), (Rows{".┼.", "..."}));
}

}  // namespace
}  // namespace qlwn
