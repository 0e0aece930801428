#include "platform/ansi_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/cp437.h"

namespace qlwn {
namespace {

ScreenImage blank_image(uint8_t attr = 0x07) {
  ScreenImage img;
  img.cells.fill(Cell{' ', attr});
  img.cursor_visible = false;
  return img;
}

std::string printable(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c == 0x1b) out += "\\e";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\b') out += "\\b";
    else out += static_cast<char>(c);
  }
  return out;
}

TEST(AnsiWriter, ColoursSwapRedAndBlue) {
  const int expect[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // black blue green cyan red magenta brown grey
  for (int c = 0; c < 8; ++c) EXPECT_EQ(bios_to_ansi_colour(c), expect[c]) << c;
}

TEST(AnsiWriter, CursorShapes) {
  EXPECT_EQ(cursor_style_for({6, 7}), 3);    // underline
  EXPECT_EQ(cursor_style_for({12, 13}), 3);  // monochrome underline
  EXPECT_EQ(cursor_style_for({0, 7}), 1);    // block
  EXPECT_EQ(cursor_style_for({0, 13}), 1);
  EXPECT_EQ(cursor_style_for({4, 7}), 5);    // half: the nearest a terminal has is a bar
  EXPECT_EQ(cursor_style_for({7, 13}), 5);
}

// One change to a settled screen of grey blanks with a hidden cursor, and
// the bytes that must bring the terminal to it.
TEST(AnsiWriter, FrameChangesToBytes) {
  struct Change {
    int row, col;
    Cell cell;
  };
  struct Case {
    const char* what;
    std::vector<Change> changes;
    std::string bytes;
  };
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
  for (const Case& c : cases) {
    AnsiWriter w;
    ScreenImage img = blank_image();
    w.frame(img);
    for (const Change& ch : c.changes) img.at(ch.row, ch.col) = ch.cell;
    EXPECT_EQ(printable(w.frame(img)), printable(c.bytes)) << c.what;
  }
}

TEST(AnsiWriter, CursorVisibilityShapeAndPosition) {
  AnsiWriter w;
  ScreenImage img = blank_image();
  std::string first = w.frame(img);
  EXPECT_EQ(first.rfind("\x1b[?25l"), first.size() - 6) << "hidden at the end of the first frame";
  img.cursor_visible = true;
  img.cursor_row = 3;
  img.cursor_col = 4;
  img.cursor_shape = {6, 7};
  EXPECT_EQ(printable(w.frame(img)), printable("\x1b[4;5H\x1b[3 q\x1b[?25h"));
  img.cursor_col = 6;
  EXPECT_EQ(printable(w.frame(img)), printable("\x1b[2C"));
  img.cursor_shape = {0, 7};
  EXPECT_EQ(printable(w.frame(img)), printable("\x1b[1 q"));
  img.cursor_visible = false;
  EXPECT_EQ(printable(w.frame(img)), printable("\x1b[?25l"));
  EXPECT_EQ(w.frame(img), "");
}

TEST(AnsiWriter, FirstFrameAndResetClearAndWriteEverything) {
  AnsiWriter w;
  ScreenImage img = blank_image(0x1F);
  std::string first = w.frame(img);
  EXPECT_EQ(printable(first.substr(0, 19)), printable("\x1b[m\x1b[2J\x1b[H\x1b[97;44m "));
  // 2000 blanks, a line change after each of the first 24 rows, the colours
  // once and hiding the cursor.
  EXPECT_EQ(first.size(), 7 + 3 + 8 + 2000 + 24 * 2 + 6);
  EXPECT_EQ(w.frame(img), "");
  w.reset();
  EXPECT_EQ(w.frame(img), first);
}

// A small terminal that understands what the writer sends, with automatic
// wrapping switched off as the platform has it.
struct MiniTerminal {
  explicit MiniTerminal(int cols) : cols(cols), cells(25 * cols) {}
  struct TCell {
    char32_t cp = ' ';
    int fg = -1, bg = -1;
    bool blink = false;
  };
  int cols;
  std::vector<TCell> cells;
  int row = 0, col = 0, fg = -1, bg = -1;
  bool blink = false;

  void put(char32_t cp) {
    cells[row * cols + col] = TCell{cp, fg, bg, blink};
    if (col < cols - 1) ++col;
  }
  void sgr(const std::vector<int>& ps) {
    for (int p : ps) {
      if (p == 0) fg = bg = -1, blink = false;
      else if (p >= 30 && p <= 37) fg = p - 30;
      else if (p >= 90 && p <= 97) fg = p - 90 + 8;
      else if (p >= 40 && p <= 47) bg = p - 40;
      else if (p == 5) blink = true;
      else if (p == 25) blink = false;
      else ADD_FAILURE() << "unexpected SGR " << p;
    }
  }
  void run(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
      unsigned char b = s[i];
      if (b == 0x1b) {
        ASSERT_LT(i + 1, s.size());
        ASSERT_EQ(s[i + 1], '[');
        size_t j = i + 2;
        std::string params;
        while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == ';' || s[j] == '?' || s[j] == ' '))
          params += s[j++];
        ASSERT_LT(j, s.size());
        char f = s[j];
        std::vector<int> ps;
        std::string num;
        for (char c : params + ";") {
          if (std::isdigit(static_cast<unsigned char>(c))) num += c;
          else if (c == ';') ps.push_back(num.empty() ? 0 : std::stoi(num)), num.clear();
        }
        int n = ps.empty() || ps[0] == 0 ? 1 : ps[0];
        if (params.find('?') != std::string::npos || params.find(' ') != std::string::npos) {
        } else if (f == 'H') {
          row = n - 1;
          col = ps.size() > 1 && ps[1] ? ps[1] - 1 : 0;
        } else if (f == 'A') row -= n;
        else if (f == 'B') row += n;
        else if (f == 'C') col += n;
        else if (f == 'D') col -= n;
        else if (f == 'G') col = n - 1;
        else if (f == 'm') sgr(ps);
        else if (f == 'J') std::fill(cells.begin(), cells.end(), TCell{});
        else ADD_FAILURE() << "unexpected final " << f;
        ASSERT_TRUE(row >= 0 && row < 25 && col >= 0 && col < cols) << row << "," << col;
        i = j + 1;
      } else if (b == '\r') {
        col = 0, ++i;
      } else if (b == '\n') {
        ++row, ++i;
        ASSERT_LT(row, 25);
      } else if (b == '\b') {
        --col, ++i;
        ASSERT_GE(col, 0);
      } else {
        char32_t cp = b;
        size_t len = 1;
        if (b >= 0xE0) cp = b & 0x0F, len = 3;
        else if (b >= 0xC0) cp = b & 0x1F, len = 2;
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        put(cp);
        i += len;
      }
    }
  }
  // Whether the terminal shows the image (top-left 80x25).
  void expect_shows(const ScreenImage& img, int step) {
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 80; ++c) {
        const Cell& want = img.at(r, c);
        const TCell& got = cells[r * cols + c];
        bool blank = want.ch == 0 || want.ch == ' ' || want.ch == 0xFF;
        ASSERT_EQ(got.cp, blank ? U' ' : cp437_to_unicode(want.ch)) << "step " << step << " at " << r << "," << c;
        ASSERT_EQ(got.bg, bios_to_ansi_colour((want.attr >> 4) & 7)) << "step " << step << " at " << r << "," << c;
        if (!blank) {
          int fg = want.attr & 15;
          ASSERT_EQ(got.fg, fg < 8 ? bios_to_ansi_colour(fg) : 8 + bios_to_ansi_colour(fg - 8))
              << "step " << step << " at " << r << "," << c;
          ASSERT_EQ(got.blink, (want.attr & 0x80) != 0) << "step " << step << " at " << r << "," << c;
        }
      }
    if (img.cursor_visible) {
      ASSERT_EQ(row, img.cursor_row) << "step " << step;
      ASSERT_EQ(col, img.cursor_col) << "step " << step;
    }
  }
};

// Random windows, texts and colours over many frames: whatever the writer
// sends, the terminal ends up showing exactly the image, on a terminal of
// exactly 80 columns and on a wider one.
TEST(AnsiWriter, TerminalAlwaysShowsTheImage) {
  for (int cols : {80, 100}) {
    std::mt19937 rng(cols);
    AnsiWriter w;
    MiniTerminal term(cols);
    ScreenImage img = blank_image(0x0E);
    for (int step = 0; step < 300; ++step) {
      int kind = rng() % 4;
      if (kind == 0) {  // a rectangle
        int top = rng() % 25, left = rng() % 80;
        int bottom = top + rng() % (25 - top), right = left + rng() % (80 - left);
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
      if (step == 150) w.reset();
      term.run(w.frame(img));
      term.expect_shows(img, step);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace qlwn
