// The formulas of a completed form run by themselves when the editor starts,
// before the editor saves and before a print, when auto recalc is on.
#include <filesystem>

#include "editor/editor_menu_items.h"
#include "editor_fixture.h"
#include "forms/form_file.h"
#include "platform/file_io.h"
#include "print/print_run.h"
#include "screen/menus/menu_table.h"

namespace qlwn {
namespace {

struct AutoRecalc : test::EditorFixture {
  std::string dir = test::make_temp_dir("recalc");

  void SetUp() override {
    EditorFixture::SetUp();
    build_editor_menu(p.menus.editor_menu);
    make_form(4, 20, FORM_COMPLETED);
    p.form.settings.formulas[0] = "L1C1~5.0=K7";
    p.form.settings.has_formulas = true;
    p.config.auto_recalc = 'Y';
    p.form.names.completed_directory = dir;
    p.form.names.completed_name = "R.FOF";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(AutoRecalc, WhenTheEditorStarts) {
  edit("");
  EXPECT_EQ(text(0, 0, 5), "    7");
  p.config.auto_recalc = 'N';
  put(0, 0, "     ");
  edit("");
  EXPECT_EQ(text(0, 0, 5), "     ");
}

TEST_F(AutoRecalc, BeforeTheEditorSaves) {
  // Overtyping the result, then Ctrl+S: the saved form holds the result.
  edit("\"x\" Ctrl+S Y Enter Enter Enter");
  form_clear_storage(p.form, p.config.colors);
  ASSERT_EQ(form_read(p, dir + "/R.FOF"), FORM_READ_OK);
  EXPECT_EQ(text(0, 0, 5), "    7");
}

TEST_F(AutoRecalc, BeforeAPrint) {
  p.printer.targets[0] = dir + "/LPT1.PRN";
  print_form(p);
  auto printed = read_whole_file(dir + "/LPT1.PRN");
  ASSERT_TRUE(printed.has_value());
  EXPECT_NE(std::string(printed->begin(), printed->end()).find("    7"), std::string::npos);
}

}  // namespace
}  // namespace qlwn
