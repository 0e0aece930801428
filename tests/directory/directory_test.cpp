#include <gtest/gtest.h>
#include <utime.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "directory/directory.h"
#include "directory/form_view.h"
#include "editor/editor_menu_items.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "platform/file_io.h"
#include "screen/menus/menu_table.h"
#include "settings/configuration_defaults.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

struct DirectoryTest : ::testing::Test {
  std::string dir = test::make_temp_dir("dir");
  test::HeadlessProgram h;
  int chosen = -2;

  void SetUp() override {
    set_default_configuration(h.p());
    p().directory.directory = dir;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  Program& p() { return h.p(); }

  // Writes a master form of the given size with `text` on its first lines.
  void make_form(const std::string& name, int lines, int columns, std::vector<std::string> text = {},
                 const std::string& description = "") {
    test::HeadlessProgram maker;
    Program& m = maker.p();
    form_reset(m.form, m.print_options);
    form_clear_storage(m.form, m.config.colors);
    m.form.settings.lines = lines;
    m.form.settings.columns = columns;
    m.form.settings.description = description;
    for (size_t l = 0; l < text.size(); ++l)
      for (size_t c = 0; c < text[l].size(); ++c) m.form.cell(static_cast<int>(l), static_cast<int>(c)).ch = text[l][c];
    ASSERT_EQ(form_write(m, dir + "/" + name), 0);
  }
  void set_date(const std::string& name, int year, int month, int day) {
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    struct utimbuf times {
      mktime(&t), mktime(&t)
    };
    utime((dir + "/" + name).c_str(), &times);
  }
  void list(const std::string& keys) {
    h.keys(keys);
    h.run_until_keys_end([&] {
      directory_scan(p(), dir + "/*.FRM");
      directory_read_info(p());
      chosen = directory_browse(p());
    });
  }
  std::vector<std::string> names() {
    std::vector<std::string> n;
    for (const auto& e : p().directory.entries) n.push_back(e.name);
    return n;
  }
  // The list rows on screen start at screen row 5.
  std::string list_row(int r) { return h.row(5 + r, 1, 77); }
};

TEST_F(DirectoryTest, ThreeFormsListedAndChosen) {
  make_form("B.FRM", 20, 40, {}, "Second");
  make_form("A.FRM", 10, 80, {}, "First");
  make_form("c.frm", 64, 80);
  std::ofstream(dir + "/notes.txt") << "not a form";
  std::filesystem::create_directory(dir + "/D.FRM");  // not a regular file
  list("Down Down Down");
  EXPECT_EQ(names(), (std::vector<std::string>{"A.FRM", "B.FRM", "c.frm"}));
  EXPECT_NE(list_row(0).find("A.FRM          10   80"), std::string::npos) << list_row(0);
  EXPECT_NE(list_row(0).find("First"), std::string::npos);
  EXPECT_EQ(list_row(2).substr(0, 2), std::string(" \x10"));  // highlight stayed on the last entry
  EXPECT_EQ(list_row(3).find_first_not_of(' '), std::string::npos);
  EXPECT_TRUE(h.shows("Directory of " + dir + " with 3 form(s)"));

  h.keys("Home Down Enter");
  h.run_until_keys_end([&] { chosen = directory_browse(p()); });
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(p().form.settings.file_name, dir + "/B.FRM");
  EXPECT_EQ(p().form.names.master_name, "B.FRM");
}

TEST_F(DirectoryTest, SortByLinesBothWaysAndByDate) {
  make_form("A.FRM", 30, 80);
  make_form("B.FRM", 10, 80);
  make_form("C.FRM", 20, 80);
  set_date("A.FRM", 1999, 12, 31);
  set_date("B.FRM", 2000, 1, 1);
  set_date("C.FRM", 2005, 6, 1);
  list("D \"l\" D \"s\" \"L\" D \"D\"");
  // lines ascending, then the direction toggled to backwards, then by date
  EXPECT_EQ(p().directory.sort_direction, 'B');
  EXPECT_EQ(names(), (std::vector<std::string>{"A.FRM", "C.FRM", "B.FRM"}));  // 99 > 05 > 00 as text, backwards
  p().directory.sort_direction = 'F';
  directory_sort(p(), 'L');
  EXPECT_EQ(names(), (std::vector<std::string>{"B.FRM", "C.FRM", "A.FRM"}));
  directory_sort(p(), 'D');
  EXPECT_EQ(names(), (std::vector<std::string>{"B.FRM", "C.FRM", "A.FRM"}));  // 000101 < 050601 < 991231
  directory_sort(p(), 'X');
  EXPECT_EQ(names(), (std::vector<std::string>{"B.FRM", "C.FRM", "A.FRM"}));
}

TEST_F(DirectoryTest, EscapeInSortMenuKeepsOrder) {
  make_form("A.FRM", 30, 80);
  make_form("B.FRM", 10, 80);
  list("D Esc");
  EXPECT_EQ(names(), (std::vector<std::string>{"A.FRM", "B.FRM"}));
}

TEST_F(DirectoryTest, TaggingAndUntagging) {
  make_form("A.FRM", 10, 80);
  make_form("B.FRM", 10, 80);
  make_form("C.FRM", 10, 80);
  list("\"t\" Space \"T\" \"u\"");
  const auto& e = p().directory.entries;
  EXPECT_TRUE(e[0].tagged);
  EXPECT_TRUE(e[1].tagged);
  EXPECT_FALSE(e[2].tagged);  // T tagged it, U on the same last entry untagged it
  EXPECT_EQ(list_row(0).substr(0, 2), "T ");
}

TEST_F(DirectoryTest, UnreadableHeaderAndLongNames) {
  std::ofstream(dir + "/BAD.FRM") << "garbage";
  make_form("A_VERY_LONG_NAME.FRM", 10, 80);
  list("");
  EXPECT_NE(list_row(1).find("Old form.  No description yet!"), std::string::npos) << list_row(1);
  EXPECT_NE(list_row(0).find("A_VERY_LONG\xAF"), std::string::npos) << list_row(0);
  EXPECT_EQ(p().directory.entries[0].name, "A_VERY_LONG_NAME.FRM");
}

TEST_F(DirectoryTest, FortyFormsPageDown) {
  for (int i = 0; i < 40; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "F%02d.FRM", i + 1);
    make_form(name, 10, 80);
  }
  list("End PgDn");
  EXPECT_NE(list_row(0).find("F16.FRM"), std::string::npos);
  h.keys("PgDn");
  h.run_until_keys_end([&] { directory_browse(p()); });
  // a fresh browser starts at the top; page twice from there
  h.keys("End PgDn PgDn Enter");
  h.run_until_keys_end([&] { chosen = directory_browse(p()); });
  EXPECT_EQ(chosen, 39);  // the highlight was kept on the last existing entry
}

