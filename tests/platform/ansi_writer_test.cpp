/*
 * Checks the bytes an AnsiWriter sends for a ScreenImage, in two ways. The small tests compare
 * exact escape sequences. The last one feeds random frames to MiniTerminal, an in-memory terminal,
 * and compares its cells, colours and cursor with the image. The writer remembers what it has
 * sent, so a test that wants only the differences must write one settled frame first, and a
 * terminal must receive every frame of its writer in order.
 */
#include "platform/ansi_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/cp437.h"

namespace qlwn {
namespace {

// The cursor is hidden so that later frames carry no cursor bytes unless a test asks for them.
ScreenImage blank_image(uint8_t attr = 0x07) {
  ScreenImage img;
  img.cells.fill(Cell{' ', attr});
  img.cursor_visible = false;
  return img;
}

// Makes escape sequences readable in failure messages: ESC [ H becomes \e[H. Expected and actual
// text must both pass through it before they are compared. Bytes other than the four named here,
// UTF-8 included, stay as they are.
std::string printable(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c == 0x1b)
      out += "\\e";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\b')
      out += "\\b";
    else
      out += static_cast<char>(c);
  }
  return out;
}

TEST(AnsiWriter, ColoursSwapRedAndBlue) {
  // BIOS numbers keep blue in bit 0 and red in bit 2, and ANSI has them the other way round. So 1
  // and 4 swap, 3 (011) and 6 (110) swap, and 0, 2, 5 and 7 stay.
  const int expect[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // black blue green cyan red magenta brown grey
  for (int c = 0; c < 8; ++c) EXPECT_EQ(bios_to_ansi_colour(c), expect[c]) << c;
}

TEST(AnsiWriter, CursorShapes) {
  // The results are the parameters of the terminal's cursor style sequence: 3 is sent as ESC [ 3
  // SP q.
  EXPECT_EQ(cursor_style_for({6, 7}), 3);    // underline
  EXPECT_EQ(cursor_style_for({12, 13}), 3);  // monochrome underline
  EXPECT_EQ(cursor_style_for({0, 7}), 1);    // block
  EXPECT_EQ(cursor_style_for({0, 13}), 1);
  EXPECT_EQ(cursor_style_for({4, 7}), 5);  // half: the nearest a terminal has is a bar
  EXPECT_EQ(cursor_style_for({7, 13}), 5);
}

// One change to a settled screen of grey blanks with a hidden cursor, and
// the bytes that must bring the terminal to it.
TEST(AnsiWriter, FrameChangesToBytes) {
  // Rows and columns count from 0 here and from 1 in the sequences: row 10, column 20 is reached
  // by ESC [ 11;21 H.
  struct Change {
    int row, col;
    Cell cell;
  };
  struct Case {
    const char* what;
    std::vector<Change> changes;
    // Colours follow from the attribute. In 0x1E the high digit 1 is blue, ANSI 4, giving 44; the
    // low digit 14 is 8 + 6, bright ANSI 3, giving 93. Attribute 0x07 sends no colour because the
    // settled screen already left the terminal at grey on black.
    std::string bytes;
  };
  // clang-format off
  const Case cases[] = {
      {"nothing changed", {}, ""},
      {"one cell", {{10, 20, {'A', 0x07}}}, "\x1b[11;21HA"},
      {"home position", {{0, 0, {'A', 0x07}}}, "\x1b[HA"},
      {"a gap of one cell is written through", {{10, 20, {'A', 0x07}}, {10, 22, {'B', 0x07}}}, "\x1b[11;21HA B"},
      {"a long gap is skipped", {{2, 0, {'a', 0x07}}, {2, 40, {'b', 0x07}}}, "\x1b[3Ha\x1b[39Cb"},
      {"next row", {{2, 0, {'a', 0x07}}, {3, 0, {'b', 0x07}}}, "\x1b[3Ha\n\rb"},
      {"next row after the last column", {{0, 79, {'a', 0x07}}, {1, 0, {'b', 0x07}}}, "\x1b[1;80Ha\n\rb"},
      {"bright yellow on blue", {{0, 0, {'A', 0x1E}}}, "\x1b[H\x1b[93;44mA"},
      {"red is ANSI 1", {{0, 0, {'x', 0x04}}}, "\x1b[H\x1b[31mx"},
      {"blue is ANSI 4", {{0, 0, {'x', 0x01}}}, "\x1b[H\x1b[34mx"},
      {"blink", {{0, 0, {'x', 0x87}}}, "\x1b[H\x1b[5mx"},
      {"colour only where it changes", {{0, 0, {'x', 0x04}}, {0, 1, {'y', 0x04}}, {0, 2, {'z', 0x07}}},
       "\x1b[H\x1b[31mxy\x1b[37mz"},
      {"a blank's foreground cannot be seen", {{5, 5, {' ', 0x0F}}}, ""},
      {"a blank's background can", {{5, 5, {' ', 0x10}}}, "\x1b[6;6H\x1b[44m "},
      {"code 255 and 0 are blanks", {{5, 5, {0xFF, 0x07}}, {5, 6, {0x00, 0x07}}}, ""},
      {"box drawing", {{0, 0, {0xC9, 0x07}}, {0, 1, {0xCD, 0x07}}}, "\x1b[H╔═"},
      {"control codes are glyphs", {{0, 0, {0x1B, 0x07}}, {0, 1, {0x07, 0x07}}}, "\x1b[H←•"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case needs its own writer, since position and colours left by the previous case would
    // change the bytes.
    AnsiWriter w;
    ScreenImage img = blank_image();
    // The result is dropped on purpose: this first frame clears and writes the whole screen, and
    // only the next one is a difference.
    w.frame(img);
    for (const Change& ch : c.changes) img.at(ch.row, ch.col) = ch.cell;
    EXPECT_EQ(printable(w.frame(img)), printable(c.bytes)) << c.what;
  }
}

TEST(AnsiWriter, CursorVisibilityShapeAndPosition) {
  AnsiWriter w;
  ScreenImage img = blank_image();
  std::string first = w.frame(img);
  // The hiding sequence is 6 bytes long, so finding it at size - 6 means that nothing follows it.
  EXPECT_EQ(first.rfind("\x1b[?25l"), first.size() - 6) << "hidden at the end of the first frame";
  img.cursor_visible = true;
  img.cursor_row = 3;
  img.cursor_col = 4;
  img.cursor_shape = {6, 7};
  // The order matters to the expectation: move first, then set the shape, then show the cursor.
  // Row 3, column 4 becomes 4;5.
  EXPECT_EQ(printable(w.frame(img)), printable("\x1b[4;5H\x1b[3 q\x1b[?25h"));
  img.cursor_col = 6;
  // Going from column 4 to 6 is a relative move of 2; shape and visibility have not changed and
  // are not sent again.
  EXPECT_EQ(printable(w.frame(img)), printable("\x1b[2C"));
  img.cursor_shape = {0, 7};
  EXPECT_EQ(printable(w.frame(img)), printable("\x1b[1 q"));
  img.cursor_visible = false;
  EXPECT_EQ(printable(w.frame(img)), printable("\x1b[?25l"));
  // An image equal to the last one must cost no bytes at all.
  EXPECT_EQ(w.frame(img), "");
}

TEST(AnsiWriter, FirstFrameAndResetClearAndWriteEverything) {
  AnsiWriter w;
  ScreenImage img = blank_image(0x1F);
  std::string first = w.frame(img);
  // The 19 bytes are 3 for the colour reset, 4 for the clear, 3 for home, 8 for the colours and 1
  // for the first blank. Attribute 0x1F is bright white (97) on blue (44).
  EXPECT_EQ(printable(first.substr(0, 19)), printable("\x1b[m\x1b[2J\x1b[H\x1b[97;44m "));
  // 2000 blanks, a line change after each of the first 24 rows, the colours
  // once and hiding the cursor.
  EXPECT_EQ(first.size(), 7 + 3 + 8 + 2000 + 24 * 2 + 6);
  EXPECT_EQ(w.frame(img), "");
  // After a reset the writer may assume nothing about the terminal, so the same image gives the
  // full first frame again, byte for byte.
  w.reset();
  EXPECT_EQ(w.frame(img), first);
}

// A small terminal that understands what the writer sends, with automatic
// wrapping switched off as the platform has it. A narrow terminal takes one
// byte per cell and knows the DEC line-drawing set.
struct MiniTerminal {
  explicit MiniTerminal(int cols, int rows = 25, bool narrow = false)
      : cols(cols), rows(rows), narrow(narrow), cells(rows * cols) {}
  // A colour of -1 is the terminal's default. It equals none of the colours an image can ask for,
  // so a picture cell the writer never coloured fails the comparison. Bright foregrounds are
  // stored as 8 to 15.
  struct TCell {
    char32_t cp = ' ';
    int fg = -1, bg = -1;
    bool blink = false;
  };
  int cols;
  int rows;
  bool narrow;
  // Stays in force until the next character set switch, even across calls of run(), as do the
  // position and colours below.
  bool line_drawing = false;
  std::vector<TCell> cells;
  int row = 0, col = 0, fg = -1, bg = -1;
  bool blink = false;

  // Without wrapping, the cursor stays in the last column and another character would overwrite
  // that cell. The writer therefore has to change lines itself after column 79.
  void put(char32_t cp) {
    cells[row * cols + col] = TCell{cp, fg, bg, blink};
    if (col < cols - 1) ++col;
  }
  // Parameters apply in order: {93, 44} sets foreground 11 and background 4. A parameter not
  // handled here fails the test, so a new attribute in the writer needs a branch here as well.
  void sgr(const std::vector<int>& ps) {
    for (int p : ps) {
      if (p == 0)
        fg = bg = -1, blink = false;
      else if (p >= 30 && p <= 37)
        fg = p - 30;
      else if (p >= 90 && p <= 97)
        fg = p - 90 + 8;
      else if (p >= 40 && p <= 47)
        bg = p - 40;
      else if (p == 5)
        blink = true;
      else if (p == 25)
        blink = false;
      else
        ADD_FAILURE() << "unexpected SGR " << p;
    }
  }
  // Consumes one sequence or character per turn. A failed ASSERT leaves only this function, so the
  // caller has to look for fatal failures itself.
  void run(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
      unsigned char b = s[i];
      // Has to come before the general ESC branch, which accepts nothing but '[' after the ESC.
      if (b == 0x1b && i + 2 < s.size() && s[i + 1] == '(') {
        ASSERT_TRUE(narrow) << "a character set switch in UTF-8 output";
        ASSERT_TRUE(s[i + 2] == '0' || s[i + 2] == 'B');
        line_drawing = s[i + 2] == '0';
        i += 3;
      } else if (b == 0x1b) {
        ASSERT_LT(i + 1, s.size());
        ASSERT_EQ(s[i + 1], '[');
        size_t j = i + 2;
        std::string params;
        while (j < s.size() &&
               (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == ';' || s[j] == '?' || s[j] == ' '))
          params += s[j++];
        ASSERT_LT(j, s.size());
        char f = s[j];
        std::vector<int> ps;
        std::string num;
        // The added ';' makes the last number end like the others: "11;21" gives {11, 21}, and
        // empty parameters give {0}, which sgr() takes as a reset.
        for (char c : params + ";") {
          if (std::isdigit(static_cast<unsigned char>(c)))
            num += c;
          else if (c == ';')
            ps.push_back(num.empty() ? 0 : std::stoi(num)), num.clear();
        }
        // A missing or zero parameter counts as 1, so ESC [ H goes to the first row and ESC [ C
        // moves one column.
        int n = ps.empty() || ps[0] == 0 ? 1 : ps[0];
        // Cursor visibility ('?') and cursor shape (a space before the final byte) are accepted
        // without effect, as they change no cell and no position.
        if (params.find('?') != std::string::npos || params.find(' ') != std::string::npos) {
        } else if (f == 'H') {
          row = n - 1;
          col = ps.size() > 1 && ps[1] ? ps[1] - 1 : 0;
        } else if (f == 'A')
          row -= n;
        else if (f == 'B')
          row += n;
        else if (f == 'C')
          col += n;
        else if (f == 'D')
          col -= n;
        else if (f == 'G')
          col = n - 1;
        else if (f == 'm')
          sgr(ps);
        else if (f == 'J')
          std::fill(cells.begin(), cells.end(), TCell{' ', -1, bg, false});  // erasing takes the background
        else
          ADD_FAILURE() << "unexpected final " << f;
        // A real terminal would stop a move at its edge. Here a move off the screen fails, so the
        // writer cannot come to depend on that clamping.
        ASSERT_TRUE(row >= 0 && row < rows && col >= 0 && col < cols) << row << "," << col;
        i = j + 1;
      } else if (b == '\r') {
        col = 0, ++i;
      } else if (b == '\n') {
        // Moves down and keeps the column, which is why the writer adds a carriage return to reach
        // column 0. There is no scrolling: a line feed on the last row fails.
        ++row, ++i;
        ASSERT_LT(row, rows);
      } else if (b == '\b') {
        --col, ++i;
        ASSERT_GE(col, 0);
      } else if (narrow) {
        // In a set of one byte per character, 0x00-0x1F, 0x7F and 0x80-0x9F are controls and would
        // disturb the screen instead of showing a glyph.
        ASSERT_TRUE(b >= 0x20 && b != 0x7F && !(b >= 0x80 && b < 0xA0)) << "control byte " << int{b};
        // The DEC set replaces only 0x5F to 0x7E. The high bit marks such a glyph, so that 0x71
        // drawn as a line (0x100071) never compares equal to the letter q.
        put(line_drawing && b >= 0x5F && b <= 0x7E ? 0x100000 | b : b);
        ++i;
      } else {
        char32_t cp = b;
        size_t len = 1;
        // Decodes up to three bytes. For E2 95 94 the lead gives 2, then 0x95, then 0x2554, the
        // corner ╔.
        if (b >= 0xE0)
          cp = b & 0x0F, len = 3;
        else if (b >= 0xC0)
          cp = b & 0x1F, len = 2;
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        put(cp);
        i += len;
      }
    }
  }
  // What a cell shows for a code page 437 character.
  char32_t shown(uint8_t ch, const NarrowGlyphTable* table) const {
    // Codes 0 and 0xFF must arrive as a plain space, although the code page maps 0xFF to a
    // no-break space.
    if (ch == 0 || ch == ' ' || ch == 0xFF) return U' ';
    if (!table) return cp437_to_unicode(ch);
    const NarrowGlyph& g = (*table)[ch];
    unsigned char b = static_cast<unsigned char>(g.byte);
    // Has to mark line-drawing glyphs exactly as put() does, or matching cells would differ.
    return g.line_drawing && b >= 0x5F ? 0x100000 | b : b;
  }
  // Whether the terminal shows the image where the viewport puts it, and
  // the surround in the backdrop colour.
  void expect_shows(const ScreenImage& img, int step, Viewport v = {}, const NarrowGlyphTable* table = nullptr) {
    for (int tr = 0; tr < rows; ++tr)
      for (int tc = 0; tc < cols; ++tc) {
        // Maps a terminal cell back to the image. With left 10, terminal column 10 is image column
        // 0; with first_row 1, terminal row 0 is image row 1.
        int r = tr - v.top + v.first_row, c = tc - v.left;
        if (r >= v.first_row && r < 25 && c >= 0 && c < 80) continue;
        ASSERT_EQ(cells[tr * cols + tc].cp, U' ') << "step " << step << " surround " << tr << "," << tc;
        if (v.top || v.left) {
          // The background is in bits 4 to 6: backdrop 0x1E gives 1, blue, which is ANSI 4. The
          // mask drops the blink bit.
          ASSERT_EQ(cells[tr * cols + tc].bg, bios_to_ansi_colour((img.backdrop >> 4) & 7)) << "step " << step;
        }
      }
    for (int r = v.first_row; r < 25; ++r)
      for (int c = 0; c < 80; ++c) {
        const Cell& want = img.at(r, c);
        const TCell& got = cells[(r - v.first_row + v.top) * cols + c + v.left];
        // A blank shows neither foreground nor blink, and the writer may leave those out of date,
        // so only its background is compared.
        bool blank = want.ch == 0 || want.ch == ' ' || want.ch == 0xFF;
        ASSERT_EQ(got.cp, shown(want.ch, table)) << "step " << step << " at " << r << "," << c;
        ASSERT_EQ(got.bg, bios_to_ansi_colour((want.attr >> 4) & 7)) << "step " << step << " at " << r << "," << c;
        if (!blank) {
          int fg = want.attr & 15;
          // Foreground 14 becomes 8 + 3 = 11, the value sgr() stores for parameter 93.
          ASSERT_EQ(got.fg, fg < 8 ? bios_to_ansi_colour(fg) : 8 + bios_to_ansi_colour(fg - 8))
              << "step " << step << " at " << r << "," << c;
          ASSERT_EQ(got.blink, (want.attr & 0x80) != 0) << "step " << step << " at " << r << "," << c;
        }
      }
    // A cursor in a row cut off above the viewport has no place on the terminal, so its position
    // is not checked.
    if (img.cursor_visible && img.cursor_row >= v.first_row) {
      ASSERT_EQ(row, img.cursor_row - v.first_row + v.top) << "step " << step;
      ASSERT_EQ(col, img.cursor_col + v.left) << "step " << step;
    }
  }
};

// Stand for the locale's conversion: they return the byte for a character, or -1 if the set has
// none. Latin-1 bytes equal the first 256 code points.
int latin1_byte(char32_t cp) { return cp < 0x100 ? static_cast<int>(cp) : -1; }
int ascii_byte(char32_t cp) { return cp < 0x80 ? static_cast<int>(cp) : -1; }

// Random windows, texts and colours over many frames: whatever the writer
// sends, the terminal ends up showing exactly the image: on a terminal of
// exactly 80x25, on larger ones (centred), on one of 24 rows (rows 1-24), and
// in locales of one byte per character (ASCII, Latin-1).
TEST(AnsiWriter, TerminalAlwaysShowsTheImage) {
  struct Case {
    int cols, rows;
    int (*locale_byte)(char32_t);  // nullptr: UTF-8
  };
  // clang-format off
  const Case cases[] = {{80, 25, nullptr}, {100, 25, nullptr}, {101, 30, nullptr},
                        {80, 24, nullptr}, {90, 24, ascii_byte}, {80, 25, latin1_byte}};
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.cols) + "x" + std::to_string(k.rows) + (k.locale_byte ? " narrow" : ""));
    int cols = k.cols;
    // The seed depends only on the size, so a failing step comes up again on the next run.
    std::mt19937 rng(cols * 100 + k.rows);
    AnsiWriter w;
    Viewport v = viewport_for(k.cols, k.rows);
    // Viewport and glyph table are set before the first frame, because they decide where and in
    // which bytes the cells are written.
    w.set_viewport(v);
    std::optional<NarrowGlyphTable> table;
    if (k.locale_byte) table = narrow_glyph_table(k.locale_byte);
    w.set_narrow(table);
    MiniTerminal term(cols, k.rows, k.locale_byte != nullptr);
    ScreenImage img = blank_image(0x0E);
    img.backdrop = 0x1E;
    for (int step = 0; step < 300; ++step) {
      int kind = rng() % 4;
      if (kind == 0) {  // a rectangle
        int top = rng() % 25, left = rng() % 80;
        // Keeps the rectangle on the screen: with top 20 the addition is 0 to 4, so bottom is at
        // most 24.
        int bottom = top + rng() % (25 - top), right = left + rng() % (80 - left);
        // Two of three rectangles are blank, which exercises runs of spaces; the rest use any
        // code, control codes included.
        Cell fill{static_cast<uint8_t>(rng() % 3 ? ' ' : rng() % 256), static_cast<uint8_t>(rng() % 256)};
        for (int r = top; r <= bottom; ++r)
          for (int c = left; c <= right; ++c) img.at(r, c) = fill;
      } else {  // scattered cells
        int n = 1 + rng() % 20;
        for (int i = 0; i < n; ++i)
          img.at(rng() % 25, rng() % 80) = Cell{static_cast<uint8_t>(rng() % 256), static_cast<uint8_t>(rng() % 256)};
      }
      img.cursor_visible = rng() % 2;
      img.cursor_row = rng() % 25;
      img.cursor_col = rng() % 80;
      // The terminal still shows the old picture here, so the full rewrite has to work over
      // existing contents too.
      if (step == 150) w.reset();
      // A new backdrop concerns only the surround, which must be repainted although it belongs to
      // no image cell.
      if (step == 200) img.backdrop = 0x4F;
      term.run(w.frame(img));
      term.expect_shows(img, step, v, table ? &*table : nullptr);
      // Fatal failures in run() and expect_shows() return only from those, so the test has to stop
      // here itself.
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace qlwn
