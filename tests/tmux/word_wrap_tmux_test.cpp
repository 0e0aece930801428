// A new user on a real terminal (tmux, 80x25) marks a block, starts word
// wrap, types a sentence longer than the block is wide and watches it wrap,
// deletes a word and sees the words below move up, ends word wrap, saves,
// and the file is read back with the program's own form reader.
#include <gtest/gtest.h>

#include <string>

#include "forms/form_file.h"
#include "forms/form_model.h"
#include "shell/program.h"
#include "tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

// Types text one key at a time, each after the program has shown the one
// before (the cursor may go to the next line, so the text need not stand
// left of it).
bool type_keys(TmuxSession& t, const std::string& text) {
  for (char c : text)
    if (!test::press(t, c == ' ' ? "Space" : std::string(1, c))) return false;
  return true;
}

bool rows_are(TmuxSession& t, int first, const std::vector<std::string>& rows) {
  return t.wait_until([&] {
    std::vector<std::string> lines = t.lines();
    for (size_t i = 0; i < rows.size(); ++i)
      if (first + i >= lines.size() || lines[first + i] != rows[i]) return false;
    return true;
  });
}

TEST(WordWrapOnTerminal, TypeWrapDeleteAndSave) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-wordwrap");
  TmuxSession t(test::qlwn_command(), dir.path);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();

  // Create / TypeName: WRAP.FRM, 10 lines of 40 columns.
  t.send_keys("c");
  ASSERT_TRUE(t.wait_for("Type the name of a new master form")) << t.text();
  t.send_keys("t");
  ASSERT_TRUE(t.wait_for("Master form to create: NewForm.FRM")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "wrap"));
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

  // The block: lines 1 to 4, columns 1 to 20.
  ASSERT_TRUE(test::mark_block_corner(t, "M-s", 1, 0)) << t.text();
  for (const char* place : {"Line:  2", "Line:  3", "Line:  4"}) ASSERT_TRUE(test::press_then(t, "Down", place));
  for (int i = 0; i < 19; ++i) ASSERT_TRUE(test::press(t, "Right"));
  ASSERT_TRUE(t.wait_for("Line:  4  Column: 20")) << t.text();
  ASSERT_TRUE(test::mark_block_corner(t, "M-e", 2, 0)) << t.text();

  // Alt+W from inside the block, any key to start, Ins for insert mode.
  ASSERT_TRUE(test::press_then(t, "C-Home", "Line:  1  Column:  1")) << t.text();
  t.send_keys("M-w");
  ASSERT_TRUE(t.wait_for("Press any key to start wordwrap in the marked block.")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("WordWrap now active.   Press F1 for help!")) << t.text();
  ASSERT_TRUE(t.wait_for("Press Escape to exit.")) << t.text();
  // Blank lines of the block show the paragraph mark while the mode runs.
  ASSERT_TRUE(rows_are(t, 2, {"¶", "¶", "¶"})) << t.text();
  ASSERT_TRUE(test::press(t, "IC"));
  ASSERT_TRUE(t.wait_for("INS")) << t.text();

  // "whole" does not fit on the first line: it goes down as it is typed.
  ASSERT_TRUE(type_keys(t, "word wrap moves whole words down the block"));
  ASSERT_TRUE(rows_are(t, 1, {"word wrap moves", "whole words down the", "block", "¶"})) << t.text();

  // Delete "moves ": the words below move up.
  ASSERT_TRUE(test::press_then(t, "C-Home", "Line:  1  Column:  1")) << t.text();
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(test::press(t, "Right"));
  ASSERT_TRUE(t.wait_for("Line:  1  Column: 11")) << t.text();
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(test::press(t, "DC"));
  ASSERT_TRUE(rows_are(t, 1, {"word wrap whole", "words down the block", "", "¶"})) << t.text();

  // Alt+W ends word wrap: the editor's rows come back, the marks go.
  t.send_keys("M-w");
  ASSERT_TRUE(t.wait_for("F10->Editor Menu")) << t.text();
  ASSERT_TRUE(t.wait_for("Form name:")) << t.text();
  ASSERT_TRUE(rows_are(t, 1, {"word wrap whole", "words down the block", "", ""})) << t.text();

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
  ASSERT_EQ(form_read(p, dir.file("WRAP.FRM")), FORM_READ_OK);
  const char* expected[] = {"word wrap whole", "words down the block", "", ""};
  for (int line = 0; line < 4; ++line) {
    std::string row;
    for (int c = 0; c < 40; ++c) row += static_cast<char>(p.form.cell(line, c).ch);
    std::string want = expected[line];
    EXPECT_EQ(row, want + std::string(40 - want.size(), ' ')) << "line " << line + 1;
  }
}

}  // namespace
}  // namespace qlwn
