// The block and line cell logic on a form alone: pictures before and after
// (see tests/support/form_scenario.h); '@' is the target of copy and move or
// the line of insert and delete.
#include <gtest/gtest.h>

#include "editor/blocks/block_cells.h"
#include "editor/form_commands/form_cells.h"
#include "support/form_scenario.h"

namespace qlwn {
namespace {

using test::CellPos;
using test::Picture;

struct FormCase {
  std::string name;
  Picture before;
  Picture after;
  Picture before_flags = {};
  Picture after_flags = {};
  int lines = 10;
  int columns = 20;
};

// Loads the case into a fresh form, runs `op` with the '@' cell, and
// compares the text (with the block marks `op` leaves) and the flags.
template <typename Op>
void check(const FormCase& c, Op op) {
  auto form = std::make_unique<Form>();
  form->settings.lines = c.lines;
  form->settings.columns = c.columns;
  CellPos at = test::load_picture(*form, c.before, c.before_flags);
  op(*form, at);
  int lines = static_cast<int>(std::max({c.before.size(), c.after.size(), c.after_flags.size()}));
  EXPECT_EQ(test::form_picture(*form, lines, FORM_MAX_COLUMNS), test::picture_text(c.after, lines)) << c.name;
  if (!c.after_flags.empty()) {
    EXPECT_EQ(test::flags_picture(*form, lines, FORM_MAX_COLUMNS), test::picture_text(c.after_flags, lines, '.'))
        << c.name;
  }
}

// Copy or move, leaving the returned rectangle marked as the block.
template <BlockRect (*F)(Form&, const BlockRect&, int, int)>
void copy_like(Form& f, CellPos at) {
  BlockRect r = F(f, block_marks(f.view), at.line, at.column);
  f.view.block_marked = r.valid();
  set_block_marks(f.view, r);
}

const std::string RIGHT_EDGE_GAP(17, ' ');

TEST(BlockCells, Copy) {
  // clang-format off
  const FormCase cases[] = {
      {"one line down over itself", {"{abc", "@def}"}, {"abc", "{abc", "def}"}},
      {"one line up over itself", {"@", "{abc", "def}"}, {"{abc", "def}", "def"}},
      {"one column right over itself", {"{a@bc}"}, {"a{abc}"}},
      {"one column left over itself", {"@x{abc}"}, {"{abc}c"}},
      {"clipped at the right edge", {"{ab}" + RIGHT_EDGE_GAP + "@ "}, {"ab" + RIGHT_EDGE_GAP + "{a}"}},
      {"clipped at the bottom edge", {"{ab", "cd}", "", "", "", "", "", "", "", "@"},
       {"ab", "cd", "", "", "", "", "", "", "", "{ab}"}},
      {"protected source copies unprotected, protected target kept",
       {"{a#c}", "@xyz"}, {"a#c", "{x#c}"}, {".p.", "p.."}, {".p.", "p.."}},
      {"flags travel with the characters", {"{ab}", "@"}, {"ab", "{ab}"}, {"bu"}, {"bu", "bu"}},
  };
  // clang-format on
  for (const FormCase& c : cases) check(c, copy_like<block_copy_cells>);
}

TEST(BlockCells, Move) {
  // clang-format off
  const FormCase cases[] = {
      {"one line down over itself", {"{ab", "@cd}"}, {"", "{ab", "cd}"}},
      {"one line up over itself", {"@", "{ab", "cd}"}, {"{ab", "cd}"}},
      {"one column right over itself", {"{a@bc}"}, {" {abc}"}},
      {"one column left over itself", {"@x{abc}"}, {"{abc}"}},
      {"clipped at the right edge", {"{ab}" + RIGHT_EDGE_GAP + "@ "}, {RIGHT_EDGE_GAP + "  {a}"}},
      // A protected source cell stays; its target gets a blank with flags 0,
      // never a stale character.
      {"protected cells in source and target", {"{a#c}", "@xyz"}, {" #", "{x c}"}, {".p.", "p.."},
       {".p", "p"}},
  };
  // clang-format on
  for (const FormCase& c : cases) check(c, copy_like<block_move_cells>);
}

TEST(BlockCells, DeleteBlanksOnlyUnprotectedCells) {
  const FormCase c{"delete", {"x{a#c", " de}f"}, {"x #c", "   f"}, {".bp.", ".uu."}, {"..p", ""}};
  check(c, [](Form& f, CellPos) {
    block_delete_cells(f, block_marks(f.view));
    f.view.block_marked = false;
  });
}

TEST(BlockCells, InsertAndDeleteLine) {
  // Column 0 has no protection; column 1 a protected cell on line 1; column
  // 2 protected cells on lines 0 and 1: every pairing of the rules.
  const Picture completed = {"@acQ", "bPR", "hdf", "ieg"};
  const Picture completed_flags = {"..p", ".pp", "...", "..."};
  // clang-format off
  const FormCase inserts[] = {
      {"master: the last line is pushed out", {"a", "@b", "c", "d"}, {"a", "", "b", "c"}, {}, {}, 4, 8},
      {"completed: protected cells stay, text around them is lost", completed, {"  Q", "aPR", "b", "hdf"},
       completed_flags, {"..p", ".pp", "", ""}, 4, 8},
      {"on the last line", {"a", "b", "c", "@d"}, {"a", "b", "c", ""}, {}, {}, 4, 8},
  };
  // clang-format on
  for (const FormCase& c : inserts) check(c, [](Form& f, CellPos at) { line_insert_cells(f, at.line); });
  // clang-format off
  const FormCase deletes[] = {
      {"master: the last line becomes blank", {"a", "@b", "c", "d"}, {"a", "c", "d", ""}, {}, {}, 4, 8},
      {"completed: protected cells stay, text below them is lost", completed, {"b Q", "hPR", "ieg", ""},
       completed_flags, {"..p", ".pp", "", ""}, 4, 8},
      {"on the last line", {"a", "b", "c", "@d"}, {"a", "b", "c", ""}, {}, {}, 4, 8},
  };
  // clang-format on
  for (const FormCase& c : deletes) check(c, [](Form& f, CellPos at) { line_delete_cells(f, at.line); });
}

TEST(FormCells, ClearKeepsProtectedCellsInTheWholePlanes) {
  auto form = std::make_unique<Form>();
  form->settings.lines = 4;
  form->settings.columns = 10;
  test::load_picture(*form, {"Name:Ann", "Date:"}, {"ppppp.b", "ppppp"});
  form->cell(100, 200).ch = 'z';  // beyond the form's size
  form->cell(131, 247).ch = 'P';
  form->flag(131, 247) = CellFlags::Protected;
  clear_unprotected_cells(*form);
  EXPECT_EQ(test::form_picture(*form, 2, 20), "Name:\nDate:");
  EXPECT_EQ(test::flags_picture(*form, 2, 20), "ppppp\nppppp");
  EXPECT_EQ(form->cell(100, 200).ch, ' ');
  EXPECT_EQ(form->cell(131, 247).ch, 'P');
}

TEST(FormCells, FieldMarkersFillAndLeaveTheBlanksInsideTheForm) {
  auto form = std::make_unique<Form>();
  form->settings.lines = 2;
  form->settings.columns = 8;
  test::load_picture(*form, {"ab  ~", "  x", "   "}, {"..pp", "...", ""});
  add_field_markers(*form);
  EXPECT_EQ(test::form_picture(*form, 3, 20), "ab  ~~~~\n~~x~~~~~\n");  // line 2 lies outside the form
  EXPECT_EQ(test::flags_picture(*form, 2, 20), "..pp\n");
  delete_field_markers(*form);
  EXPECT_EQ(test::form_picture(*form, 3, 20), "ab\n  x\n");
}

}  // namespace
}  // namespace qlwn
