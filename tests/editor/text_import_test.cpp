/*
 * Checks the three steps of a text import in the order data passes through them: import_decode
 * turns file bytes into code page 437 text, import_split_lines cuts that text into lines, and
 * import_place writes the lines into a block of the form. The steps are tested apart, with no file
 * or dialog.
 */
#include "editor/transfer/text_import.h"

#include <gtest/gtest.h>

#include "support/form_cells.h"

namespace qlwn {
namespace {

using test::cells_text;
using test::put_text;

std::vector<uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

TEST(ImportDecode, Utf8FileBecomesCodePage437) {
  // "café ─┼─" and a character code page 437 lacks (the euro sign).
  EXPECT_EQ(import_decode(bytes_of("caf\xC3\xA9 \xE2\x94\x80\xE2\x94\xBC\xE2\x94\x80 \xE2\x82\xAC\n")),
            "caf\x82 \xC4\xC5\xC4  \n");
}

// Decoding is all or nothing: one invalid sequence anywhere makes the whole file count as code
// page 437 already, and even its CR LF pairs come back unchanged.
TEST(ImportDecode, OtherFilesAreTakenByteForByte) {
  // clang-format off
  struct Case {
    std::string in;
  } cases[] = {
      {"plain ascii\r\n"},
      {"latin-1 caf\xE9\n"},          // not valid UTF-8
      {"cp437 \xDA\xC4\xBF\n"},       // box bytes of code page 437
      {"bad \xE2\x94 cut mid-file"},  // truncated sequence inside the file
      {"overlong \xC0\xAF"},
      {"surrogate \xED\xA0\x80"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(import_decode(bytes_of(c.in)), c.in) << c.in;
}

// The second argument says that reading stopped at the limit. Then the unfinished \xE2\x94 at the
// end is dropped and é becomes \x82; without it the same bytes make the file invalid UTF-8.
TEST(ImportDecode, SequenceCutByTheReadLimitIsStillUtf8) {
  EXPECT_EQ(import_decode(bytes_of("\xC3\xA9\xE2\x94"), true), "\x82");
  EXPECT_EQ(import_decode(bytes_of("\xC3\xA9\xE2\x94"), false), "\xC3\xA9\xE2\x94");
}

// The CR before a line feed is removed, and a final line feed opens no extra empty line: 300
// letters and a line feed give exactly two pieces.
TEST(ImportSplit, LinesEndAfterLineFeedOrAtTheLimit) {
  EXPECT_EQ(import_split_lines("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
  std::string long_line(300, 'x');
  auto lines = import_split_lines(long_line + "\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), IMPORT_LINE_MAX);
  EXPECT_EQ(lines[1].size(), 300 - IMPORT_LINE_MAX);
  // A NUL byte is a character, not the end of the line.
  EXPECT_EQ(import_split_lines(std::string("a\0b\n", 4))[0].size(), 3u);
}

TEST(ImportPlace, TabBecomesBlankAndProtectedCellKeepsItsCharacter) {
  Form f;
  put_text(f, 0, 0, "....", CellFlags::Bold);
  BlockRect at{0, 0, 3, 3};
  import_place(f, {"A\tB"}, at);
  EXPECT_EQ(cells_text(f, 0, 0, 4), "A B.");
  EXPECT_EQ(f.flag(0, 0), 0) << "imported cells lose their attributes";
  EXPECT_EQ(f.flag(0, 3), CellFlags::Bold) << "cells past the line's end are left alone";

  put_text(f, 1, 1, "P", CellFlags::Protected);
  BlockRect second{1, 0, 3, 3};
  // The tab falls on the protected P and is used up there, so B still goes to column 2.
  import_place(f, {"A\tB"}, second);
  EXPECT_EQ(cells_text(f, 1, 0, 3), "APB");
}

TEST(ImportPlace, BlockClipsLinesAndColumnsEmptyLineLeavesFormLine) {
  Form f;
  for (int l = 0; l < 6; ++l) put_text(f, l, 0, "--------");
  BlockRect block{1, 2, 3, 4};  // three lines, columns 2 to 4
  // The empty second line counts as written, so the result is 3 although only two form lines
  // change.
  int written = import_place(f, {"abcdef", "", "xyz", "line4", "line5"}, block);
  EXPECT_EQ(written, 3);
  EXPECT_EQ(cells_text(f, 0, 0, 8), "--------");
  EXPECT_EQ(cells_text(f, 1, 0, 8), "--abc---");
  EXPECT_EQ(cells_text(f, 2, 0, 8), "--------");
  EXPECT_EQ(cells_text(f, 3, 0, 8), "--xyz---");
  EXPECT_EQ(cells_text(f, 4, 0, 8), "--------");
}

}  // namespace
}  // namespace qlwn
