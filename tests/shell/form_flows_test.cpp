// The main menu's form flows end to end on the headless platform: each
// command is dispatched with the keys a user would press, and the forms on
// disk, the form in memory and the "Resume" items are checked afterwards.
#include "shell/form_flows.h"
#include "editor/editor_menu_items.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "forms/encryption.h"
#include "forms/form_file.h"
#include "forms/form_names.h"
#include "platform/file_io.h"
#include "screen/menus/menu_table.h"
#include "settings/configuration_defaults.h"
#include "shell/main_menu.h"
#include "shell/main_menu_items.h"
#include "support/form_cells.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

// Leaves the editor through its menu's MainMenu item, without saving.
const char* const LEAVE_EDITOR = " Esc Down Enter";

struct FlowTest : ::testing::Test {
  test::HeadlessProgram h;
  Program& p = h.p();
  std::string dir = test::make_temp_dir("flows");

  void SetUp() override {
    set_default_configuration(p);
    p.config.frm_directory = dir;
    p.config.fof_directory = dir;
    form_names_setup(p);
    build_main_menu(p.menus.main_menu);
    build_editor_menu(p.menus.editor_menu);
    form_reset(p.form, p.print_options);
    form_clear_storage(p.form, p.config.colors);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Runs one main menu command with the keys; true when it ended within them.
  bool dispatch(int code, const std::string& keys = "") {
    h.keys(keys);
    return h.run_until_keys_end([&] { main_menu_dispatch(p, code); });
  }
  int sub_count(int bar) const { return p.menus.main_menu.sub_counts[bar - 1]; }
  int bells() const { return h.platform.bell_count(); }

  // Writes a 4 x 20 form of the kind with `text` on its first line.
  std::string write_form(const std::string& name, const std::string& text, int16_t kind = FORM_MASTER,
                         const std::string& key = "") {
    test::HeadlessProgram w;
    Program& q = w.p();
    form_reset(q.form, q.print_options);
    form_clear_storage(q.form, q.config.colors);
    q.form.settings.type = kind;
    q.form.settings.lines = 4;
    q.form.settings.columns = 20;
    test::put_text(q.form, 0, 0, text);
    if (!key.empty()) {
      w.keys("\"" + key + "\" Enter");
      w.run_until_keys_end([&] { toggle_encryption(q); });
      EXPECT_TRUE(q.form.settings.encrypted);
    }
    std::string path = dir + "/" + name;
    q.form.settings.file_name = path;
    EXPECT_EQ(form_write(q, path), 0);
    return path;
  }

  // Reads a form file on its own and returns its first line's `length`
  // characters and its kind.
  std::pair<std::string, int> read_back(const std::string& path, int length) {
    test::HeadlessProgram r;
    form_clear_storage(r.p().form, r.p().config.colors);
    EXPECT_EQ(form_read(r.p(), path), FORM_READ_OK) << path;
    return {test::cells_text(r.p().form, 0, 0, length), r.p().form.settings.type};
  }

  std::string memory_text(int line, int column, int length) const {
    return test::cells_text(p.form, line, column, length);
  }

  std::vector<std::string> files_with(const std::string& extension) const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().extension() == extension) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FlowTest, CreateSizeTypeSaveAndResume) {
  // New name, size 6 x 30, type, Alt+X, Y, and the save dialog's three fields.
  ASSERT_TRUE(dispatch(
      201, "Enter Backspace Backspace \"6\" Enter Ctrl+Home \"30\" Enter \"Invoice\" Alt+X Y Enter Enter Enter"));
  EXPECT_EQ(p.form.settings.lines, 6);
  EXPECT_EQ(p.form.settings.columns, 30);
  EXPECT_EQ(files_with(".FRM"), std::vector<std::string>{"NEWFORM.FRM"});
  EXPECT_EQ(read_back(dir + "/NEWFORM.FRM", 7), (std::pair<std::string, int>{"Invoice", FORM_MASTER}));
  // Only Create's "ResumeEd" is offered.
  EXPECT_EQ(sub_count(MAIN_BAR_CREATE), 2);
  EXPECT_EQ(sub_count(MAIN_BAR_EDIT), 2);

  // The editor goes on where it was left.
  ASSERT_TRUE(dispatch(202, std::string("\" no 1\"") + LEAVE_EDITOR));
  EXPECT_EQ(memory_text(0, 0, 12), "Invoice no 1");
}

