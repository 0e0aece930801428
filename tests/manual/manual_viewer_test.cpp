// The manual viewer on the headless platform: pages, keys, colours, the
// fallback pages and F1 from a dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "macros/key_reader.h"
#include "manual/manual.h"
#include "platform/file_io.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/window.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

namespace fs = std::filesystem;

// Replaces the whole file. The directory must already exist.
void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Builds one 6-byte index entry, low bytes first: location 1000 at offset 12 becomes E8 03 0C 00
// 00 00.
std::string entry(unsigned location, unsigned offset) {
  std::string e;
  e += static_cast<char>(location & 0xFF);
  e += static_cast<char>(location >> 8);
  for (int i = 0; i < 4; ++i) e += static_cast<char>(offset >> (8 * i) & 0xFF);
  return e;
}

// Writes a manual of the given pages (index padded to 1800 bytes).
void write_manual(const fs::path& dir, const std::vector<std::pair<unsigned, std::string>>& pages) {
  // Each offset is the length of the text so far, taken before the page is added. Pages "ab" and
  // "c" make the text "ab#c#" with offsets 0 and 3. Padding the index with zeros leaves the
  // remaining entries at location 0, which counts as unused.
  std::string text, index;
  for (const auto& [loc, body] : pages) {
    index += entry(loc, static_cast<unsigned>(text.size()));
    text += body + "#";
  }
  index.resize(MANUAL_INDEX_BYTES, '\0');
  write_bytes(dir / MANUAL_TEXT_FILE, text);
  write_bytes(dir / MANUAL_INDEX_FILE, index);
}

// The page for an empty context has a status line of its own with a small "k", so FallbackPages
// spells that one out.
const char STATUS[] = "Free system memory 640K.  Location %d page %d of %d.  Press any key.";

std::string status(int location, int page, int count) {
  char buf[120];
  std::snprintf(buf, sizeof buf, STATUS, location, page, count);
  return buf;
}

// Runs the viewer on a small three-page manual in a temporary directory. The old working directory
// is remembered before SetUp changes it.
struct Viewer : ::testing::Test {
  test::HeadlessProgram h;
  fs::path dir = test::make_temp_dir("manual");

  fs::path old_cwd = fs::current_path();

  // The current directory is searched too: make it one without a manual.
  void SetUp() override {
    fs::current_path(dir);
    prepare(h);
  }
  // Takes the program as a parameter so that a test can set up further ones on the same directory.
  // The directories must be set and the files written before the index is loaded. Clearing the
  // data directory keeps an installed manual from being found instead.
  void prepare(test::HeadlessProgram& hp) {
    Program& p = hp.p();
    p.config.colors = DEFAULT_COLOURS_COLOUR;
    p.manual.data_directory.clear();
    p.config.help_directory = dir.string();
    write_manual(dir, {{101, "\n  First page text"}, {102, "\n  Second page text"}, {103, "\n  Third page text"}});
    manual_load_index(p);
    set_help_context(hp.screen(), HelpList{101, 102, 103});
  }
  void TearDown() override {
    // Leaves the temporary directory before deleting it, so later tests do not start in a
    // directory that is gone.
    fs::current_path(old_cwd);
    fs::remove_all(dir);
  }

  // Runs the viewer on the keys; true when it closed by itself.
  static bool view(test::HeadlessProgram& hp, const std::string& keys) {
    // A false result means the keys ran out with the viewer still open, so its screen can be
    // examined.
    hp.keys(keys);
    return hp.run_until_keys_end([&] { manual_show_context(hp.p()); });
  }
  bool view(const std::string& keys) { return view(h, keys); }
};

