// A new user on a real terminal (tmux, 80x25) designs a small form, fills it
// out and saves both; the files on disk are then read back with the
// program's own form reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/form_file.h"
#include "forms/form_model.h"
#include "shell/program.h"
#include "tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

struct FormOnDisk {
  int read_result = -1;
  int16_t type = 0;
  int lines = 0, columns = 0;
  std::string description;
  std::string line0, line1;    // the first characters of the first two lines
  std::string flags0, flags1;  // 'P' for a protected cell, '.' otherwise
};

FormOnDisk read_form(const std::string& path, int width) {
  test::HeadlessProgram h;
  Program& p = h.p();
  form_reset(p.form, p.print_options);
  form_clear_storage(p.form, p.config.colors);
  FormOnDisk f;
  f.read_result = form_read(p, path);
  f.type = p.form.settings.type;
  f.lines = p.form.settings.lines;
  f.columns = p.form.settings.columns;
  f.description = p.form.settings.description;
  for (int c = 0; c < width; ++c) {
    f.line0 += static_cast<char>(p.form.cell(0, c).ch);
    f.line1 += static_cast<char>(p.form.cell(1, c).ch);
    f.flags0 += p.form.flag(0, c) & CellFlags::Protected ? 'P' : '.';
    f.flags1 += p.form.flag(1, c) & CellFlags::Protected ? 'P' : '.';
  }
  return f;
}

// Drawn with the default palette: Alt+F1 ┌, Alt+F5 ─ twice, Alt+F2 ┐, Ctrl+F3 ░.
const std::string DRAWN = "\xDA\xC4\xC4\xBF\xB0";

TEST(FormOnTerminal, CreateDrawSaveFillOutAndSaveTheCompletedForm) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-form");
  TmuxSession t(test::qlwn_command(), dir.path);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();

  // Create / TypeName: the name, then the size.
  t.send_keys("c");
  ASSERT_TRUE(t.wait_for("Type the name of a new master form")) << t.text();
  t.send_keys("t");
  ASSERT_TRUE(t.wait_for("Create a New Master Form (FRM)")) << t.text();
  ASSERT_TRUE(t.wait_for("Master form to create: NewForm.FRM")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "card"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of lines in form (2-132)?")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "6"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of columns per line(8-248)?")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "30"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Size: 6Lx30C")) << t.text();
  EXPECT_NE(t.lines()[0].find("CARD.FRM"), std::string::npos) << t.text();

  // A label and a field of five markers, then a line drawn with the palette
  // keys on the next line.
  ASSERT_TRUE(test::type_text(t, "Name:~~~~~"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Line:  2  Column:  1")) << t.text();
  for (const char* key : {"M-F1", "M-F5", "M-F5", "M-F2", "C-F3"}) {
    std::string before = t.text();
    t.send_keys(key);
    ASSERT_TRUE(t.wait_until([&] { return t.text() != before; })) << key;
  }
  EXPECT_EQ(t.lines()[2], "\u250C\u2500\u2500\u2510\u2591");  // ┌──┐░ as the terminal shows it

  // Alt+X, Y: the save dialog, with a description.
  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("Save Form Option")) << t.text();
  t.send_keys("y");
  ASSERT_TRUE(t.wait_for("Save Master Form (FRM)")) << t.text();
  ASSERT_TRUE(test::type_text(t, "Visitor card"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(test::press(t, "Enter"));
  // Back on the main menu, Create now offers to resume.
  ASSERT_TRUE(t.wait_for("ResumeEd")) << t.text();

  // Fillout / TypeName offers the form just made.
  ASSERT_TRUE(test::press_alone(t, "Escape", "Create a new master form (FRM)."));
  t.send_keys("f");
  ASSERT_TRUE(t.wait_for("Select the master form to complete")) << t.text();
  t.send_keys("t");
  ASSERT_TRUE(t.wait_for("Master form (FRM) to edit: CARD.FRM")) << t.text();
  t.send_keys("Enter");
  // The markers became protected blanks: the cursor waits after them.
  ASSERT_TRUE(t.wait_for("Line:  1  Column: 11")) << t.text();
  EXPECT_NE(t.lines()[0].find("CARD.FOF"), std::string::npos) << t.text();
  EXPECT_EQ(t.lines()[1], "Name:");
  ASSERT_TRUE(test::type_text(t, "Ann Lee"));
  EXPECT_EQ(t.lines()[1], "Name:     Ann Lee");

  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("Save Form Option")) << t.text();
  t.send_keys("y");
  ASSERT_TRUE(t.wait_for("Save Completed Form (FOF)")) << t.text();
  ASSERT_TRUE(test::type_text(t, "Ann"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(t.wait_for("Completed form name: YourForm.FOF")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "ann"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("ResumeEdit")) << t.text();

  ASSERT_TRUE(test::press_alone(t, "Escape", "Fill out/complete an existing master form"));
  ASSERT_TRUE(test::quit_from_main_menu(t)) << t.text();

  // Both files, read back as the program reads them.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) listing += name + " ";
  ASSERT_TRUE(std::filesystem::exists(dir.file("CARD.FRM"))) << listing;
  ASSERT_TRUE(std::filesystem::exists(dir.file("ANN.FOF"))) << listing;
  FormOnDisk master = read_form(dir.file("CARD.FRM"), 20);
  EXPECT_EQ(master.read_result, FORM_READ_OK);
  EXPECT_EQ(master.type, FORM_MASTER);
  EXPECT_EQ(master.lines, 6);
  EXPECT_EQ(master.columns, 30);
  EXPECT_EQ(master.description, "Visitor card");
  EXPECT_EQ(master.line0, "Name:~~~~~" + std::string(10, ' '));
  EXPECT_EQ(master.line1, DRAWN + std::string(15, ' '));
  EXPECT_EQ(master.flags0, std::string(20, '.'));

  FormOnDisk completed = read_form(dir.file("ANN.FOF"), 20);
  EXPECT_EQ(completed.read_result, FORM_READ_OK);
  EXPECT_EQ(completed.type, FORM_COMPLETED);
  EXPECT_EQ(completed.lines, 6);
  EXPECT_EQ(completed.columns, 30);
  EXPECT_EQ(completed.description, "Ann");
  EXPECT_EQ(completed.line0, "Name:     Ann Lee   ");
  EXPECT_EQ(completed.line1, DRAWN + std::string(15, ' '));
  // What the master held is protected, the markers included; the rest takes
  // typing.
  EXPECT_EQ(completed.flags0, std::string(10, 'P') + std::string(10, '.'));
  EXPECT_EQ(completed.flags1, std::string(5, 'P') + std::string(15, '.'));
  // Nothing else was written.
  EXPECT_EQ(listing, "ANN.FOF CARD.FRM ") << listing;
}

}  // namespace
}  // namespace qlwn
