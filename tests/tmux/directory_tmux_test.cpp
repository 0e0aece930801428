// The forms directory on a real terminal, as a new user meets it: three
// forms created from the main menu, one picked from Edit / SelectForm,
// edited, and back to the menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "tmux/tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

// Create / TypeName: the name, the size dialog's defaults, one line of text,
// then Alt+X, Y and the save dialog's three fields; back on the main menu.
void create_form(TmuxSession& t, const std::string& name, const std::string& text) {
  t.send_keys("c");
  ASSERT_TRUE(t.wait_for("TypeName")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Master form to create:")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, name)) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of lines in form")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of columns per line")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("F10->Editor Menu")) << t.text();
  ASSERT_TRUE(test::type_text(t, text)) << t.text();
  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("What is your choice (Y/N/R)?")) << t.text();
  t.send_keys("y");
  ASSERT_TRUE(t.wait_for("Save Master Form (FRM)")) << t.text();
  ASSERT_TRUE(test::press(t, "Enter"));  // description
  ASSERT_TRUE(test::press(t, "Enter"));  // directory
  t.send_keys("Enter");                  // name: saved
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();
}

TEST(DirectoryOnTerminal, CreateThreeFormsPickOneEditItAndReturn) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-directory");
  TmuxSession t(test::qlwn_command(), dir.path);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();

  ASSERT_NO_FATAL_FAILURE(create_form(t, "ALPHA.FRM", "Alpha form"));
  ASSERT_NO_FATAL_FAILURE(create_form(t, "BETA.FRM", "Beta form"));
  ASSERT_NO_FATAL_FAILURE(create_form(t, "DELTA.FRM", "Delta form"));
  for (const char* name : {"ALPHA.FRM", "BETA.FRM", "DELTA.FRM"})
    EXPECT_TRUE(std::filesystem::exists(dir.file(name))) << name;

  // Edit / SelectForm (Esc first closes the Create drop-down): the
  // directory question, then the list of three.
  ASSERT_TRUE(test::press_alone(t, "Escape", "Create a new master form (FRM).")) << t.text();
  t.send_keys("e");
  ASSERT_TRUE(t.wait_for("SelectForm")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("FRM directory?")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("DELTA.FRM")) << t.text();
  EXPECT_TRUE(t.wait_for("ALPHA.FRM"));
  EXPECT_TRUE(t.wait_for("BETA.FRM"));
  ASSERT_TRUE(test::press(t, "Down"));
  t.send_keys("Enter");
  // The editor on the second form: its title names it, its text is there.
  ASSERT_TRUE(t.wait_for("Beta form")) << t.text();
  EXPECT_TRUE(t.wait_for("BETA.FRM"));
  ASSERT_TRUE(test::type_text(t, " changed")) << t.text();

  // Leave through the editor menu's MainMenu item, without saving.
  ASSERT_TRUE(test::press_alone(t, "Escape", "MainMenu")) << t.text();
  ASSERT_TRUE(test::press(t, "Down"));
  t.send_keys("Enter");
  // Back on the main menu with Edit / SelectForm highlighted, and Edit now
  // offers to resume the form.
  ASSERT_TRUE(t.wait_for("Select a master form (FRM) to edit from a directory using a color bar.")) << t.text();
  EXPECT_TRUE(t.wait_for("ResumeEdit")) << t.text();

  ASSERT_TRUE(test::press_alone(t, "Escape", "Edit an existing master form (FRM).")) << t.text();
  // The edit was not saved: Exit-DOS asks first, N leaves without saving.
  EXPECT_TRUE(test::quit_without_saving(t)) << t.text();
}

}  // namespace
}  // namespace qlwn
