/*
 * Runs the dialogs that ask for form names and directories, and the file lookup behind opening a
 * form. Keys are queued and a dialog runs until it returns or the keys run out; in the second case
 * its window stays on the screen and can be read. The dialogs report through shared program state:
 * abandon tells whether the user gave up or was refused, settings.file_name receives the full
 * path, and form.names keeps directories and names for the next dialog.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "forms/form_dialogs.h"
#include "forms/form_file.h"
#include "forms/form_names.h"
#include "platform/file_io.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

struct FormDialogTest : ::testing::Test {
  test::HeadlessProgram h;
  Program& p = h.p();
  std::string dir = test::make_temp_dir("formdlg");
  FormNames& names = p.form.names;
  void SetUp() override {
    names.master_directory = dir;
    names.completed_directory = dir + "/done";
    p.config.sound = 'Y';
  }
  // Each test works in its own temporary directory, which is removed with everything the test put
  // there.
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Runs a dialog with the keys; true when it finished within them.
  template <typename F>
  bool run(const std::string& keys, F&& dialog) {
    h.keys(keys);
    return h.run_until_keys_end(dialog);
  }
  void touch(const std::string& name) { std::ofstream(dir + "/" + name) << "x"; }
};

TEST_F(FormDialogTest, OpenDialogsBuildThePathOrRefuseTheName) {
  struct Case {
    const char* what;
    void (*dialog)(Program&);
    std::string keys;
    bool abandoned;
    std::string file_name;  // relative to dir, when not abandoned
    std::string message;    // shown when the dialog fails
  };
  // Ctrl+Home empties the offered text before a name is typed. Names are trimmed, put in capitals
  // and given the dialog's extension if they have none, so " a " in the completed-form dialog ends
  // as /done/A.FOF. Where a message is expected, the final Space closes its box.
  const Case cases[] = {
      {"name without extension", dialog_open_master, "Ctrl+Home \"budget\" Enter", false, "/BUDGET.FRM", ""},
      {"name with extension", dialog_open_master, "Ctrl+Home \"x.frm\" Enter", false, "/X.FRM", ""},
      {"wrong extension", dialog_open_master, "Ctrl+Home \"budget.txt\" Enter Space", true, "",
       "Invalid form name!  Master forms must have a .FRM extension!"},
      {"completed form of a master name", dialog_open_completed, "Ctrl+Home \"a.frm\" Enter Space", true, "",
       "Invalid form name!  Completed forms must have a .FOF extension!"},
      {"completed form", dialog_open_completed, "Ctrl+Home \" a \" Enter", false, "/done/A.FOF", ""},
      {"empty name", dialog_open_master, "Ctrl+Home Enter Space", true, "",
       "Invalid form name!  All form names must be at least 1 character long!"},
      {"escape", dialog_open_master, "\"zz\" Esc", true, "", ""},
      {"escape in the directory", dialog_open_master, "Down \"/x\" Esc", true, "", ""},
      {"directory edited with Up and back", dialog_create_master,
       "Up Ctrl+Home \"" + std::string("/tmp/Sub") + "\" Down Enter", false, "", ""},
  };
  for (const Case& c : cases) {
    test::HeadlessProgram h2;
    Program& q = h2.p();
    q.form.names.master_directory = dir;
    q.form.names.completed_directory = dir + "/done";
    // A marker value: a dialog that is abandoned must not have written to the file name, not even
    // for a while before the refusal.
    q.form.settings.file_name = "UNCHANGED";
    h2.keys(c.keys);
    ASSERT_TRUE(h2.run_until_keys_end([&] { c.dialog(q); })) << c.what;
    EXPECT_EQ(q.abandon, c.abandoned) << c.what;
    // The last case ends in a directory outside dir and leaves file_name empty, so only its normal
    // finish is checked.
    if (!c.abandoned && !c.file_name.empty()) {
      EXPECT_EQ(q.form.settings.file_name, dir + c.file_name) << c.what;
    }
    if (c.abandoned) {
      EXPECT_EQ(q.form.settings.file_name, "UNCHANGED") << c.what;
    }
    if (!c.message.empty()) {
      // Run again without the last key to read the message.
      test::HeadlessProgram h3;
      h3.p().form.names.master_directory = dir;
      // Without the final Space the message box is still waiting, which is why this run must not
      // finish and the text can be found on the screen.
      h3.keys(c.keys.substr(0, c.keys.rfind(" Space")));
      EXPECT_FALSE(h3.run_until_keys_end([&] { c.dialog(h3.p()); }));
      EXPECT_TRUE(h3.shows(c.message)) << c.what << "\n" << h3.dump();
      EXPECT_EQ(h3.platform.bell_count(), 1) << c.what;
    }
  }
}

// The name accepted on creation is kept in names, so the open dialog that follows offers
// NEWFORM.FRM. That second run gets no keys and therefore stops with its window in view.
TEST_F(FormDialogTest, CreateOffersNewFormAndTheOpenDialogThenOffersIt) {
  ASSERT_TRUE(run("Enter", [&] { dialog_create_master(p); }));
  EXPECT_FALSE(p.abandon);
  EXPECT_EQ(names.master_name, "NEWFORM.FRM");
  EXPECT_EQ(p.form.settings.file_name, dir + "/NEWFORM.FRM");
  EXPECT_FALSE(run("", [&] { dialog_open_master(p); }));
  EXPECT_TRUE(h.shows("Type Master Form (FRM) Name"));
  EXPECT_TRUE(h.shows(" FRM Directory: " + dir));
  EXPECT_TRUE(h.shows(" Master form (FRM) to edit: NEWFORM.FRM"));
  EXPECT_TRUE(h.shows(std::string("(use \x18 \x19 to select)")));
}

// Down enters the directory field and Up returns to the name. Three Backspaces cut YourForm.FRM to
// "YourForm.", and the typed "frm" completes it. The name is put in capitals but the directory is
// not, and its closing slash is not doubled in the path.
TEST_F(FormDialogTest, DirectoryKeepsItsCaseAndTheEditedOneIsUsed) {
  ASSERT_TRUE(run("Down Ctrl+Home \"/tmp/MixedCase/\" Up Backspace Backspace Backspace \"frm\" Enter",
                  [&] { dialog_open_master(p); }));
  EXPECT_FALSE(p.abandon);
  EXPECT_EQ(names.master_directory, "/tmp/MixedCase/");
  EXPECT_EQ(p.form.settings.file_name, "/tmp/MixedCase/YOURFORM.FRM");
  EXPECT_EQ(names.master_name, "YOURFORM.FRM");
}

// The fields run description, directory, name, and moving past either end wraps round. The two
// Enters after the description therefore lead through the directory to the name.
TEST_F(FormDialogTest, SaveDialogFieldsAndDefaults) {
  // No description yet: editing starts on it.
  ASSERT_TRUE(run("\"Monthly budget\" Enter Enter Ctrl+Home \"budget\" Enter", [&] { dialog_save_master(p); }));
  EXPECT_FALSE(p.abandon);
  EXPECT_EQ(p.form.settings.description, "Monthly budget");
  EXPECT_EQ(p.form.settings.file_name, dir + "/BUDGET.FRM");
  EXPECT_EQ(names.master_name, "BUDGET.FRM");

  // With a description, editing starts on the name; a wrong extension writes nothing.
  ASSERT_TRUE(run("Ctrl+Home \"budget.txt\" Enter Space", [&] { dialog_save_master(p); }));
  EXPECT_TRUE(p.abandon);
  EXPECT_EQ(p.form.settings.file_name, dir + "/BUDGET.FRM");
  EXPECT_FALSE(std::filesystem::exists(dir + "/BUDGET.TXT"));

  // Up from the description goes to the name; an edited description stays
  // even when the dialog is then abandoned.
  ASSERT_TRUE(run("Up Up Up Ctrl+Home \"Other\" Esc", [&] { dialog_save_master(p); }));
  EXPECT_TRUE(p.abandon);
  EXPECT_EQ(p.form.settings.description, "Monthly budget");
  // Down from the name wraps to the description, and the Enter accepts "Other" before Esc abandons
  // the dialog.
  ASSERT_TRUE(run("Down Ctrl+Home \"Other\" Enter Esc", [&] { dialog_save_master(p); }));
  EXPECT_TRUE(p.abandon);
  EXPECT_EQ(p.form.settings.description, "Other");
}

// With a description present editing starts on the name, so one Up reaches the directory. Left
// empty, it is replaced by the working directory in names as well as in the path.
TEST_F(FormDialogTest, SaveWithAnEmptyDirectoryUsesTheWorkingDirectory) {
  names.completed_directory = "";
  p.form.settings.description = "d";
  ASSERT_TRUE(run("Up Ctrl+Home Enter Ctrl+Home \"done\" Enter", [&] { dialog_save_completed(p); }));
  EXPECT_FALSE(p.abandon);
  EXPECT_EQ(names.completed_directory, working_directory());
  EXPECT_EQ(p.form.settings.file_name, working_directory() + "/DONE.FOF");
}

TEST_F(FormDialogTest, OverwriteQuestion) {
  touch("OTHER.FRM");
  touch("MINE.FRM");
  p.form.settings.description = "d";
  // Saving under the name it was read from asks nothing.
  p.form.settings.loaded_name = dir + "/MINE.FRM";
  ASSERT_TRUE(run("Ctrl+Home \"mine\" Enter", [&] { dialog_save_master(p); }));
  EXPECT_FALSE(p.abandon);
  EXPECT_EQ(p.form.settings.file_name, dir + "/MINE.FRM");
  EXPECT_EQ(h.platform.bell_count(), 0);

  // Another existing form: the question.
  EXPECT_FALSE(run("Ctrl+Home \"other\" Enter", [&] { dialog_save_master(p); }));
  EXPECT_TRUE(h.shows("Warning form already exists!  OK to overwrite (Y/N)?"));
  EXPECT_EQ(h.platform.bell_count(), 1);

  // The program above is left standing at the question, so every answer below is tried in a new
  // one that shares only the directory with its existing files. No loaded_name is set, so
  // OTHER.FRM counts as somebody else's form.
  auto fresh = [&](test::HeadlessProgram& x) -> Program& {
    Program& q = x.p();
    q.form.names.master_directory = dir;
    q.form.settings.description = "d";
    q.form.settings.file_name = "UNCHANGED";
    return q;
  };
  // N reopens the dialog with the values as they now are.
  test::HeadlessProgram h2;
  Program& q = fresh(h2);
  h2.keys("Ctrl+Home \"other\" Enter n");
  EXPECT_FALSE(h2.run_until_keys_end([&] { dialog_save_master(q); }));
  EXPECT_TRUE(h2.shows(" Master form name: OTHER.FRM"));
  EXPECT_FALSE(h2.shows("Warning form already exists!"));
  test::HeadlessProgram h3;
  Program& r = fresh(h3);
  // After n the dialog accepts another name; NEW.FRM does not exist, so no second question comes
  // up.
  h3.keys("Ctrl+Home \"other\" Enter n Ctrl+Home \"new\" Enter");
  ASSERT_TRUE(h3.run_until_keys_end([&] { dialog_save_master(r); }));
  EXPECT_FALSE(r.abandon);
  EXPECT_EQ(r.form.settings.file_name, dir + "/NEW.FRM");

  // Both letter cases of y accept the name. Esc gives up the whole dialog and does not reopen it
  // as n does.
  for (auto [answer, abandoned] : {std::pair{"y", false}, {"Y", false}, {"Esc", true}}) {
    test::HeadlessProgram h4;
    Program& s = fresh(h4);
    h4.keys(std::string("Ctrl+Home \"other\" Enter ") + answer);
    ASSERT_TRUE(h4.run_until_keys_end([&] { dialog_save_master(s); })) << answer;
    EXPECT_EQ(s.abandon, abandoned) << answer;
    EXPECT_EQ(s.form.settings.file_name, abandoned ? "UNCHANGED" : dir + "/OTHER.FRM") << answer;
  }
}

// An empty answer stands for the working directory. Esc drops the typed "zz" and keeps the
// directory set before, but sets abandon so that the caller can tell.
TEST_F(FormDialogTest, DirectoryPrompts) {
  ASSERT_TRUE(run("Ctrl+Home \"/srv/Forms\" Enter", [&] { prompt_master_directory(p); }));
  EXPECT_FALSE(p.abandon);
  EXPECT_EQ(names.master_directory, "/srv/Forms");
  ASSERT_TRUE(run("Ctrl+Home Enter", [&] { prompt_completed_directory(p); }));
  EXPECT_EQ(names.completed_directory, working_directory());
  ASSERT_TRUE(run("\"zz\" Esc", [&] { prompt_master_directory(p); }));
  EXPECT_TRUE(p.abandon);
  EXPECT_EQ(names.master_directory, "/srv/Forms");
  EXPECT_FALSE(run("", [&] { prompt_master_directory(p); }));
  EXPECT_TRUE(h.shows("Where are your master forms (FRMs)?"));
  EXPECT_TRUE(h.shows("FRM directory? /srv/Forms"));
}

// A directory of 200 characters: the directory question keeps its box, the
// text scrolls inside its field, and all of it is kept. The open and save
// dialogs show its tail inside their frames.
TEST_F(FormDialogTest, LongDirectoryStaysInsideItsBoxes) {
  std::string deep = "/srv";
  while (deep.size() < 200) deep += "/a very long folder";
  // The loop stops at 4 + 11 * 19 = 213 characters; the cut makes the length exactly 200.
  deep.resize(200);
  names.master_directory = deep;
  EXPECT_FALSE(run("", [&] { prompt_master_directory(p); }));
  int row = -1;
  for (int r = 0; r < SCREEN_ROWS; ++r)
    if (h.row(r).find("FRM directory? ") != std::string::npos) row = r;
  ASSERT_GE(row, 0) << h.dump();
  std::string line = h.row(row);
  size_t frame = line.find_last_not_of(' ');
  // 0xBA is the double vertical line of the box in code page 437. It must be the last visible
  // character of the row, which shows that the long text did not overwrite the frame or run beyond
  // it.
  EXPECT_EQ(line[frame], '\xBA') << line;
  EXPECT_EQ(line[line.find('\xBA')], '\xBA');
  // The field opens scrolled to the end of the text, so the last 20 characters are the ones to
  // look for.
  EXPECT_NE(line.find(deep.substr(deep.size() - 20)), std::string::npos) << line;
  EXPECT_TRUE(h.shows("Where are your master forms (FRMs)?"));
  ASSERT_TRUE(run("Enter", [&] { prompt_master_directory(p); }));
  EXPECT_EQ(names.master_directory, deep);

  for (auto dialog : {dialog_open_master, dialog_save_master}) {
    EXPECT_FALSE(run("", [&] { dialog(p); }));
    EXPECT_TRUE(h.shows("...")) << h.dump();
  }
}

// An empty configured directory is replaced by the working directory, in the configuration too,
// and names left from earlier use go back to the defaults. In the patterns a slash is added only
// where it is needed: none after a directory that ends in one, and none at all for an empty
// directory.
TEST_F(FormDialogTest, NamesSetupAndSearchPattern) {
  p.config.frm_directory = "/data/frm";
  p.config.fof_directory = "";
  names.master_name = "X.FRM";
  form_names_setup(p);
  EXPECT_EQ(names.master_directory, "/data/frm");
  EXPECT_EQ(names.completed_directory, working_directory());
  EXPECT_EQ(p.config.fof_directory, working_directory());
  EXPECT_EQ(names.master_name, "YourForm.FRM");
  EXPECT_EQ(names.completed_name, "YourForm.FOF");
  build_search_pattern(p, FORM_MASTER);
  EXPECT_EQ(names.search_pattern, "/data/frm/*.FRM");
  names.completed_directory = "/data/fof/";
  build_search_pattern(p, FORM_COMPLETED);
  EXPECT_EQ(names.search_pattern, "/data/fof/*.FOF");
  names.completed_directory = "";
  build_search_pattern(p, FORM_COMPLETED);
  EXPECT_EQ(names.search_pattern, "*.FOF");
}

// Only an extension of the last path part is replaced, whatever its letter case. The dot in /a.d/B
// belongs to a directory, and a name that merely starts with a dot has no extension, so both get
// .FOF appended.
TEST(FormNamesTest, ReplaceExtension) {
  struct Case {
    const char* path;
    const char* result;
  };
  // clang-format off
  const Case cases[] = {
      {"/a/B.FRM", "/a/B.FOF"}, {"/a/b.frm", "/a/b.FOF"}, {"/a/b.Frm", "/a/b.FOF"},
      {"/a.d/B", "/a.d/B.FOF"}, {"/a/.frm", "/a/.frm.FOF"}, {"X.Y.FRM", "X.Y.FOF"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(replace_extension(c.path, ".FOF"), c.result) << c.path;
}

// An exact match wins; otherwise a single file that differs only in letter case is taken.
// TWICE.FRM has two such candidates and no exact one, so the result is empty, as it is for a
// directory or a missing path.
TEST_F(FormDialogTest, FindingTheFileOfAName) {
  touch("BUDGET.FRM");
  touch("lower.frm");
  touch("Twice.FRM");
  touch("TWICE.frm");
  std::filesystem::create_directory(dir + "/DIRNAME.FRM");
  EXPECT_EQ(find_file_any_case(dir + "/BUDGET.FRM"), dir + "/BUDGET.FRM");
  EXPECT_EQ(find_file_any_case(dir + "/LOWER.FRM"), dir + "/lower.frm");
  EXPECT_EQ(find_file_any_case(dir + "/TWICE.FRM"), "");
  EXPECT_EQ(find_file_any_case(dir + "/DIRNAME.FRM"), "");
  EXPECT_EQ(find_file_any_case(dir + "/NONE.FRM"), "");
  EXPECT_EQ(find_file_any_case(dir + "/nothere/A.FRM"), "");
}

// The file is saved in small letters and asked for in capitals. The name found on disk then
// replaces the requested one in the settings, so later saves go to the same file.
TEST_F(FormDialogTest, OpeningANamedForm) {
  p.form.settings.lines = 5;
  p.form.settings.description = "saved";
  ASSERT_EQ(form_write(p, dir + "/saved.frm"), 0);
  test::HeadlessProgram h2;
  Program& q = h2.p();
  q.form.settings.file_name = dir + "/SAVED.FRM";
  EXPECT_EQ(open_named_form(q), FORM_READ_OK);
  EXPECT_EQ(q.form.settings.file_name, dir + "/saved.frm");
  EXPECT_EQ(q.form.settings.description, "saved");
  EXPECT_EQ(q.form.settings.lines, 5);

  q.form.settings.file_name = dir + "/MISSING.FRM";
  EXPECT_FALSE(h2.run_until_keys_end([&] { open_named_form(q); }));
  EXPECT_TRUE(h2.shows("Couldn't find:"));
  EXPECT_TRUE(h2.shows(dir + "/MISSING.FRM"));
  // Starting from 0 shows that the -1 really comes from the call, which returns once Space has
  // closed the message.
  int result = 0;
  h2.keys("Space");
  h2.run_until_keys_end([&] { result = open_named_form(q); });
  EXPECT_EQ(result, -1);
}

}  // namespace
}  // namespace qlwn
