// Saving and leaving the editor: the "Save Form Option" box behind Alt+X and
// Ctrl+S, the save dialog, and the menu's MainMenu item.
#include <filesystem>

#include "editor/editor_menu_items.h"
#include "editor_fixture.h"
#include "forms/form_file.h"
#include "forms/form_names.h"
#include "platform/file_io.h"
#include "screen/menus/menu_table.h"

namespace qlwn {
namespace {

struct SaveAndLeave : test::EditorFixture {
  std::string dir = test::make_temp_dir("save");
  std::string path = dir + "/A.FRM";

  void SetUp() override {
    EditorFixture::SetUp();
    build_editor_menu(p.menus.editor_menu);
    make_form(4, 20);
    put(0, 0, "Total");
    p.form.names.master_directory = dir;
    p.form.names.master_name = "A.FRM";
    p.form.settings.file_name = path;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(SaveAndLeave, AnswersOfTheSaveFormOptionBox) {
  struct Case {
    const char* keys;
    bool left;     // the editor returned
    bool written;  // the form is on disk
  };
  const Case cases[] = {
      // Y and the save dialog's three fields: saved and left.
      {"Alt+X Y Enter Enter Enter", true, true},
      // Y, then Esc in the save dialog: editing goes on, nothing written.
      {"Alt+X Y Esc", false, false},
      {"Alt+X N", true, false},
      {"Alt+X R", false, false},
      {"Alt+X Esc", false, false},
      // Ctrl+S saves and goes on editing; N does nothing.
      {"Ctrl+S Y Enter Enter Enter", false, true},
      {"Ctrl+S N", false, false},
      // The menu's MainMenu item leaves without asking.
      {"Esc Down Enter", true, false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(path);
    EXPECT_EQ(edit(c.keys), c.left) << c.keys;
    EXPECT_EQ(regular_file_exists(path), c.written) << c.keys;
  }
}

TEST_F(SaveAndLeave, TheSavedFormReadsBack) {
  edit("End \"!\" Alt+X Y Enter Enter Enter");
  form_clear_storage(p.form, p.config.colors);
  ASSERT_EQ(form_read(p, path), FORM_READ_OK);
  EXPECT_EQ(text(0, 0, 5), "Total");
  EXPECT_EQ(p.form.settings.loaded_name, path);
}

TEST_F(SaveAndLeave, AFailedWriteKeepsTheEditorOpen) {
  p.form.names.master_directory = dir + "/missing/deeper";
  EXPECT_FALSE(edit("Alt+X Y Enter Enter Enter"));
  EXPECT_TRUE(h.shows("Disk error!  Couldn't save"));
  // A key after the notice: back in the editor, nothing written.
  EXPECT_FALSE(edit("Alt+X Y Enter Enter Enter Space"));
  EXPECT_EQ(h.row(24, 0, 5), "Line:");
  EXPECT_FALSE(h.shows("Disk error"));
  EXPECT_FALSE(regular_file_exists(dir + "/missing/deeper/A.FRM"));
}

}  // namespace
}  // namespace qlwn
