// A new user on a real terminal (tmux, 80x25) types three lines, marks a
// block and copies it through Ctrl+K, moves it, deletes another block,
// inserts and deletes a line, answering each confirmation, saves, and the
// file is read back with the program's own form reader.
#include <gtest/gtest.h>

#include <string>

#include "forms/form_file.h"
#include "forms/form_model.h"
#include "shell/program.h"
#include "tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

// A command key, its confirmation box, and Y.
bool confirm(TmuxSession& t, const std::string& key, const std::string& title) {
  t.send_keys(key);
  if (!t.wait_for(title)) return false;
  t.send_keys("y");
  return t.wait_until([&] { return t.text().find(title) == std::string::npos; });
}

TEST(BlocksOnTerminal, CopyMoveDeleteInsertAndDeleteLinesThenSave) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-blocks");
  TmuxSession t(test::qlwn_command(), dir.path);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();

  // Create / TypeName: BLOCKS.FRM, 10 lines of 40 columns.
  t.send_keys("c");
  ASSERT_TRUE(t.wait_for("Type the name of a new master form")) << t.text();
  t.send_keys("t");
  ASSERT_TRUE(t.wait_for("Master form to create: NewForm.FRM")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "blocks"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of lines in form (2-132)?")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "10"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of columns per line(8-248)?")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "40"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Size: 10Lx40C")) << t.text();

  for (const char* line : {"alpha", "bravo", "charlie"}) {
    ASSERT_TRUE(test::type_text(t, line));
    t.send_keys("Enter");
  }
  ASSERT_TRUE(t.wait_for("Line:  4  Column:  1")) << t.text();

  // Mark "alpha" and "bravo" and copy them to line 5 with Ctrl+K, C.
  ASSERT_TRUE(test::press_then(t, "C-Home", "Line:  1  Column:  1")) << t.text();
  ASSERT_TRUE(test::mark_block_corner(t, "M-s", 1, 0)) << t.text();
  ASSERT_TRUE(test::press_then(t, "Down", "Line:  2  Column:  1"));
  for (const char* place : {"Column:  2", "Column:  3", "Column:  4", "Column:  5"})
    ASSERT_TRUE(test::press_then(t, "Right", place)) << t.text();
  ASSERT_TRUE(test::mark_block_corner(t, "M-e", 2, 1)) << t.text();
  for (const char* place : {"Line:  3", "Line:  4", "Line:  5"}) ASSERT_TRUE(test::press_then(t, "Down", place));
  ASSERT_TRUE(test::press_then(t, "C-Left", "Column:  1")) << t.text();
  t.send_keys("C-k");
  ASSERT_TRUE(t.wait_for("Ctrl+K Block Menu")) << t.text();
  ASSERT_TRUE(confirm(t, "c", "Copy Marked Block")) << t.text();
  ASSERT_TRUE(t.wait_until([&] { return t.lines()[5] == "alpha" && t.lines()[6] == "bravo"; })) << t.text();

  // Move the copy ten columns right.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(test::press(t, "Right"));
  ASSERT_TRUE(t.wait_for("Line:  5  Column: 11")) << t.text();
  ASSERT_TRUE(confirm(t, "M-m", "Move Marked Block")) << t.text();
  ASSERT_TRUE(t.wait_until([&] { return t.lines()[5] == "          alpha"; })) << t.text();

  // Mark "charlie" and delete it: Alt+S stretches the block up to line 3,
  // Alt+E shrinks it to "charlie".
  ASSERT_TRUE(test::press_then(t, "C-Home", "Line:  1  Column:  1")) << t.text();
  ASSERT_TRUE(test::press_then(t, "Down", "Line:  2"));
  ASSERT_TRUE(test::press_then(t, "Down", "Line:  3"));
  ASSERT_TRUE(test::mark_block_corner(t, "M-s", 3, 0)) << t.text();
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(test::press(t, "Right"));
  ASSERT_TRUE(test::mark_block_corner(t, "M-e", 4, 0)) << t.text();
  ASSERT_TRUE(confirm(t, "M-d", "Delete Marked Block")) << t.text();
  ASSERT_TRUE(t.wait_until([&] { return t.lines()[3].empty(); })) << t.text();

  // Insert a line at the top (Ctrl+J), then delete the emptied line 4.
  ASSERT_TRUE(test::press_then(t, "C-Home", "Line:  1  Column:  1")) << t.text();
  ASSERT_TRUE(confirm(t, "C-j", "Insert Line")) << t.text();
  ASSERT_TRUE(t.wait_until([&] { return t.lines()[2] == "alpha"; })) << t.text();
  for (const char* place : {"Line:  2", "Line:  3", "Line:  4"}) ASSERT_TRUE(test::press_then(t, "Down", place));
  ASSERT_TRUE(confirm(t, "C-y", "Delete Line")) << t.text();
  ASSERT_TRUE(t.wait_until([&] { return t.lines()[5] == "          alpha"; })) << t.text();

  // Save with Alt+X and leave.
  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("Save Form Option")) << t.text();
  t.send_keys("y");
  ASSERT_TRUE(t.wait_for("Save Master Form (FRM)")) << t.text();
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(t.wait_for("ResumeEd")) << t.text();
  ASSERT_TRUE(test::press_alone(t, "Escape", "Create a new master form (FRM)."));
  ASSERT_TRUE(test::quit_from_main_menu(t)) << t.text();

  test::HeadlessProgram h;
  Program& p = h.p();
  form_reset(p.form, p.print_options);
  form_clear_storage(p.form, p.config.colors);
  ASSERT_EQ(form_read(p, dir.file("BLOCKS.FRM")), FORM_READ_OK);
  const char* expected[] = {"", "alpha", "bravo", "", "          alpha", "          bravo", "", "", "", ""};
  for (int line = 0; line < 10; ++line) {
    std::string row;
    for (int c = 0; c < 40; ++c) row += static_cast<char>(p.form.cell(line, c).ch);
    std::string want = expected[line];
    EXPECT_EQ(row, want + std::string(40 - want.size(), ' ')) << "line " << line + 1;
  }
}

}  // namespace
}  // namespace qlwn
