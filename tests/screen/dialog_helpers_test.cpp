/*
 * Checks the small text and file helpers used by the dialogs and the wording of the two status
 * lines. Most checks compare a returned value directly; the bottom line is drawn on a headless
 * screen and read back from row 24. The status texts must fit a row of 80 cells whatever the
 * length of the form name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ascii.h"
#include "platform/file_io.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/status_lines.h"
#include "settings/configuration_defaults.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

TEST(DialogHelpers, StringHelpers) {
  // Positions count from 1 and 0 means not found, with one exception: find_last_char also gives 0
  // for a character in first place, so the dot of ".FRM" doesn't count.
  EXPECT_EQ(find_last_char('.', ".FRM"), 0);
  EXPECT_EQ(find_last_char('.', "A.B.C"), 4);
  EXPECT_EQ(find_last_char('.', ""), 0);
  EXPECT_EQ(find_last_char('.', "NAME."), 5);
  EXPECT_EQ(find_char('.', "A.B.C"), 2);
  EXPECT_EQ(find_char('x', "A.B.C"), 0);

  struct Trim {
    std::string in, out;
  };
  // Only blanks are trimmed, so the leading tab stays.
  for (const Trim& t : {Trim{"  AB C  ", "AB C"}, Trim{"   ", ""}, Trim{"", ""}, Trim{"\tA ", "\tA"}}) {
    std::string s = t.in;
    trim_blanks(s);
    EXPECT_EQ(s, t.out) << t.in;
  }
  // The byte 0x81 must pass unchanged, as only ASCII letters are raised.
  std::string s = "abc-XYZ\x81z";
  upper_in_place(s);
  EXPECT_EQ(s, "ABC-XYZ\x81Z");
}

TEST(DialogHelpers, FileExistsOnlyForRegularFiles) {
  std::string dir = test::make_temp_dir("helpers");
  std::ofstream(dir + "/FORM.FRM") << "x";
  std::filesystem::create_directory(dir + "/SUB.FRM");
  EXPECT_TRUE(regular_file_exists(dir + "/FORM.FRM"));
  EXPECT_FALSE(regular_file_exists(dir + "/SUB.FRM"));
  EXPECT_FALSE(regular_file_exists(dir + "/MISSING.FRM"));
  EXPECT_FALSE(regular_file_exists(""));
  std::filesystem::remove_all(dir);
}

TEST(StatusLines, AttributeField) {
  // Bits 0x40, 0x20 and 0x10 turn P, U and B into capitals; 0x04, 0x02, 0x01 and 0x80 show the
  // digits 1 to 4 in that order. So 0x44 reads "Pub1...".
  struct Case {
    uint8_t flags;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {{0x00, "pub...."}, {0x10, "puB...."}, {0x20, "pUb...."}, {0x40, "Pub...."},
                        {0x70, "PUB...."}, {0x04, "pub1..."}, {0x02, "pub.2.."}, {0x01, "pub..3."},
                        {0x80, "pub...4"}, {0xFF, "PUB1234"}};
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(cell_attr_text(c.flags), c.text) << int(c.flags);
}

TEST(StatusLines, TopLineFitsAnyName) {
  EXPECT_EQ(status_top_text("FORM.FRM", 64, 80),
            std::string("Form name: FORM.FRM  Size: 64Lx80C") + std::string(46, ' '));
  std::string name59(59, 'n');
  // The label and 59 characters take 70 cells, which leaves 10 for the size, cut off after "13".
  // One character more switches to the short form without labels, where the size fits again: 60 +
  // 6 + 14 blanks = 80.
  EXPECT_EQ(status_top_text(name59, 132, 248).substr(0, 11 + 59 + 10), "Form name: " + name59 + "  Size: 13");
  EXPECT_EQ(status_top_text(name59, 132, 248).size(), 80u);
  std::string name60(60, 'n');
  EXPECT_EQ(status_top_text(name60, 9, 10), name60 + "  9x10" + std::string(14, ' '));
  std::string path = "/very/long/directory/" + std::string(100, 'd') + "/THE_FORM.FRM";
  std::string shown = status_top_text(path, 132, 248);
  EXPECT_EQ(shown.size(), 80u);
  // An overlong path loses its beginning, so the file name (13 characters with its slash) and the
  // size (9) remain visible.
  EXPECT_EQ(shown.substr(shown.size() - 22), "/THE_FORM.FRM  132x248");
}

TEST(StatusLines, BottomLineFields) {
  test::HeadlessProgram h;
  set_default_configuration(h.p());
  StatusInfo info{"A.FRM", 64, 80, 9, 122, 'A', 0x44, true};
  status_lines_draw(h.p(), info);
  EXPECT_EQ(h.row(24), "Line: 10  Column:123  ASCII:  65  Attr: Pub1...  INS  F1->Help  F10->Editor Menu");
  EXPECT_EQ(h.row(0, 0, 30), "Form name: A.FRM  Size: 64Lx80");
  EXPECT_EQ(h.attr(24, 0), colour_attr(h.p(), COLOR_SECOND_BG, COLOR_MAIN_TEXT));
  info.insert_mode = false;
  status_lines_draw(h.p(), info);
  EXPECT_EQ(h.row(24, 49, 3), "OVR");
}

}  // namespace
}  // namespace qlwn