TEST_F(DirectoryTest, KeyDuringReadingAbbreviates) {
  for (int i = 0; i < 8; ++i) make_form("F" + std::to_string(i) + ".FRM", 10, 80);
  h.run_until_keys_end([&] {
    directory_scan(p(), dir + "/*.FRM");
    h.platform.press('x');
    directory_read_info(p());
  });
  const auto& e = p().directory.entries;
  EXPECT_EQ(e[0].lines, 0);
  EXPECT_NE(e[0].description.find("Abbreviated  Directory"), std::string::npos);
  EXPECT_EQ(e[1].description, std::string(30, ' '));
}

// The list holds the first 550 the directory gives, in name order; the
// files past them are not looked at.
TEST_F(DirectoryTest, ScanKeepsTheFirst550Found) {
  for (int i = 0; i < 560; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "F%03d.FRM", i);
    std::ofstream(dir + "/" + name) << "x";
  }
  std::vector<std::string> found;
  for (const DirectoryFile& f : list_regular_files(dir, "*.FRM")) found.push_back(f.name);
  ASSERT_EQ(found.size(), 560u);
  found.resize(550);
  std::sort(found.begin(), found.end());

  EXPECT_EQ(directory_scan(p(), dir + "/*.FRM"), 550);
  EXPECT_TRUE(p().directory.truncated);
  std::vector<std::string> listed;
  for (const DirEntry& e : p().directory.entries) listed.push_back(e.name);
  EXPECT_EQ(listed, found);
}

TEST_F(DirectoryTest, ScanOfExactly550IsNotCut) {
  for (int i = 0; i < 550; ++i) std::ofstream(dir + "/F" + std::to_string(i) + ".FRM") << "x";
  std::filesystem::create_directory(dir + "/SUB.FRM");  // not a regular file: not counted
  EXPECT_EQ(directory_scan(p(), dir + "/*.FRM"), 550);
  EXPECT_FALSE(p().directory.truncated);
}

TEST_F(DirectoryTest, SearchTagsMatchesInAnyCase) {
  make_form("A.FRM", 5, 40, {"Grand TOTAL"});
  make_form("B.FRM", 5, 40, {"sub", "total here"});
  make_form("C.FRM", 5, 40, {"tot", "al split"});
  make_form("D.FRM", 5, 40, {"nothing"});
  list("\"S\" Enter Enter \"total\" Enter");
  const auto& e = p().directory.entries;
  EXPECT_TRUE(e[0].tagged);
  EXPECT_TRUE(e[1].tagged);
  EXPECT_FALSE(e[2].tagged);
  EXPECT_FALSE(e[3].tagged);
  EXPECT_EQ(p().directory.search_text, "TOTAL");
}

