// The manual compiler, run as the build runs it: page sources in, the two
// manual files out, or a failed build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/headless_program.h"

namespace qlwn {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// comparison.
std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Creates missing parent directories, which the fault cases rely on after deleting the manual and
// source trees.
void write_bytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Reads a little-endian number by starting at its highest byte: E8 03 gives 3, then 3 * 256 + 0xE8
// = 1000. The cast to unsigned char keeps bytes from 0x80 up from being sign-extended into the
// result.
unsigned le(const std::string& s, size_t at, int bytes) {
  unsigned v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
  return v;
}

std::string page(int location, const std::string& body) { return "@page " + std::to_string(location) + " x\n" + body; }

// A manual directory, a source directory and an output directory.
struct Compiler : ::testing::Test {
  fs::path root = test::make_temp_dir("mc");
  // These paths are built from root, so root has to be declared before them.
  fs::path manual = root / "manual", sources = root / "src", out = root / "out";

  void SetUp() override {
    fs::create_directories(manual);
    fs::create_directories(sources);
    fs::create_directories(out);
  }
  void TearDown() override { fs::remove_all(root); }

  // Runs the real tool through the shell and returns its exit status, or -1 if there was no normal
  // exit. Error output goes to a file that each run overwrites, so errors() speaks of the latest
  // run only.
  int run() {
    std::string cmd = std::string(QLWN_BINARY_DIR) + "/tools/manual_compiler '" + manual.string() + "' '" +
                      sources.string() + "' '" + out.string() + "' 2>'" + (root / "errors").string() + "'";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string errors() { return read_bytes(root / "errors"); }
  std::string text() { return read_bytes(out / "QLWN_HM.TXT"); }
  std::string index() { return read_bytes(out / "QLWN_HM.INX"); }
};

TEST_F(Compiler, IndexHoldsLocationAndOffsetLittleEndianIn300Entries) {
  // The pages are out of order within a file and across the two files, and text stands before the
  // first @page line. The output must be sorted by location and leave that text out.
  write_bytes(manual / "a.txt", "notes before the first page\n" + page(20050, "Quick\n") + page(20, "Menus\nmore\n"));
  write_bytes(manual / "b.txt", page(1000, "Memory\n"));
  ASSERT_EQ(run(), 0) << errors();
  std::string inx = index(), txt = text();
  // 300 entries of 6 bytes each: two for the location, four for the offset.
  ASSERT_EQ(inx.size(), 1800u);
  // Entries in location order; each offset is the first byte of its page.
  const struct {
    unsigned location;
    std::string body;
  } expected[] = {{20, "Menus\nmore\n"}, {1000, "Memory\n"}, {20050, "Quick\n"}};
  for (int e = 0; e < 3; ++e) {
    EXPECT_EQ(le(inx, e * 6, 2), expected[e].location);
    unsigned offset = le(inx, e * 6 + 2, 4);
    ASSERT_LT(offset, txt.size());
    EXPECT_EQ(txt.substr(offset, txt.find('#', offset) - offset), expected[e].body);
  }
  EXPECT_EQ(inx.substr(2, 4), std::string("\x00\x00\x00\x00", 4));  // first page at offset 0
  EXPECT_EQ(inx.substr(18), std::string(1800 - 18, '\0'));          // the other 297 entries empty
  EXPECT_EQ(le(inx, 6, 2), 1000u);
  EXPECT_EQ(inx.substr(6, 2), "\xE8\x03");  // 1000 = 0x03E8, low byte first
  // Each page is closed by "#". The first takes 11 bytes plus its "#", so location 1000 starts at
  // offset 12; its 8 bytes put location 20050 at offset 20.
  EXPECT_EQ(txt, "Menus\nmore\n#Memory\n#Quick\n#");
}

TEST_F(Compiler, PageBytesAreCodePage437WithColourSwitches) {
  write_bytes(manual / "a.txt",
              page(5, "Press {F1} for help\n[!Careful!] caf\u00e9 \u2554\u2550\u2557 {{x}}\n\n   \n"));
  // Braces turn into 0x1E on both sides, the [! !] pair into 0x1F, and doubled braces into a
  // single literal one. The blank lines at the end are dropped. The expected literals are split
  // after the switches because a hex escape would otherwise swallow the F or C that follows.
  ASSERT_EQ(run(), 0) << errors();
  // clang-format off
  EXPECT_EQ(text(), "Press \x1E" "F1\x1E for help\n\x1F" "Careful\x1F caf\x82 \xC9\xCD\xBB {x}\n#");
  // clang-format on
}

TEST_F(Compiler, PagesOfFullSizeAreAccepted) {
  std::string body;
  // The braces take no room on the screen, so 76 + 1 characters reach the limit of 77 although the
  // source line is longer. The 22 lines are the most a page may have.
  for (int i = 0; i < 22; ++i) body += std::string(76, 'x') + "{y}\n";  // 77 visible characters
  write_bytes(manual / "a.txt", page(7, body));
  EXPECT_EQ(run(), 0) << errors();
}

TEST_F(Compiler, IndexTakes300PagesAndNoMore) {
  std::string pages;
  for (int loc = 1; loc <= 300; ++loc) pages += page(loc, "p\n");
  write_bytes(manual / "a.txt", pages);
  ASSERT_EQ(run(), 0) << errors();
  // Entry 299 is the last one, so a full index has no empty entries left.
  EXPECT_EQ(le(index(), 299 * 6, 2), 300u);
  // The 300 pages of a.txt are still in place, so this one is the 301st.
  write_bytes(manual / "b.txt", page(301, "p\n"));
  EXPECT_EQ(run(), 1);
  EXPECT_NE(errors().find("the index holds 300"), std::string::npos);
}

TEST_F(Compiler, FaultsFailTheBuildAndWriteNothing) {
  struct Case {
    const char* what;
    std::string pages;
    std::string list;
    std::string source;
    const char* message;
  };
  // One line more than the 22 a page may have.
  std::string long_page;
  for (int i = 0; i < 23; ++i) long_page += "line\n";
  // clang-format off
  const Case cases[] = {
      {"location in the list without page", page(1, "a\n"), "1\n150-151 editor\n", "", "help location 150 has no manual page"},
      {"location in the sources without page", page(1, "a\n"), "", "f(HelpList{1, 410});\n",
       "help location 410 has no manual page"},
      {"page too long", page(1, long_page), "", "", "page has 23 lines"},
      {"line too wide", page(1, std::string(78, 'x') + "\n"), "", "", "78 characters wide"},
      {"hash in a page", page(1, "see #3\n"), "", "", "\"#\" ends a page"},
      {"character acting as a colour switch", page(1, "up \u25B2\n"), "", "", "cannot be shown"},
      {"character without a glyph", page(1, "\u20AC\n"), "", "", "cannot be shown"},
      {"same location twice", page(1, "a\n") + page(1, "b\n"), "", "", "already has a page"},
      {"location 0", page(0, "a\n"), "", "", "between 1 and 65534"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Files from the previous case would add their own faults, so both trees are emptied before
    // each one.
    fs::remove_all(manual);
    fs::remove_all(sources);
    write_bytes(manual / "a.txt", c.pages);
    if (!c.list.empty()) write_bytes(manual / "locations.list", c.list);
    // The source sits in a subdirectory, so its HelpList is found only if the tool searches the
    // tree recursively.
    write_bytes(sources / "screen" / "x.cpp", c.source);
    // A stale output is planted first: a failed run must remove it, not merely refrain from
    // writing a new one.
    write_bytes(out / "QLWN_HM.TXT", "old");
    EXPECT_EQ(run(), 1) << c.what;
    EXPECT_NE(errors().find(c.message), std::string::npos) << c.what << ": " << errors();
    EXPECT_FALSE(fs::exists(out / "QLWN_HM.TXT")) << c.what;
    EXPECT_FALSE(fs::exists(out / "QLWN_HM.INX")) << c.what;
  }
}

}  // namespace
}  // namespace qlwn
