/*
 * Checks the editor's text operations directly on a Form, with no keys or screen: searching,
 * overwriting, vertical and large text, justifying, field bounds and the notepad. Tests set up a
 * small form with form_of, fill its cells and flags, call an operation and read the cells back.
 * Two rules recur where text is written: it is cut at the form's edges, and a protected cell keeps
 * its character.
 */
#include "editor/text/text_edits.h"

#include <gtest/gtest.h>

#include "editor/text/large_glyphs.h"
#include "support/form_cells.h"

namespace qlwn {
namespace {

using test::cells_text;
using test::put_text;

Form form_of(int lines, int columns) {
  Form f;
  f.settings.lines = lines;
  f.settings.columns = columns;
  return f;
}

// A glyph is eight bytes, top row first, with the high bit at the left: 0x30 is 00110000 and shows
// up as "..##...." in the drawn letter A below.
TEST(LargeGlyphs, RowsOfTheRomFont) {
  EXPECT_EQ(large_glyph('A'), (Glyph8x8{0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}));
  EXPECT_EQ(large_glyph(219), (Glyph8x8{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(large_glyph(0), (Glyph8x8{}));
  EXPECT_EQ(large_glyph(' '), (Glyph8x8{}));
}

TEST(FindText, FromTheCursorExactCaseNoWrapNotAcrossLines) {
  Form f = form_of(3, 10);
  put_text(f, 0, 0, "ab ab TOTAL");
  put_text(f, 1, 8, "ab");
  put_text(f, 2, 0, "b");
  // clang-format off
  struct Case {
    std::string pattern;
    int line, column;
    std::optional<CellPos> found;
  } cases[] = {
      {"ab", 0, 0, CellPos{0, 0}},  // under the cursor: found again
      {"ab", 0, 1, CellPos{0, 3}},
      {"ab", 0, 4, CellPos{1, 8}},
      {"ab", 1, 9, std::nullopt},   // no wrap to the top
      {"Total", 0, 0, std::nullopt},
      {"TOT", 0, 0, CellPos{0, 6}},
      {"abb", 0, 0, std::nullopt},  // "ab" at the line's end does not go on into the next line
      {"", 0, 0, std::nullopt},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(find_text_from(f, c.pattern, c.line, c.column), c.found) << c.pattern << " from " << c.column;
}

TEST(OverwriteText, ReplacementIsNotFittedAndProtectedCellsTakeTheirTurn) {
  struct Case {
    std::string replacement, after;
  } cases[] = {{"X", "Xbcd"}, {"WXYZ", "WXYZ"}, {"", "abcd"}};
  for (const Case& c : cases) {
    Form f = form_of(1, 4);
    put_text(f, 0, 0, "abcd", CellFlags::Bold);
    overwrite_text(f, 0, 0, c.replacement);
    EXPECT_EQ(cells_text(f, 0, 0, 4), c.after);
  }
  Form f = form_of(1, 6);
  put_text(f, 0, 0, "abcdef");
  f.flag(0, 1) = CellFlags::Protected;
  // X and Y take columns 4 and 5. In the next call the 2 is used up on the protected b, so the 3
  // still lands in column 2.
  overwrite_text(f, 0, 4, "XYZ");  // cut at the last column
  overwrite_text(f, 0, 0, "123");
  EXPECT_EQ(cells_text(f, 0, 0, 6), "1b3dXY");
}

TEST(VerticalText, StopsAtTheLastLineAndSkipsProtected) {
  Form f = form_of(4, 3);
  put_text(f, 2, 1, "P", CellFlags::Protected);
  write_vertical(f, 1, 1, "xyzw");
  EXPECT_EQ(cells_text(f, 1, 1, 1) + cells_text(f, 2, 1, 1) + cells_text(f, 3, 1, 1), "xPz");
}

TEST(LargeText, LetterADrawnWithHash) {
  Form f = form_of(10, 10);
  draw_large_text(f, 1, 1, "A", '#');
  const char* rows[] = {"..##....", ".####...", "##..##..", "##..##..", "######..", "##..##..", "##..##..", "........"};
  for (int r = 0; r < 8; ++r) {
    std::string want = rows[r];
    for (char& ch : want) ch = ch == '.' ? ' ' : '#';
    EXPECT_EQ(cells_text(f, 1 + r, 1, 8), want) << r;
  }
}

// The first glyph starts at column 6 and loses its last two columns; the second would start at
// column 14, wholly outside. Cells past the form's set size can still be read, which is how
// spilled text would be noticed.
TEST(LargeText, CutAtTheFormsEdges) {
  Form f = form_of(4, 12);
  draw_large_text(f, 0, 6, "\xDB\xDB", '*');
  EXPECT_EQ(cells_text(f, 3, 6, 6), "******");
  EXPECT_EQ(f.cell(0, 12).ch, ' ') << "nothing drawn past the last column";
  EXPECT_EQ(f.cell(4, 6).ch, ' ') << "nothing drawn past the last line";
}

// Blanks and ~ at the ends do not count as text. Moving left or right blanks the ~, centring keeps
// it. In the last row abc starts at column (9 - 2) / 2 = 3, rounded down.
TEST(Justify, LeftRightCentreOfARange) {
  // clang-format off
  struct Case {
    void (*move)(Form&, int, int, int);
    std::string before, after;
  } cases[] = {
      {move_text_centre, "ab        ", "    ab    "},  // (9 - 1) / 2 = 4
      {move_text_left, "   a b  ~ ", "a b       "},
      {move_text_right, " a b   ~  ", "       a b"},
      {move_text_left, "  ~  ~    ", "          "},    // no text: blanks, markers included
      {move_text_centre, "  ~       ", "  ~       "},  // no text: unchanged
      {move_text_centre, "~ abc    ~", "~  abc   ~"},  // markers outside the text stay
  };
  // clang-format on
  for (const Case& c : cases) {
    Form f = form_of(1, 10);
    put_text(f, 0, 0, c.before);
    c.move(f, 0, 0, 9);
    EXPECT_EQ(cells_text(f, 0, 0, 10), c.after) << "[" << c.before << "]";
  }
}

TEST(Justify, FlagsTravelWithTheirCharacters) {
  Form f = form_of(1, 6);
  put_text(f, 0, 0, "ab", CellFlags::Bold);
  move_text_right(f, 0, 0, 5);
  EXPECT_EQ(f.flag(0, 5), CellFlags::Bold);
  EXPECT_EQ(f.flag(0, 0), 0);
}

// For a protected column, such as 1 or 6, both functions return the column itself.
TEST(Field, StartAndEndOfTheUnprotectedRun) {
  Form f = form_of(1, 10);
  // P = protected; columns 2 to 5 and 7 to 9 are fields.
  const std::string layout = "PP....P...";
  for (int c = 0; c < 10; ++c) f.flag(0, c) = layout[c] == 'P' ? CellFlags::Protected : 0;
  struct Case {
    int column, start, end;
  } cases[] = {{3, 2, 5}, {2, 2, 5}, {5, 2, 5}, {8, 7, 9}, {9, 7, 9}, {1, 1, 1}, {6, 6, 6}};
  for (const Case& c : cases) {
    EXPECT_EQ(field_start(f, 0, c.column), c.start) << c.column;
    EXPECT_EQ(field_end(f, 0, c.column), c.end) << c.column;
  }
  Form wide = form_of(1, FORM_MAX_COLUMNS);
  EXPECT_EQ(field_end(wide, 0, 10), FORM_MAX_COLUMNS - 1) << "the walk stops at the form's width";
  EXPECT_EQ(field_start(wide, 0, 10), 0);
}

TEST(Notepad, CopyPasteKeepsTextClearsProtection) {
  Form a = form_of(5, 10);
  a.settings.type = FORM_MASTER;
  put_text(a, 1, 1, "abcd", CellFlags::Protected | CellFlags::Bold);
  put_text(a, 2, 1, "efgh");
  Notepad pad;
  notepad_copy(pad, a, 1, 1, 3, 4);
  EXPECT_TRUE(pad.has_text);
  EXPECT_EQ(pad.rows, 3);
  EXPECT_EQ(pad.columns, 4);
  EXPECT_EQ(pad.source_type, FORM_MASTER);

  Form b = form_of(3, 6);
  put_text(b, 0, 3, "P", CellFlags::Protected);
  notepad_paste(pad, b, 0, 2);
  EXPECT_EQ(cells_text(b, 0, 0, 6), "  aPcd");
  EXPECT_EQ(b.flag(0, 2), CellFlags::Bold) << "protection is not carried";
  EXPECT_EQ(cells_text(b, 1, 0, 6), "  efgh");
  notepad_paste(pad, b, 2, 4);  // cut at both edges
  EXPECT_EQ(cells_text(b, 2, 0, 6), "    ab");
  notepad_clear(pad);
  EXPECT_FALSE(pad.has_text);
  EXPECT_EQ(pad.rows, 0);
  EXPECT_EQ(pad.source_type, 0);
}

}  // namespace
}  // namespace qlwn
