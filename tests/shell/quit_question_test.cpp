// Leaving with unsaved changes: Exit-DOS asks with the editor's "Save Form
// Option" box; a form without changes quits at once.
#include <gtest/gtest.h>

#include <filesystem>

#include "forms/form_changed.h"
#include "forms/form_model.h"
#include "shell/main_menu.h"
#include "shell/startup.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

struct QuitTest : ::testing::Test {
  std::string dir = test::make_temp_dir("quit");
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Starts the program, lets `change` act on the form in memory, then runs
  // the main menu with the keys; true when the program ended.
  bool quit(test::HeadlessProgram& h, const std::string& keys, bool edited) {
    h.keys(keys);
    return h.run_until_keys_end([&] {
      program_start(h.p(), {"/c=" + dir + "/NONE.CNF", "/m=" + dir + "/NONE.MAC"});
      h.p().form.names.master_name = "EDITED.FRM";
      h.p().form.names.master_directory = dir;
      if (edited) {
        h.p().form.cell(0, 0).ch = 'X';
        h.p().form.settings.description = "Edited";  // the save dialog starts on the name
      }
      run_main_menu(h.p());
    });
  }
};

TEST_F(QuitTest, ExitAsksOnlyWhenTheFormHasUnsavedChanges) {
  struct Case {
    const char* what;
    bool edited;
    const char* keys;
    bool ends;
    bool asked;
  };
  const Case cases[] = {
      {"no changes", false, "Esc Enter", true, false},
      {"changes, then N", true, "Esc Enter \"N\"", true, true},
      {"changes, then R", true, "Esc Enter \"R\"", false, true},
      {"changes, then Esc", true, "Esc Enter Esc", false, true},
      {"changes, Y, then Esc in the save dialog", true, "Esc Enter \"Y\" Esc", false, true},
  };
  for (const Case& c : cases) {
    test::HeadlessProgram h;
    test::HeadlessProgram asked;
    EXPECT_EQ(quit(h, c.keys, c.edited), c.ends) << c.what;
    quit(asked, "Esc Enter", c.edited);
    EXPECT_EQ(asked.shows("Save Form Option"), c.asked) << c.what;
    if (!c.ends) {
      EXPECT_TRUE(h.shows("Exit-DOS")) << c.what << ": back in the main menu";
    }
  }
  EXPECT_FALSE(std::filesystem::exists(dir + "/EDITED.FRM"));
}

TEST_F(QuitTest, YesSavesThenQuits) {
  test::HeadlessProgram h;
  EXPECT_TRUE(quit(h, "Esc Enter \"Y\" Enter", true));
  EXPECT_TRUE(std::filesystem::exists(dir + "/EDITED.FRM")) << h.dump();
  EXPECT_FALSE(form_changed(h.p().form));
}

}  // namespace
}  // namespace qlwn