TEST_F(DirectoryTest, SearchFromAfterTheLastSearchesNothing) {
  make_form("A.FRM", 5, 40, {"total"});
  make_form("B.FRM", 5, 40, {"total"});
  list("\"S\" \"+\" Down \"-\" Down \"total\" Enter");
  EXPECT_FALSE(p().directory.entries[0].tagged);
  EXPECT_FALSE(p().directory.entries[1].tagged);
}

// The search window: three fields and both hints, each on its own row with
// its own texts, the names edited in place, the frame whole.
TEST_F(DirectoryTest, SearchWindowRows) {
  make_form("ALPHA.FRM", 5, 40);
  make_form("BETA.FRM", 5, 40);
  make_form("GAMMA.FRM", 5, 40);
  const std::string first_row =
      std::string(" First form to search: ") + "   ALPHA.FRM" + "   (use \x18\x19 to select, + - to change form)";
  const std::string search_row =
      std::string(" Search forms for: ") + std::string(20, ' ') + "  (Case insensitive. Use F1 for help!)";
  struct Case {
    const char* keys;
    std::string first, last;
  };
  const Case cases[] = {
      {"\"S\"", first_row, " Last form to search: " + std::string("   GAMMA.FRM")},
      {"\"S\" \"+\" Enter \"-\"", std::string(" First form to search: ") + "    BETA.FRM" + first_row.substr(35),
       " Last form to search: " + std::string("    BETA.FRM")},
  };
  for (const Case& c : cases) {
    list(c.keys);
    EXPECT_EQ(h.row(10, 1, static_cast<int>(c.first.size())), c.first) << c.keys;
    EXPECT_EQ(h.row(11, 1, static_cast<int>(c.last.size())), c.last) << c.keys;
    EXPECT_EQ(h.row(12, 1, static_cast<int>(search_row.size())), search_row) << c.keys;
    EXPECT_EQ(h.ch(9, 0), 0xC9) << c.keys;
    EXPECT_EQ(h.ch(13, 0), 0xC8) << c.keys;
    EXPECT_EQ(h.ch(12, 79), 0xBA) << c.keys;
    SetUp();
  }
}

// A directory deeper than any field or title: the list's title shows its
// tail behind a cut mark and stays inside the frame.
TEST_F(DirectoryTest, LongDirectoryInTheListTitle) {
  std::string deep = dir;
  while (deep.size() < 200) deep += "/a long folder";
  std::filesystem::create_directories(deep);
  std::string saved = dir;
  dir = deep;
  p().directory.directory = deep;
  make_form("ONE.FRM", 5, 40);
  list("");
  dir = saved;
  std::string title = h.row(0, 0, 80);
  EXPECT_EQ(title[0], '\xC9');
  EXPECT_EQ(title[79], '\xBB');
  EXPECT_EQ(title.find("\x10 ..."), 2u) << title;
  EXPECT_EQ(title.find("/a long folder  1 form(s) \x11"), 78u - 27) << title;  // ◄ at column 77
}

TEST_F(DirectoryTest, ViewPagesRightAndDeletes) {
  make_form("WIDE.FRM", 132, 132, {std::string(131, '-') + "Z"});
  make_form("Z.FRM", 10, 80);
  list("\"v\" Right");
  EXPECT_EQ(h.ch(1, 79), 'Z');  // columns 52..131 on the second page
  EXPECT_TRUE(h.shows("View Mode -- Move with the keypad cursor keys."));
  h.keys("\"v\" \"d\" \"y\" Down");
  h.run_until_keys_end([&] { chosen = directory_browse(p()); });
  EXPECT_FALSE(std::filesystem::exists(dir + "/WIDE.FRM"));
  EXPECT_EQ(p().directory.entries[0].name, "Deleted Form");
  EXPECT_NE(list_row(0).find("* This form has been deleted *"), std::string::npos) << h.dump();
}