TEST_F(FlowTest, CreateAbandonedInEitherDialogOpensNothing) {
  for (const char* keys : {"Esc", "Enter Esc", "Enter Enter Esc"}) {
    int before = bells();
    ASSERT_TRUE(dispatch(201, keys)) << keys;
    EXPECT_FALSE(p.editor.running);
    EXPECT_EQ(sub_count(MAIN_BAR_CREATE), 1) << keys;
    EXPECT_EQ(bells(), before) << keys;
  }
  EXPECT_TRUE(files_with(".FRM").empty());
}

TEST_F(FlowTest, EditByNameOffersEditsResumeItem) {
  std::string path = write_form("A.FRM", "Hello");
  p.form.names.master_name = "A.FRM";
  ASSERT_TRUE(dispatch(302, std::string("Enter") + LEAVE_EDITOR));
  EXPECT_EQ(p.form.settings.loaded_name, path);
  EXPECT_EQ(memory_text(0, 0, 5), "Hello");
  EXPECT_EQ(sub_count(MAIN_BAR_EDIT), 3);
  EXPECT_EQ(sub_count(MAIN_BAR_CREATE), 1);
}

TEST_F(FlowTest, AMissingFormIsReportedAndNothingIsOffered) {
  p.form.names.master_name = "NONE.FRM";
  EXPECT_FALSE(dispatch(302, "Enter"));
  EXPECT_TRUE(h.shows("\x10 Error With Form Name \x11"));
  ASSERT_TRUE(dispatch(302, "Enter Space"));
  EXPECT_EQ(sub_count(MAIN_BAR_EDIT), 2);
}

TEST_F(FlowTest, SelectFormAbandonedOrEmptyDirectory) {
  // Esc in the directory question: back silently.
  int before = bells();
  ASSERT_TRUE(dispatch(301, "Esc"));
  EXPECT_EQ(bells(), before);
  EXPECT_FALSE(h.shows("No Forms"));

  // A directory without forms gives the "No Forms" notice.
  EXPECT_FALSE(dispatch(301, "Enter"));
  EXPECT_TRUE(h.shows("No Forms"));
  ASSERT_TRUE(dispatch(301, "Enter Space"));
  EXPECT_EQ(sub_count(MAIN_BAR_EDIT), 2);
}

TEST_F(FlowTest, SelectFormOpensTheChosenForm) {
  write_form("A.FRM", "First");
  write_form("B.FRM", "Second");
  // The directory question, then the list: Down to the second form, Enter.
  ASSERT_TRUE(dispatch(301, std::string("Enter Down Enter") + LEAVE_EDITOR));
  EXPECT_EQ(memory_text(0, 0, 6), "Second");
  EXPECT_EQ(p.form.settings.file_name, dir + "/B.FRM");
  EXPECT_EQ(sub_count(MAIN_BAR_EDIT), 3);
}

TEST_F(FlowTest, FillOutTypeAndSaveTheCompletedForm) {
  write_form("CARD.FRM", "Name:~~~~~");
  p.form.names.master_name = "CARD.FRM";
  // The markers became protected blanks, so the editor starts after them;
  // type there and save under the offered name.
  ASSERT_TRUE(dispatch(402, "Enter \"Ann\" Alt+X Y Enter Enter Enter"));
  EXPECT_EQ(p.form.settings.type, FORM_COMPLETED);
  EXPECT_EQ(sub_count(MAIN_BAR_FILLOUT), 3);
  std::vector<std::string> fofs = files_with(".FOF");
  ASSERT_EQ(fofs.size(), 1u);
  EXPECT_EQ(read_back(dir + "/" + fofs[0], 13), (std::pair<std::string, int>{"Name:     Ann", FORM_COMPLETED}));
  // The master is untouched.
  EXPECT_EQ(read_back(dir + "/CARD.FRM", 10).first, "Name:~~~~~");
}

