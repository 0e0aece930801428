// A user on a real terminal (tmux, 80x25) fills out a master form twice and
// exports each completed form's field to one CSV file in append mode, then
// imports a UTF-8 text file into a new form.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "forms/form_file.h"
#include "forms/form_model.h"
#include "settings/configuration_defaults.h"
#include "shell/program.h"
#include "support/form_cells.h"
#include "tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

// "Name:" and a 10-cell blank field closed by "|", over a line of dashes:
// filled out, only the field takes typing.
void write_master(const std::string& path) {
  test::HeadlessProgram h;
  Program& p = h.p();
  set_default_configuration(p);
  form_reset(p.form, p.print_options);
  form_clear_storage(p.form, p.config.colors);
  p.form.settings.type = FORM_MASTER;
  p.form.settings.lines = 2;
  p.form.settings.columns = 16;
  test::put_text(p.form, 0, 0, "Name:          |");
  test::put_text(p.form, 1, 0, std::string(16, '-'));
  ASSERT_EQ(form_write(p, path), 0);
}

bool press_all(TmuxSession& t, std::initializer_list<const char*> keys) {
  for (const char* key : keys)
    if (!test::press(t, key)) return false;
  return true;
}

// Fillout / TypeName on PEOPLE.FRM, then the name typed into the field.
void fill_out(TmuxSession& t, const std::string& name) {
  t.send_keys("f");
  ASSERT_TRUE(t.wait_for("Select the master form to complete")) << t.text();
  t.send_keys("t");
  ASSERT_TRUE(t.wait_for("Master form (FRM) to edit:")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "people"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("PEOPLE.FOF")) << t.text();
  ASSERT_TRUE(test::type_text(t, name));
}

// Alt+X, N: leave without saving; back at the main menu, whose drop-down
// Esc closes (the bar then shows the help line of its item).
void leave_editor(TmuxSession& t, const std::string& bar_help) {
  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("Save Form Option")) << t.text();
  t.send_keys("n");
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();
  ASSERT_TRUE(test::press_alone(t, "Escape", bar_help)) << t.text();
}

const char* const FILLOUT_HELP = "Fill out/complete an existing master form";

TEST(TransferOnTerminal, ExportTwoRecordsThenImportUtf8) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-transfer");
  write_master(dir.file("PEOPLE.FRM"));
  std::ofstream(dir.file("in.txt"), std::ios::binary) << "caf\xC3\xA9 \xE2\x94\x80\xE2\x94\xBC\xE2\x94\x80\n";
  TmuxSession t(test::qlwn_command(), dir.path);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();

  fill_out(t, "Ann");
  t.send_keys("C-w");
  ASSERT_TRUE(t.wait_for("Write Form to ASCII File")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "people.csv"));
  // Down to field export, Y; Enter to the format, 2; Down twice to the file
  // mode, A; Up five times back to the file name; Enter exports.
  ASSERT_TRUE(press_all(t, {"Down", "Down", "y", "Enter", "2", "Down", "Down", "a", "Up", "Up", "Up", "Up", "Up"}));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("Write Form to ASCII File") == std::string::npos; })) << t.text();
  leave_editor(t, FILLOUT_HELP);

  fill_out(t, "Bob");
  t.send_keys("C-w");
  ASSERT_TRUE(t.wait_for("Filename: people.csv")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("Write Form to ASCII File") == std::string::npos; })) << t.text();
  leave_editor(t, FILLOUT_HELP);

  EXPECT_EQ(test::file_bytes(dir.file("people.csv")), "\"Ann       \"\r\n\"Bob       \"\r\n");

  // Create / TypeName a new form, then Ctrl+R with the UTF-8 file.
  t.send_keys("c");
  ASSERT_TRUE(t.wait_for("Type the name of a new master form")) << t.text();
  t.send_keys("t");
  ASSERT_TRUE(t.wait_for("Master form to create:")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of lines in form (2-132)?")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of columns per line(8-248)?")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Line:  1  Column:  1")) << t.text();
  t.send_keys("C-r");
  ASSERT_TRUE(t.wait_for("Import from:")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "in.txt"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_until([&] {
    return t.lines().size() > 1 && t.lines()[1].rfind("caf\u00e9 \u2500\u253c\u2500", 0) == 0;
  })) << t.text();
  leave_editor(t, "Create a new master form (FRM).");
  // The imported form was never saved: quitting asks about it.
  ASSERT_TRUE(test::quit_without_saving(t)) << t.text();
}

}  // namespace
}  // namespace qlwn