// What the print key sends to the printer (LPT1 goes to a file here).
struct DirectoryPrintTest : DirectoryTest {
  void SetUp() override {
    DirectoryTest::SetUp();
    p().printer.targets[0] = dir + "/LPT1.PRN";
    build_editor_menu(p().menus.editor_menu);  // the editor's way out
  }
  std::string printed() {
    std::ifstream in(dir + "/LPT1.PRN", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(DirectoryPrintTest, RInTheListPrintsTheHighlightedForm) {
  make_form("A.FRM", 3, 20, {"FIRST FORM"});
  make_form("B.FRM", 3, 20, {"SECOND FORM"});
  // R reads the highlighted form and opens Print Setup; its P prints.
  list("Down \"r\" \"p\"");
  EXPECT_NE(printed().find("SECOND FORM"), std::string::npos) << printed();
  EXPECT_EQ(printed().find("FIRST FORM"), std::string::npos);
  EXPECT_EQ(p().form.settings.file_name, dir + "/B.FRM");
  EXPECT_TRUE(h.shows("Directory of " + dir));  // back in the list
  EXPECT_EQ(h.platform.bell_count(), 0);
}

TEST_F(DirectoryPrintTest, RInTheListOnADeletedFormOnlyBeeps) {
  make_form("A.FRM", 3, 20, {"FIRST FORM"});
  make_form("B.FRM", 3, 20, {"SECOND FORM"});
  list("\"v\" \"d\" \"y\" \"r\"");
  EXPECT_EQ(p().directory.entries[0].name, "Deleted Form");
  EXPECT_EQ(h.platform.bell_count(), 1);
  EXPECT_FALSE(h.shows("Print Setup"));
  EXPECT_TRUE(printed().empty());
}

TEST_F(DirectoryPrintTest, RInTheViewPrintsTheViewedForm) {
  make_form("A.FRM", 3, 20, {"FIRST FORM"});
  make_form("B.FRM", 3, 20, {"SECOND FORM"});
  list("Down \"v\" \"r\" \"p\"");
  EXPECT_NE(printed().find("SECOND FORM"), std::string::npos) << printed();
  EXPECT_TRUE(h.shows("View Mode -- Move with the keypad cursor keys."));  // the view goes on
  // Escape in Print Setup prints nothing and stays in the view.
  std::filesystem::remove(dir + "/LPT1.PRN");
  list("\"v\" \"r\" Esc");
  EXPECT_TRUE(printed().empty());
  EXPECT_TRUE(h.shows("View Mode -- Move with the keypad cursor keys."));
}

TEST_F(DirectoryPrintTest, EInTheViewOpensTheEditorOnTheViewedForm) {
  make_form("A.FRM", 3, 20, {"FIRST FORM"});
  make_form("B.FRM", 3, 20, {"SECOND FORM"});
  list("Down \"v\" \"e\"");
  EXPECT_TRUE(p().editor.running);
  EXPECT_TRUE(h.shows("F10->Editor Menu")) << h.dump();
  EXPECT_EQ(h.row(1, 0, 11), "SECOND FORM");
  EXPECT_EQ(p().form.settings.type, FORM_MASTER);
}

TEST_F(DirectoryPrintTest, AfterTheEditorTheViewGoesOnWithTheEditedForm) {
  make_form("A.FRM", 3, 20, {"FIRST FORM"});
  make_form("B.FRM", 3, 20, {"SECOND FORM"});
  // Type over the first cell, leave through the menu's MainMenu (no save):
  // the view shows the form as edited.
  list("Down \"v\" \"e\" \"X\" Esc Down Enter");
  EXPECT_FALSE(p().editor.running);
  EXPECT_TRUE(h.shows("View Mode -- Move with the keypad cursor keys.")) << h.dump();
  EXPECT_EQ(h.row(1, 0, 11), "XECOND FORM");
  // Escape ends the view, Enter in the list chooses the same form; the
  // editor left without saving.
  list("Down \"v\" \"e\" \"X\" Esc Down Enter Esc Enter");
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(h.platform.bell_count(), 0);
  form_read(p(), dir + "/B.FRM");
  EXPECT_EQ(p().form.cell(0, 0).ch, 'S');
}

TEST_F(DirectoryPrintTest, EInACompletedFormListEditsACompletedForm) {
  make_form("A.FOF", 3, 20, {"FILLED"});
  h.keys("\"v\" \"e\"");
  h.run_until_keys_end([&] {
    directory_scan(p(), dir + "/*.FOF");
    directory_read_info(p());
    directory_browse(p());
  });
  EXPECT_TRUE(p().editor.running);
  EXPECT_EQ(p().form.settings.type, FORM_COMPLETED);
}

TEST_F(DirectoryPrintTest, AFormSavedFromTheViewShowsItsNewHeaderInTheList) {
  make_form("A.FRM", 3, 20, {"FIRST FORM"});
  make_form("B.FRM", 3, 20, {"SECOND FORM"});
  p().form.names.master_directory = dir;  // as the directory question leaves it
  // Edit, then Alt+X, Y and a description in the save dialog; Esc ends the view.
  list("Down \"v\" \"e\" Alt+X \"y\" \"Updated\" Enter Enter Enter Esc");
  EXPECT_NE(list_row(1).find("Updated"), std::string::npos) << h.dump();
}

}  // namespace
}  // namespace qlwn
