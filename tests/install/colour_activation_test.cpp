// The main program on the headless platform, driven through the Install
// menu: new colours and a new help directory take effect once the
// configuration is saved or loaded, and not before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editor/editor.h"
#include "forms/form_model.h"
#include "install/configuration_file.h"
#include "manual/manual.h"
#include "settings/configuration_defaults.h"
#include "shell/main_menu.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

namespace fs = std::filesystem;

// Cells away from the menu's windows show the background.
constexpr int BG_ROW = 18, BG_COL = 40;

struct InstallInProgram : ::testing::Test {
  fs::path dir = test::make_temp_dir("activate");
  fs::path old_cwd = fs::current_path();
  test::HeadlessProgram h;
  Program& p = h.p();

  // The configuration file QLWN.CNF is read and written in the current
  // directory; the built manual is not looked for.
  void SetUp() override {
    fs::current_path(dir);
    p.manual.data_directory.clear();
  }
  void TearDown() override {
    fs::current_path(old_cwd);
    fs::remove_all(dir);
  }
  // Starts the program and runs the keys.
  void start(const std::string& keys) {
    h.keys(keys);
    EXPECT_FALSE(h.run());
  }
  // Runs the main menu again (from its first item) with more keys.
  void more(const std::string& keys) {
    h.keys(keys);
    h.run_until_keys_end([&] { run_main_menu(p); });
  }
  int attr(int bg, int fg) { return bg << 4 | fg; }
};

TEST_F(InstallInProgram, NewColoursWaitInTheSaveDialogAndRetainAppliesThem) {
  // Install / Colors: main background 1 and alternate background 2; Escape
  // leaves the screen, Escape in the save dialog keeps them pending.
  start("i c Down \"1\" Enter Enter \"2\" Enter Esc Esc");
  ASSERT_TRUE(h.shows("Quillon v2.5")) << h.dump();
  EXPECT_EQ(p.install_config.colors[COLOR_MAIN_BG], 1);
  EXPECT_EQ(p.install_config.colors[COLOR_ALT_BG], 2);
  EXPECT_EQ(h.attr(BG_ROW, BG_COL), attr(0, 14));
  EXPECT_EQ(h.attr(0, 0), attr(1, 3));  // menu bar frame: alternate background, border text
  EXPECT_EQ(p.form.cell(0, 0).colour, attr(0, 7));
  EXPECT_FALSE(fs::exists("QLWN.CNF"));

  // A form in memory with a plain and a protected cell.
  p.form.cell(0, 0).ch = 'u';
  p.form.cell(0, 1).ch = 'P';
  p.form.flag(0, 1) = CellFlags::Protected;
  cell_recolour(p.form, p.config.colors, 0, 1);

  // Install / Retain, Enter on the offered name.
  more("i r Enter");
  EXPECT_TRUE(fs::exists("QLWN.CNF"));
  EXPECT_EQ(p.config.colors[COLOR_MAIN_BG], 1);
  EXPECT_EQ(h.attr(BG_ROW, BG_COL), attr(1, 14));
  EXPECT_EQ(h.attr(0, 0), attr(2, 3));
  EXPECT_EQ(p.screen.clear_attr, attr(1, 14));
  EXPECT_EQ(p.background.text_attr, attr(1, 14));

  // The editor shows the form in the new colours.
  h.keys("");
  h.run_until_keys_end([&] { editor_run(p); });
  EXPECT_EQ(h.ch(1, 0), 'u');
  EXPECT_EQ(h.attr(1, 0), attr(1, 7));  // unprotected: main background, editor text
  EXPECT_EQ(h.attr(1, 1), attr(1, 7));  // protected: editor protected background (1)
  EXPECT_EQ(h.attr(1, 2), attr(1, 7));
}

TEST_F(InstallInProgram, LoadAndUseAppliesTheFilesColours) {
  Configuration c;
  fill_default_configuration(c, true);
  c.colors[COLOR_MAIN_BG] = 4;
  c.colors[COLOR_MAIN_TEXT] = 15;
  fs::create_directory("conf");
  ASSERT_TRUE(write_configuration_file("conf/OTHER.CNF", c));
  // A lower-case name: the name is upper-cased, the directory keeps its case.
  start("i l Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace \"conf/other.cnf\" Enter");
  EXPECT_EQ(p.config_file_name, "conf/OTHER.CNF");
  EXPECT_EQ(h.attr(BG_ROW, BG_COL), attr(4, 15));
  EXPECT_EQ(p.form.cell(5, 5).colour, attr(4, 7));
}

TEST_F(InstallInProgram, F1ReadsTheManualFromTheRetainedHelpDirectory) {
  fs::create_directory("help");
  std::string index, text = "\n  Main menu page from the help directory#\n  Second page#";
  auto entry = [&](unsigned location, unsigned offset) {
    index += static_cast<char>(location & 0xFF);
    index += static_cast<char>(location >> 8);
    for (int i = 0; i < 4; ++i) index += static_cast<char>(offset >> (8 * i) & 0xFF);
  };
  entry(20, 0);
  entry(21, static_cast<unsigned>(text.find('#') + 1));
  index.resize(MANUAL_INDEX_BYTES, '\0');
  std::ofstream("help/" + std::string(MANUAL_TEXT_FILE), std::ios::binary) << text;
  std::ofstream("help/" + std::string(MANUAL_INDEX_FILE), std::ios::binary) << index;

  // Install / Misc: the help directory, then Escape in the save dialog.
  start("i m Down Down \"help\" Enter Esc Esc");
  EXPECT_EQ(p.install_config.help_directory, "help");
  EXPECT_LT(manual_find(p.manual, 20), 0);  // no manual yet

  more("i r Enter F1");
  EXPECT_EQ(p.config.help_directory, "help");
  EXPECT_TRUE(h.shows("Main menu page from the help directory")) << h.dump();
}

}  // namespace
}  // namespace qlwn