TEST_F(FlowTest, FillOutOfAnEncryptedMasterDecryptsFirst) {
  write_form("LOCK.FRM", "Name:~~~~~", FORM_MASTER, "Secret");
  p.form.names.master_name = "LOCK.FRM";
  // Abandoning the key goes back to the menu without offering anything.
  ASSERT_TRUE(dispatch(402, "Enter Esc"));
  EXPECT_EQ(sub_count(MAIN_BAR_FILLOUT), 2);
  EXPECT_FALSE(p.editor.running);

  ASSERT_TRUE(dispatch(402, std::string("Enter \"Secret\" Enter") + LEAVE_EDITOR));
  EXPECT_FALSE(p.form.settings.encrypted);
  EXPECT_EQ(p.form.settings.type, FORM_COMPLETED);
  EXPECT_EQ(memory_text(0, 0, 10), "Name:     ");
  EXPECT_EQ(sub_count(MAIN_BAR_FILLOUT), 3);
}

TEST_F(FlowTest, AMasterThatFailsToReadIsNotFilledOut) {
  std::string path = dir + "/BAD.FRM";
  ASSERT_TRUE(write_file_atomically(path, std::vector<uint8_t>{'V', 0, 2, 8, 'M', 'B'}));
  p.form.names.master_name = "BAD.FRM";
  ASSERT_TRUE(dispatch(402, "Enter Space"));
  EXPECT_FALSE(p.editor.running);
  EXPECT_EQ(sub_count(MAIN_BAR_FILLOUT), 2);
  EXPECT_EQ(p.form.settings.loaded_name, "");
  EXPECT_TRUE(files_with(".FOF").empty());
}

TEST_F(FlowTest, ReviseByNameAndTheFormTurnedMaster) {
  write_form("A.FOF", "Done", FORM_COMPLETED);
  p.form.names.completed_name = "A.FOF";
  ASSERT_TRUE(dispatch(502, std::string("Enter") + LEAVE_EDITOR));
  EXPECT_EQ(memory_text(0, 0, 4), "Done");
  EXPECT_EQ(sub_count(MAIN_BAR_REVISE), 3);
  EXPECT_EQ(sub_count(MAIN_BAR_EDIT), 2);

  // Converted back into a master in the editor (additional command F: no
  // save, convert): Edit's "ResumeEdit" is offered instead.
  ASSERT_TRUE(dispatch(502, std::string("Enter Alt+- F N Y") + LEAVE_EDITOR));
  EXPECT_EQ(p.form.settings.type, FORM_MASTER);
  EXPECT_EQ(sub_count(MAIN_BAR_REVISE), 2);
  EXPECT_EQ(sub_count(MAIN_BAR_EDIT), 3);
}

TEST_F(FlowTest, PrintAChosenMasterForm) {
  write_form("A.FRM", "ABCDEFGH");
  p.printer.targets[0] = dir + "/LPT1.PRN";
  // The directory question, the list, then the Print Setup menu's print key.
  ASSERT_TRUE(dispatch(601, "Enter Enter p"));
  auto printed = read_whole_file(dir + "/LPT1.PRN");
  ASSERT_TRUE(printed.has_value());
  std::string text(printed->begin(), printed->end());
  EXPECT_NE(text.find("ABCDEFGH"), std::string::npos);
  EXPECT_EQ(sub_count(MAIN_BAR_EDIT), 2);
}

}  // namespace
}  // namespace qlwn
