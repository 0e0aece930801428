/*
 * Tests the window layer directly on a headless screen, with no menus or dialogs involved. A
 * window is created from its top, left, bottom and right cells, frame included, then opened,
 * written to and hidden, and the tests read the result from the screen image. Cursor positions
 * count from 0 inside the frame and are packed as row * 256 + column, so a window at 0, 0 shows
 * its inner row 0 in screen row 1.
 */
#include <gtest/gtest.h>

#include "platform/headless_platform.h"
#include "screen/window.h"

namespace qlwn {
namespace {

struct WindowTest : ::testing::Test {
  HeadlessPlatform platform;
  // Has to stand after platform: members are constructed in the order of declaration, and the
  // screen takes the platform.
  Screen s{platform};
  std::string row(int r, int c, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += static_cast<char>(s.image.at(r, c + i).ch);
    return out;
  }
};

TEST_F(WindowTest, OpeningTwiceAndHidingTwiceChangeNothing) {
  WindowRecord w;
  ASSERT_EQ(win_create(s, w, 2, 2, 6, 20, FRAME_DOUBLE, 0x1F, 0x1E, OPEN_PLAIN), WIN_OK);
  win_open(s, w);
  win_printf(s, "abc");
  auto before = s.image.cells;
  win_open(s, w);
  EXPECT_EQ(s.image.cells, before);
  win_hide(s, w);
  EXPECT_EQ(s.image.at(2, 2).ch, ' ');
  EXPECT_EQ(s.image.at(2, 2).attr, 7);
  auto hidden = s.image.cells;
  win_hide(s, w);
  EXPECT_EQ(s.image.cells, hidden);
}

TEST_F(WindowTest, NoCurrentWindowAfterHidingIt) {
  WindowRecord w;
  win_create(s, w, 2, 2, 6, 20, FRAME_DOUBLE, 0x1F, 0x1E, OPEN_PLAIN);
  win_open(s, w);
  win_hide(s, w);
  auto before = s.image.cells;
  EXPECT_EQ(win_printf(s, "x"), WIN_NO_CURRENT);
  EXPECT_EQ(s.image.cells, before);
}

TEST_F(WindowTest, GotoClampsToTheInterior) {
  WindowRecord w;
  win_create(s, w, 0, 0, 4, 11, FRAME_DOUBLE, 7, 7, OPEN_PLAIN);  // 3 x 10 interior
  win_goto(s, 99, 99, &w);
  // Rows 1 to 3 and columns 1 to 10 lie inside the frame, so the furthest position is row 2,
  // column 9, packed as 521.
  EXPECT_EQ(win_get_cursor(w), 2 * 256 + 9);
  win_goto(s, -5, -1, &w);
  EXPECT_EQ(win_get_cursor(w), 0);
}

TEST_F(WindowTest, WritingPastTheLastColumnWrapsAndScrollsOnTheLastRow) {
  WindowRecord w;
  win_create(s, w, 0, 0, 4, 11, FRAME_DOUBLE, 7, 7, OPEN_PLAIN);
  win_open(s, w);
  win_printf(s, "0123456789");
  // The wrap happens as soon as the tenth character is written, without waiting for an eleventh.
  EXPECT_EQ(win_get_cursor(w), 1 * 256 + 0);
  win_goto(s, 2, 0, &w);
  win_printf(s, "ABCDEFGHIJ");
  // Filling the last row scrolls at once, so the cursor stays on row 2 and the text just written
  // moves up by one.
  EXPECT_EQ(win_get_cursor(w), 2 * 256 + 0);
  EXPECT_EQ(row(2, 1, 10), "ABCDEFGHIJ");  // scrolled up from row 3
  EXPECT_EQ(row(3, 1, 10), "          ");
}

TEST_F(WindowTest, TabWritesEightBlanksAndBackspaceWrapsOnRowZero) {
  WindowRecord w;
  win_create(s, w, 0, 0, 4, 21, FRAME_DOUBLE, 7, 7, OPEN_PLAIN);
  win_open(s, w);
  win_goto(s, 0, 3, &w);
  win_putc(s, 9);
  // A tab is eight blanks from wherever the cursor is, not a jump to the next tab stop: 3 + 8 =
  // 11.
  EXPECT_EQ(win_get_cursor(w), 11);
  win_goto(s, 0, 0, &w);
  win_putc(s, 8);
  // Backspace at the start of row 0 has no row above to go to, so it lands on the last of the 20
  // inner columns of the same row.
  EXPECT_EQ(win_get_cursor(w), 19);
}

TEST_F(WindowTest, CentredTitlePosition) {
  WindowRecord w;
  win_create(s, w, 5, 10, 9, 50, FRAME_DOUBLE, 7, 7, OPEN_PLAIN);
  win_set_title(s, w, "123456789", 2);
  win_open(s, w);
  // The frame spans 41 columns from 10 to 50, so nine characters start at 10 + (41 - 9) / 2 = 26.
  EXPECT_EQ(row(5, 26, 9), "123456789");
}

TEST_F(WindowTest, BufferTextShowsOnOpenScreenTextIsLostOnReopen) {
  WindowRecord w;
  win_create(s, w, 0, 0, 4, 21, FRAME_DOUBLE, 7, 7, OPEN_PLAIN);
  // Written to the window's buffer before it is opened, whereas the win_printf text below goes to
  // the open window and does not survive hiding.
  win_buf_printf(w, "kept");
  win_open(s, w);
  win_goto(s, 1, 0, &w);
  win_printf(s, "lost");
  win_hide(s, w);
  win_open(s, w);
  EXPECT_EQ(row(1, 1, 4), "kept");
  EXPECT_EQ(row(2, 1, 4), "    ");
}

TEST_F(WindowTest, WindowWithoutInteriorIsRefused) {
  WindowRecord w;
  EXPECT_EQ(win_create(s, w, 0, 0, 1, 10, FRAME_DOUBLE, 7, 7, OPEN_PLAIN), WIN_BAD_SIZE);
  // A refused window must not be left in the screen's list.
  EXPECT_TRUE(s.live_windows.empty());
}

TEST_F(WindowTest, ContextNamingADestroyedWindowRestoresNoWindow) {
  ScreenContext saved;
  {
    WindowRecord w;
    win_create(s, w, 0, 0, 4, 21, FRAME_DOUBLE, 7, 7, OPEN_PLAIN);
    win_open(s, w);
    // The context is saved while w is current, so it names a record that is destroyed when this
    // block ends.
    save_screen_context(s, saved);
    win_hide(s, w);
  }  // the record is gone
  restore_screen_context(s, saved);
  EXPECT_EQ(s.current, nullptr);
}

TEST_F(WindowTest, ExplodeAndRollDownEndWithTheWholeWindowDrawn) {
  for (int style : {OPEN_EXPLODE, OPEN_ROLL_DOWN, OPEN_PLAIN}) {
    // A new screen for each style, so cells drawn by the style before cannot make a check pass.
    Screen fresh{platform};
    WindowRecord w;
    win_create(fresh, w, 3, 5, 12, 60, FRAME_DOUBLE, 0x1F, 0x1E, style);
    win_set_title(fresh, w, "Title", 2);
    win_buf_printf(w, "inside");
    win_open(fresh, w);
    EXPECT_EQ(fresh.image.at(3, 5).ch, 0xC9) << style;
    EXPECT_EQ(fresh.image.at(12, 60).ch, 0xBC) << style;
    EXPECT_EQ(fresh.image.at(12, 30).ch, 0xCD) << style;
    EXPECT_EQ(fresh.image.at(4, 6).ch, 'i') << style;
    EXPECT_EQ(fresh.image.at(11, 59).attr, 0x1E) << style;
  }
}

}  // namespace
}  // namespace qlwn
