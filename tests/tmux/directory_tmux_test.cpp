// The forms directory on a real terminal, as a new user meets it: three
// forms created from the main menu, one picked from Edit / SelectForm,
// edited, and back to the menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/headless_program.h"
#include "support/tmux_session.h"

namespace qlwn {
namespace {

using test::TmuxSession;

#define REQUIRE_TMUX() \
  if (!test::tmux_available()) GTEST_SKIP() << "tmux is not installed"

// Sends a key and waits until the cursor has moved: the same key sent again
// at once would arrive typed ahead, and repeats typed ahead count once.
void press_and_wait_for_cursor(TmuxSession& t, const std::string& key) {
  std::string before = t.query("#{cursor_x},#{cursor_y}");
  t.send_keys(key);
  t.wait_until([&] { return t.query("#{cursor_x},#{cursor_y}") != before; }, 3000);
}

// Texts are typed in one go, as typed ahead: they avoid doubled letters,
// which count once when typed ahead.

// Create / TypeName: the name, the size dialog's defaults, one line of text,
// then Alt+X, Y and the save dialog's three fields.
void create_form(TmuxSession& t, const std::string& name, const std::string& text) {
  t.send_text("c");
  ASSERT_TRUE(t.wait_for("TypeName")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Master form to create:")) << t.text();
  t.send_keys("C-Home");
  t.send_text(name);
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of lines in form")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of columns per line")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("F10->Editor Menu")) << t.text();
  t.send_text(text);
  ASSERT_TRUE(t.wait_for(text)) << t.text();
  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("What is your choice (Y/N/R)?")) << t.text();
  t.send_text("y");
  ASSERT_TRUE(t.wait_for("Save Master Form (FRM)")) << t.text();
  press_and_wait_for_cursor(t, "Enter");
  press_and_wait_for_cursor(t, "Enter");
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("F10->Editor Menu") == std::string::npos; })) << t.text();
  ASSERT_TRUE(t.wait_for("Quillon v2.5")) << t.text();
}

TEST(DirectoryOnTerminal, CreateThreeFormsPickOneEditItAndReturn) {
  REQUIRE_TMUX();
  std::string dir = test::make_temp_dir("tmux-directory");
  TmuxSession t(test::shell_quote(test::qlwn_binary()) + "; echo EXIT=$?; sleep 60", dir);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_for("Quillon v2.5")) << t.text();

  ASSERT_NO_FATAL_FAILURE(create_form(t, "ALPHA.FRM", "Alpha form"));
  ASSERT_NO_FATAL_FAILURE(create_form(t, "BETA.FRM", "Beta form"));
  ASSERT_NO_FATAL_FAILURE(create_form(t, "DELTA.FRM", "Delta form"));
  for (const char* name : {"ALPHA.FRM", "BETA.FRM", "DELTA.FRM"})
    EXPECT_TRUE(std::filesystem::exists(dir + "/" + name)) << name;

  // Edit / SelectForm (Esc first closes the Create drop-down): the
  // directory question, then the list of three.
  t.send_keys("Escape");
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("ResumeEd") == std::string::npos; })) << t.text();
  t.send_text("e");
  ASSERT_TRUE(t.wait_for("SelectForm")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("FRM directory?")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("DELTA.FRM")) << t.text();
  EXPECT_TRUE(t.wait_for("ALPHA.FRM"));
  EXPECT_TRUE(t.wait_for("BETA.FRM"));
  t.send_keys("Down");
  t.send_keys("Enter");
  // The editor on the second form: its title names it, its text is there.
  ASSERT_TRUE(t.wait_for("Beta form")) << t.text();
  EXPECT_TRUE(t.wait_for("BETA.FRM"));
  t.send_text(" changed");
  ASSERT_TRUE(t.wait_for("changed")) << t.text();

  // Leave through the editor menu's MainMenu item, without saving.
  t.send_keys("Escape");
  ASSERT_TRUE(t.wait_for("MainMenu")) << t.text();
  t.send_keys("Down");
  t.send_keys("Enter");
  // Back on the main menu with Edit / SelectForm highlighted, and Edit now
  // offers to resume the form.
  ASSERT_TRUE(t.wait_for("Select a master form (FRM) to edit from a directory using a color bar.")) << t.text();
  EXPECT_TRUE(t.wait_for("ResumeEdit")) << t.text();

  t.send_keys("Escape");  // closes the drop-down
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("ResumeEdit") == std::string::npos; })) << t.text();
  t.send_keys("Escape");  // Quit
  ASSERT_TRUE(t.wait_for("Exit-DOS")) << t.text();
  t.send_keys("Enter");
  EXPECT_TRUE(t.wait_for("EXIT=0")) << t.text();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qlwn