TEST_F(Viewer, PageKeys) {
  // clang-format off
  struct Case {
    const char* keys;
    int page;  // 0: the viewer closed
  } cases[] = {
      {"", 1},           {"PgUp", 1},      {"PgDn", 2},       {"PgDn PgDn PgDn", 3}, {"End", 3},
      {"End Home", 1},   {"End PgUp", 2},  {"Enter", 2},      {"x Enter", 3},        {"End Enter", 0},
      {"PgDn Esc", 0},   {"F1", 2},        {"End F1", 0},     {"Down", 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case needs a new program, since a viewer left open by the previous one would still be
    // on the screen.
    test::HeadlessProgram hp;
    prepare(hp);
    bool closed = view(hp, c.keys);
    if (c.page == 0) {
      EXPECT_TRUE(closed) << c.keys;
      EXPECT_FALSE(hp.shows("Help/Manual")) << c.keys;
      EXPECT_FALSE(hp.p().macros.help_busy) << c.keys;
      // A closed viewer has no status line or page to compare.
      continue;
    }
    ASSERT_FALSE(closed) << c.keys;
    // The pages are at locations 101 to 103, so page 2 must report location 102.
    std::string want = status(100 + c.page, c.page, 3);
    EXPECT_EQ(hp.row(23, 3, static_cast<int>(want.size())), want) << c.keys;
    const std::string words[] = {"First", "Second", "Third"};
    // Text starts at row 1, column 1, inside the frame. Each page opens with a line break and two
    // spaces, which puts its first word at row 2, column 3.
    EXPECT_EQ(hp.row(2, 3, static_cast<int>(words[c.page - 1].size())), words[c.page - 1]) << c.keys;
  }
}

TEST_F(Viewer, WindowFrameTitleAndColours) {
  ASSERT_FALSE(view(""));
  // The double-line corners of code page 437, top left and bottom right, show that the window
  // covers the full 25 by 80 screen.
  EXPECT_EQ(h.ch(0, 0), 0xC9);
  EXPECT_EQ(h.ch(24, 79), 0xBC);
  EXPECT_TRUE(h.shows("\x10 Help/Manual -- Use Home, End, PgUp, and PgDn to move around \x11"));
  EXPECT_EQ(h.attr(0, 0), 1 * 16 + 3);   // alternate background 1, border text 3
  EXPECT_EQ(h.attr(2, 3), 1 * 16 + 14);  // page: main text 14
  EXPECT_EQ(h.attr(23, 3), 1 * 16 + 3);  // status: secondary text 3
  EXPECT_FALSE(h.screen().image.cursor_visible);
}

TEST_F(Viewer, ClosingRestoresScreenAndContext) {
  // Puts a window with text under the viewer, so that there is something to restore.
  win_create(h.screen(), h.p().background, 0, 0, 24, 79, FRAME_BLANK, 0x03, 0x0E, OPEN_PLAIN);
  win_open(h.screen(), h.p().background);
  win_printf(h.screen(), "underneath");
  // This is a copy; a reference would follow the viewer's changes and make the comparison
  // meaningless.
  auto before = h.screen().image;
  ScreenContext context_before = h.screen().context;
  ASSERT_TRUE(view("PgDn Esc"));
  EXPECT_EQ(h.screen().image.cells, before.cells);
  // The viewer hides the cursor while it is open, so its visibility has to be put back as well as
  // the cells.
  EXPECT_EQ(h.screen().image.cursor_visible, before.cursor_visible);
  EXPECT_EQ(h.screen().context.help_count, context_before.help_count);
  EXPECT_EQ(h.screen().context.help_locations, context_before.help_locations);
  EXPECT_EQ(h.screen().current, &h.p().background);
}

TEST_F(Viewer, ColourSwitchesAndGlyphs) {
  // The length is given because the page contains a zero byte, at which a plain C string would
  // end. The 32 bytes include the switches, the CR and the line break.
  write_manual(dir, {{7, std::string("a \x1Eimportant\x1E b \x1Fwarn\x1F c\r\n\x07\x08\x09\x1B\x00z", 32)}});
  manual_load_index(h.p());
  set_help_context(h.screen(), HelpList{7});
  ASSERT_FALSE(view(""));
  // An attribute holds the background in the high four bits and the text colour in the low four,
  // so a warning is 0x4E.
  const int main = 0x10 | 14, second = 0x10 | 3, warn = 0x40 | 14;
  // Switch bytes take up no cell: "important" fills columns 3 to 11, "b" is at 13, "warn" starts
  // at 15 and "c" is at 20. The attribute checks below use these columns.
  EXPECT_EQ(h.row(1, 1, 23), "a important b warn c   ");
  EXPECT_EQ(h.attr(1, 1), main);
  EXPECT_EQ(h.attr(1, 3), second);
  EXPECT_EQ(h.attr(1, 11), second);
  EXPECT_EQ(h.attr(1, 13), main);
  EXPECT_EQ(h.attr(1, 15), warn);
  EXPECT_EQ(h.attr(1, 20), main);
  // Control bytes in the file are drawn as glyphs, never acted on; CR is skipped.
  const uint8_t glyphs[] = {0x07, 0x08, 0x09, 0x1B, 0x00, 'z'};
  // Six bytes in six neighbouring cells show that backspace, tab and zero each took one cell and
  // did not move the position in any other way.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(h.ch(2, 1 + i), glyphs[i]) << i;
}

TEST_F(Viewer, LongPageScrollsButTheNextPageStartsClean) {
  std::string long_page;
  // Thirty lines are more than the window has rows, so the page has to scroll.
  for (int i = 1; i <= 30; ++i) long_page += "line " + std::to_string(i) + "\n";
  write_manual(dir, {{1, long_page}, {2, "short"}});
  manual_load_index(h.p());
  set_help_context(h.screen(), HelpList{1, 2});
  ASSERT_FALSE(view(""));
  EXPECT_TRUE(h.shows("line 30"));
  // This call opens the viewer afresh on the long page and then turns to the short one. Nothing
  // scrolled or drawn for the first page may remain.
  ASSERT_FALSE(view("PgDn"));
  EXPECT_EQ(h.row(1, 1, 6), "short ");
  EXPECT_FALSE(h.shows("line"));
}

TEST_F(Viewer, FallbackPages) {
  // clang-format off
  struct Case {
    const char* what;
    bool index, text;
    HelpList context;
    std::vector<std::string> lines;
    std::string status;
  } cases[] = {
      {"no index", false, true, HelpList{101},
       {"   No help available for this help/manual location.",
        "   Please ensure QLWN_HM.TXT and QLWN_HM.INX are in default directory.", "   Installed path: " + dir.string()},
       status(101, 1, 1)},
      {"no text file", true, false, HelpList{102},
       {"   Error opening QLWN_HM.TXT!  Both QLWN_HM.TXT AND QLWN_HM.INX must",
        "   be available in the installed path before it can be accessed!", "   Installed path: " + dir.string()},
       status(102, 1, 1)},
      {"location not in the index", true, true, HelpList{999},
       {"   No help available for this help/manual location."}, status(999, 1, 1)},
      {"empty context", true, true, HelpList{},
       {"     Sorry no help/manual has been defined for this location.",
        "     Please make note of what needs to be provided here and notify us."},
       "Free system memory 640k.  Location 0 page 1 of 1.  Press any key."},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Files are removed before the index is loaded. With only the text file gone the index still
    // loads, and the failure appears when the page is opened.
    if (!c.index) fs::remove(dir / MANUAL_INDEX_FILE);
    if (!c.text) fs::remove(dir / MANUAL_TEXT_FILE);
    manual_load_index(h.p());
    set_help_context(h.screen(), c.context);
    ASSERT_FALSE(view("")) << c.what;
    // The first two lines are on rows 5 and 6; a third, the installed path, is on row 8 after a
    // blank row.
    for (size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(h.row(5 + static_cast<int>(i) + (i == 2 ? 1 : 0), 1, static_cast<int>(c.lines[i].size())), c.lines[i])
          << c.what;
    EXPECT_EQ(h.row(23, 3, static_cast<int>(c.status.size())), c.status) << c.what;
    EXPECT_TRUE(view("x")) << c.what << ": any key closes the last page";
    // Writes both files again and reloads the index, since the next case may need what this one
    // deleted.
    SetUp();
  }
}

TEST(ManualIndex, EntriesReadSafely) {
  test::HeadlessProgram h;
  fs::path dir = test::make_temp_dir("inx");
  Program& p = h.p();
  p.manual.data_directory.clear();
  p.config.help_directory = dir.string();
  // Duplicates: the first counts. A trailing part of an entry is ignored.
  write_bytes(dir / MANUAL_INDEX_FILE, entry(5, 10) + entry(5, 20) + entry(0, 30) + entry(9, 40).substr(0, 4));
  // The file has three whole entries and four bytes of a fourth. Location 5 keeps offset 10,
  // location 0 marks an unused entry whatever its offset, and location 9 is cut short.
  manual_load_index(p);
  EXPECT_EQ(manual_find(p.manual, 5), 10);
  EXPECT_EQ(manual_find(p.manual, 0), -1);
  EXPECT_EQ(manual_find(p.manual, 9), -1);
  // A directory, a pipe or a missing file in place of the index: no entries.
  fs::remove(dir / MANUAL_INDEX_FILE);
  // Kind 0 leaves the file missing, 1 puts a directory in its place and 2 a pipe. The order
  // matters: the pipe needs the empty directory removed first.
  for (int kind = 0; kind < 3; ++kind) {
    if (kind == 1) fs::create_directory(dir / MANUAL_INDEX_FILE);
    if (kind == 2) {
      fs::remove(dir / MANUAL_INDEX_FILE);
      // Opening a pipe for reading normally waits for a writer. None exists here, so a loader that
      // did so would hang the test.
      ASSERT_EQ(::mkfifo((dir / MANUAL_INDEX_FILE).c_str(), 0600), 0);
    }
    manual_load_index(p);
    // Location 5 was found earlier, so -1 also shows that a failed load discards the previous
    // entries.
    EXPECT_EQ(manual_find(p.manual, 5), -1) << kind;
  }
  fs::remove_all(dir);
}

TEST(ManualIndex, FoundInHelpDirectoryElseCurrentElseInstalled) {
  fs::path root = test::make_temp_dir("where");
  fs::path help = root / "help", cwd = root / "cwd", data = root / "data";
  for (const auto& d : {help, cwd, data}) fs::create_directories(d);
  fs::path old_cwd = fs::current_path();
  fs::current_path(cwd);
  test::HeadlessProgram h;
  Program& p = h.p();
  p.config.help_directory = help.string();
  p.manual.data_directory = data.string();
  // The manuals are added from the lowest priority to the highest, so each load has to prefer the
  // newest one over those already there.
  write_manual(data, {{3, "data"}});
  manual_load_index(p);
  EXPECT_EQ(p.manual.directory, data.string());
  write_manual(cwd, {{3, "cwd"}});
  manual_load_index(p);
  // The current directory is recorded as an empty string, which join_path turns into a bare file
  // name.
  EXPECT_EQ(p.manual.directory, "");
  write_manual(help, {{3, "help"}});
  manual_load_index(p);
  EXPECT_EQ(p.manual.directory, help.string());
  fs::remove_all(help);
  fs::remove_all(cwd);
  fs::remove_all(data);
  manual_load_index(p);
  EXPECT_EQ(p.manual.directory, help.string());  // none found: the configured one is named
  EXPECT_EQ(manual_find(p.manual, 3), -1);
  // The current directory was deleted above, so the old one is restored before later tests use
  // relative paths.
  fs::current_path(old_cwd);
  fs::remove_all(root);
}

TEST(ManualIndex, PathRule) {
  EXPECT_EQ(join_path("/usr/share/qlwn", "QLWN_HM.INX"), "/usr/share/qlwn/QLWN_HM.INX");
  // A slash already at the end is not doubled. An empty directory adds none, since a leading slash
  // would point at the root directory.
  EXPECT_EQ(join_path("/usr/share/qlwn/", "QLWN_HM.INX"), "/usr/share/qlwn/QLWN_HM.INX");
  EXPECT_EQ(join_path("", "QLWN_HM.INX"), "QLWN_HM.INX");
}

// The manual built with the program, as a user meets it.
struct BuiltManual : ::testing::Test {
  // A fresh program that reads the manual from the build directory.
  static std::unique_ptr<test::HeadlessProgram> program() {
    // Returned by pointer so that a test can replace its program with a fresh one halfway through.
    auto h = std::make_unique<test::HeadlessProgram>();
    h->p().config.colors = DEFAULT_COLOURS_COLOUR;
    h->p().manual.data_directory.clear();
    h->p().config.help_directory = QLWN_BINARY_DIR;
    manual_load_index(h->p());
    return h;
  }
};

TEST_F(BuiltManual, F1InsideADialogShowsItsPagesAndEscReturnsToIt) {
  auto h = program();
  h->keys("F1");
  // F1 opens the viewer over the dialog and no key is left to close it, so the run ends there. The
  // page shown comes from the dialog's own help context, not from one set by the test.
  ASSERT_FALSE(h->run_until_keys_end([&] { show_out_of_memory(h->p()); }));
  EXPECT_TRUE(h->shows("Location 1000 page 1 of 1"));
  EXPECT_TRUE(h->shows("Out of memory"));

  h = program();
  // Esc must be used up by the viewer alone. If it reached the dialog as well, the dialog would
  // close and the run would return true.
  h->keys("F1 Esc");
  ASSERT_FALSE(h->run_until_keys_end([&] { show_out_of_memory(h->p()); }));  // the box waits again
  EXPECT_FALSE(h->shows("Help/Manual"));
  EXPECT_TRUE(h->shows("Could not allocate enough memory"));
  EXPECT_FALSE(h->p().macros.help_busy);
}

TEST_F(BuiltManual, ManualMenuItemsShowTheirChapters) {
  struct Case {
    HelpList pages;
    int first, count;
    const char* heading;
  } cases[] = {
      {manual_main_menu_pages(101), 20050, 2, "QUICK START"},
      {manual_main_menu_pages(105), 20400, 10, "PRINTING"},
      {manual_main_menu_pages(109), 20800, 6, "OTHER INFORMATION"},
      {manual_main_menu_pages(110), 20900, 1, "PRODUCT CATALOGUE"},
      {manual_editor_menu_pages(105), 21500, 17, "USER MATH"},
      {manual_editor_menu_pages(103), 21300, 2, "FILE OPERATIONS"},
  };
  // Each menu item is tried twice: once left open to check its first page and page count, and once
  // closed to check what is left behind.
  for (const Case& c : cases) {
    auto h = program();
    ASSERT_FALSE(h->run_until_keys_end([&] { manual_show_pages(h->p(), c.pages); })) << c.first;
    EXPECT_TRUE(h->shows(status(c.first, 1, c.count))) << c.first;
    EXPECT_TRUE(h->shows(c.heading)) << c.first;

    h = program();
    // The chapter's pages take the place of this context while they are shown, so two known
    // locations are set to see them return.
    set_help_context(h->screen(), HelpList{150, 151});
    h->keys("Esc");
    ASSERT_TRUE(h->run_until_keys_end([&] { manual_show_pages(h->p(), c.pages); }));
    EXPECT_EQ(h->screen().context.help_count, 2);  // the caller's context is back
    EXPECT_EQ(h->screen().context.help_locations[0], 150);
  }
  // Items without a chapter give an empty list instead of pages belonging to another item.
  EXPECT_EQ(manual_main_menu_pages(112).count, 0);
  EXPECT_EQ(manual_editor_menu_pages(108).count, 0);
}

}  // namespace
}  // namespace qlwn
