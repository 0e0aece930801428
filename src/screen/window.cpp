/*
 * Draws framed, titled text windows into the screen image and keeps at most one of them current. A
 * window is created, which sizes its buffers and registers it, then opened, which saves the cells
 * beneath and draws it; hiding puts those cells back, so overlapping windows have to be hidden in
 * the reverse order of opening. The win_put functions write to the image through the current
 * window, while the win_buf functions write to a window's interior buffer, which opening or
 * win_refresh copies to the image. Both kinds move the same cursor in the window record.
 */
#include "screen/window.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace qlwn {

namespace {

// Clearing the screen pointer makes a second call harmless, as when a destroyed window later runs
// its destructor.
void unregister(WindowRecord& w) {
  if (!w.screen) return;
  auto& live = w.screen->live_windows;
  live.erase(std::remove(live.begin(), live.end(), &w), live.end());
  if (w.screen->current == &w) w.screen->current = nullptr;
  w.screen = nullptr;
}

std::string format(const char* fmt, va_list args) {
  // Text beyond 199 characters is cut. The caller starts and ends the argument list.
  char buffer[200];
  std::vsnprintf(buffer, sizeof buffer, fmt, args);
  return buffer;
}

void put_interior_cell(Screen& s, const WindowRecord& w, int r, int c, Cell cell) {
  // Interior positions count from 0 inside the frame, hence the added 1: in a window at top 5,
  // left 10, cell 0, 0 is screen row 6, column 11.
  int row = w.top + 1 + r, col = w.left + 1 + c;
  if (row >= 0 && row < SCREEN_ROWS && col >= 0 && col < SCREEN_COLS) s.image.at(row, col) = cell;
}

void put_cell(Screen& s, int row, int col, uint8_t ch, int attr) {
  if (row >= 0 && row < SCREEN_ROWS && col >= 0 && col < SCREEN_COLS)
    s.image.at(row, col) = Cell{ch, static_cast<uint8_t>(attr)};
}

void note_overflow(Screen& s, const WindowRecord& w, const std::string& what) {
  // Every overflow is counted, but only the first is described.
  if (s.text_overflows++ > 0) return;
  s.first_overflow = what + " in the window at row " + std::to_string(w.top) + ", column " + std::to_string(w.left) +
                     " titled \"" + w.title + "\"";
}

// Position 0 draws no title, 4 to 6 use the bottom edge, and any value without a case goes to the
// top left.
void draw_title(Screen& s, const WindowRecord& w) {
  if (w.title_pos == 0) return;
  int len = static_cast<int>(w.title.size());
  int row = w.top, col = w.left + 2;
  // clang-format off
  switch (w.title_pos) {
    // Centres the title between the frame sides: with left 10, right 30 and length 6 the column is
    // 10 + (20 - 6 + 2) / 2 = 18, leaving 7 frame cells before it and 6 after.
    case 2: col = w.left + (w.right - w.left - len + 2) / 2; break;
    // One frame cell stays between the title and the corner, as on the left side: right 30 and
    // length 6 give columns 23 to 28.
    case 3: col = w.right - len - 1; break;
    case 4: row = w.bottom; break;
    case 5: row = w.bottom; col = w.left + (w.right - w.left - len + 2) / 2; break;
    case 6: row = w.bottom; col = w.right - len - 1; break;
    default: break;
  }
  // clang-format on
  if (col <= w.left || col + len > w.right) note_overflow(s, w, "a title wider than its frame");
  for (int i = 0; i < len; ++i) put_cell(s, row, col + i, static_cast<uint8_t>(w.title[i]), w.frame_attr);
}

void show_interior(Screen& s, const WindowRecord& w) {
  if (w.interior.empty()) return;
  for (int r = 0; r < w.rows(); ++r)
    for (int c = 0; c < w.cols(); ++c) put_interior_cell(s, w, r, c, w.interior[r * w.cols() + c]);
}

void place_hw_cursor(Screen& s, const WindowRecord& w) { cursor_set(s, w.top + 1 + w.cur_row, w.left + 1 + w.cur_col); }

void open_roll_down(Screen& s, WindowRecord& w) {
  const char* f = w.frame_chars;
  draw_frame(s, w.top, w.left, std::min(w.top + 2, w.bottom), w.right, f, w.frame_attr);
  int grow = w.top + 2;
  put_cell(s, grow, w.left, f[5], w.frame_attr);
  put_cell(s, grow, w.right, f[5], w.frame_attr);
  auto copy_row = [&](int r) {
    if (w.interior.empty() || r >= w.rows()) return;
    for (int c = 0; c < w.cols(); ++c) put_interior_cell(s, w, r, c, w.interior[r * w.cols() + c]);
  };
  copy_row(0);
  while (grow < w.bottom) {
    ++grow;
    copy_row(grow - w.top - 1);
    put_cell(s, grow, w.left, f[5], w.frame_attr);
    put_cell(s, grow, w.right, f[5], w.frame_attr);
  }
  // The loop has put side pieces on the bottom row as well, so the bottom edge is drawn over them
  // last.
  put_cell(s, w.bottom, w.left, f[2], w.frame_attr);
  for (int c = w.left + 1; c < w.right; ++c) put_cell(s, w.bottom, c, f[4], w.frame_attr);
  put_cell(s, w.bottom, w.right, f[3], w.frame_attr);
}

// Grows a box from the middle of the window, by one row and three columns on each side per pass,
// until it meets the frame. Each pass paints the interior over the smaller frame of the pass
// before. For rows 5 to 15 and columns 10 to 50 the box starts at rows 9 to 10, columns 29 to 30;
// the rows are full after five passes and the columns after seven. The minimum size checked in
// win_create keeps the starting box inside the window, so the loop ends.
void open_explode(Screen& s, WindowRecord& w) {
  int crow = w.top + (w.bottom - w.top) / 2, ccol = w.left + (w.right - w.left) / 2;
  int top = crow - 1, bottom = crow, left = ccol - 1, right = ccol;
  for (;;) {
    if (top > w.top) --top;
    if (bottom < w.bottom) ++bottom;
    // A side three columns or less from its edge snaps to it; a plain step could jump past and the
    // exit test would never hold.
    left = left - w.left <= 3 ? w.left : left - 3;
    right = w.right - right <= 3 ? w.right : right + 3;
    draw_frame(s, top, left, bottom, right, w.frame_chars, w.frame_attr);
    if (!w.interior.empty())
      for (int row = top + 1; row < bottom; ++row)
        for (int col = left + 1; col < right; ++col)
          put_interior_cell(s, w, row - w.top - 1, col - w.left - 1,
                            w.interior[(row - w.top - 1) * w.cols() + (col - w.left - 1)]);
    if (top == w.top && bottom == w.bottom && left == w.left && right == w.right) break;
  }
}

// Moves an interior (screen or buffer) one step in a direction; the freed row
// or column is blanked in `blank`.
void shift_cells(std::vector<Cell>& cells, int rows, int cols, int direction, Cell blank) {
  // The result starts out blank and each cell fetches its source, so cells whose source lies
  // outside stay blank. For direction 0, row r takes row r + 1: the contents move up and the last
  // row is freed. Directions 1, 2 and 3 move them down, left and right.
  std::vector<Cell> out(cells.size(), blank);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      int sr = r, sc = c;
      switch (direction) {
        case 0: sr = r + 1; break;
        case 1: sr = r - 1; break;
        case 2: sc = c + 1; break;
        case 3: sc = c - 1; break;
      }
      if (sr >= 0 && sr < rows && sc >= 0 && sc < cols) out[r * cols + c] = cells[sr * cols + sc];
    }
  cells.swap(out);
}

// The shared character rule of win_putc_attr and win_buf_putc. `store`
// writes a cell, `scroll_up` scrolls the interior one row.
template <typename Store, typename ScrollUp>
void put_char(WindowRecord& w, int attr, uint8_t ch, Store store, ScrollUp scroll_up) {
  int last_row = w.rows() - 1, last_col = w.cols() - 1;
  // A line feed also returns to column 0. On the last row the contents scroll and the cursor stays
  // on that row.
  auto line_feed = [&] {
    w.cur_col = 0;
    if (++w.cur_row > last_row) {
      scroll_up();
      w.cur_row = last_row;
    }
  };
  // The flag means that the previous character filled the last column and moved the cursor on. It
  // is cleared before each character, so a return, line feed or backspace after a full row is not
  // an overflow, and a zero byte puts it back. In a 20-column interior the first 20 characters
  // fill row 0 unreported; a printed 21st is noted.
  bool wrapped = w.wrapped;
  w.wrapped = false;
  switch (ch) {
    case 0: w.wrapped = wrapped; break;
    case 8:
      // Backspace erases nothing. At column 0 it goes to the end of the row above, or on row 0 to
      // the end of that same row.
      if (w.cur_col == 0) {
        w.cur_col = last_col;
        if (w.cur_row > 0) --w.cur_row;
      } else {
        --w.cur_col;
      }
      break;
    case 13: w.cur_col = 0; break;
    case 10: line_feed(); break;
    default:
      // The cursor is already on the next row here, so the row that ran over is cur_row - 1.
      if (wrapped && w.screen)
        note_overflow(*w.screen, w,
                      "text ran past the right edge of interior row " + std::to_string(w.cur_row - 1) + " ('" +
                          std::string(1, static_cast<char>(ch)) + "' went on to the next row)");
      store(w.cur_row, w.cur_col, Cell{ch, static_cast<uint8_t>(attr)});
      // Filling the very last cell scrolls at once, so the top row is lost even if no more text
      // follows.
      if (w.cur_col == last_col && w.cur_row == last_row && w.screen)
        note_overflow(*w.screen, w, "text filled the last row and scrolled the window");
      if (w.cur_col == last_col) {
        line_feed();
        w.wrapped = true;
      } else {
        ++w.cur_col;
      }
  }
}

}  // namespace

// Keeps the screen from holding a pointer to a window that is gone. The cells under it are not put
// back; win_hide does that.
WindowRecord::~WindowRecord() { unregister(*this); }

WindowRecord* win_find(Screen& s, uint32_t id) {
  for (WindowRecord* w : s.live_windows)
    if (w->id == id && w->magic == WINDOW_MAGIC) return w;
  return nullptr;
}

// The six frame characters are, in order, top left, top right, bottom left, bottom right,
// horizontal and vertical.
void draw_frame(Screen& s, int top, int left, int bottom, int right, const char* f, int attr) {
  put_cell(s, top, left, f[0], attr);
  for (int c = left + 1; c < right; ++c) put_cell(s, top, c, f[4], attr);
  put_cell(s, top, right, f[1], attr);
  put_cell(s, bottom, left, f[2], attr);
  for (int c = left + 1; c < right; ++c) put_cell(s, bottom, c, f[4], attr);
  put_cell(s, bottom, right, f[3], attr);
  for (int r = top + 1; r < bottom; ++r) {
    put_cell(s, r, left, f[5], attr);
    put_cell(s, r, right, f[5], attr);
  }
}

std::string framed_title(const std::string& text) { return "\x10 " + text + " \x11"; }

int win_create(Screen& s, WindowRecord& w, int top, int left, int bottom, int right, const char* frame_chars,
               int frame_attr, int text_attr, int open_style) {
  // The frame takes two rows and two columns, so this leaves at least one interior cell. On
  // failure the record is untouched.
  if (bottom - top < 2 || right - left < 2) return WIN_BAD_SIZE;
  // A record still in use is destroyed first; otherwise it would be in the live list twice.
  if (w.magic == WINDOW_MAGIC) win_destroy(s, w);
  // The first live window sets up the window writer and, through scr_init, the monochrome flag.
  if (s.live_windows.empty()) {
    scr_init(s, s.win_writer);
    s.current = nullptr;
  }
  w.state = WIN_CLOSED;
  w.open_style = static_cast<uint8_t>(open_style);
  w.title.clear();
  w.title_pos = 0;
  w.top = top;
  w.left = left;
  w.bottom = bottom;
  w.right = right;
  std::fill(std::begin(w.frame_chars), std::end(w.frame_chars), 0);
  // Stops at the terminator, so a string shorter than six leaves the remaining frame characters
  // zero.
  for (int i = 0; i < 6 && frame_chars[i]; ++i) w.frame_chars[i] = frame_chars[i];
  w.frame_attr = static_cast<uint8_t>(frame_attr);
  w.text_attr = static_cast<uint8_t>(text_attr);
  w.cur_row = w.cur_col = 0;
  // The buffer size comes from the window's edges, so those must be set before this.
  w.interior.assign(static_cast<size_t>(w.rows()) * w.cols(), Cell{' ', w.text_attr});
  w.save_under.assign(static_cast<size_t>(bottom - top + 1) * (right - left + 1), Cell{});
  w.magic = WINDOW_MAGIC;
  // Each creation takes a new id, so a context saved for an earlier use of the same record does
  // not match it.
  w.id = s.next_window_id++;
  w.screen = &s;
  s.live_windows.push_back(&w);
  return WIN_OK;
}

WindowRecord* win_open(Screen& s, WindowRecord& w) {
  // A record that is not created, or is already open, changes nothing, and the caller gets the
  // current window, which may be null. To make an open window current, use win_select.
  if (w.magic != WINDOW_MAGIC) return s.current;
  if (w.state == WIN_OPEN) return s.current;
  s.current = &w;
  w.state = WIN_OPEN;
  ScreenWriter at{w.top * SCREEN_COLS + w.left, w.text_attr, SCREEN_COLS};
  // A negative start cannot be held as one cell position: row 2, column -3 would become 157, which
  // splits back into row 1, column 77.
  if (w.top < 0 || w.left < 0) {
    // Rectangles starting off the screen are saved cell by cell.
    for (int r = 0; r <= w.bottom - w.top; ++r)
      for (int c = 0; c <= w.right - w.left; ++c) {
        int row = w.top + r, col = w.left + c;
        w.save_under[r * (w.right - w.left + 1) + c] =
            row >= 0 && row < SCREEN_ROWS && col >= 0 && col < SCREEN_COLS ? s.image.at(row, col) : Cell{};
      }
  } else {
    scr_save_rect(s, at, w.bottom - w.top + 1, w.right - w.left + 1, w.save_under.data());
  }
  switch (w.open_style) {
    case OPEN_EXPLODE: open_explode(s, w); break;
    case OPEN_ROLL_DOWN: open_roll_down(s, w); break;
    default:
      show_interior(s, w);
      draw_frame(s, w.top, w.left, w.bottom, w.right, w.frame_chars, w.frame_attr);
      break;
  }
  // The title shares cells with the frame and so has to be drawn after it.
  draw_title(s, w);
  place_hw_cursor(s, w);
  return &w;
}

// The window stays registered and can be opened again, but it then shows its interior buffer: text
// written straight to the image is not kept.
void win_hide(Screen& s, WindowRecord& w) {
  if (w.magic != WINDOW_MAGIC || w.state == WIN_CLOSED) return;
  w.state = WIN_CLOSED;
  int width = w.right - w.left + 1;
  for (int r = 0; r <= w.bottom - w.top; ++r)
    for (int c = 0; c < width; ++c)
      put_cell(s, w.top + r, w.left + c, w.save_under[r * width + c].ch, w.save_under[r * width + c].attr);
  // No other window takes over, so the win_put functions return WIN_NO_CURRENT until one is
  // selected or opened.
  if (s.current == &w) s.current = nullptr;
}

// Frees the buffers and drops the registration but does not touch the image. Hide the window first
// if the cells beneath should come back, since the saved copy is lost here.
void win_destroy(Screen& s, WindowRecord& w) {
  if (w.magic != WINDOW_MAGIC) return;
  w.magic = 0;
  unregister(w);
  w.save_under.clear();
  w.save_under.shrink_to_fit();
  w.interior.clear();
  w.interior.shrink_to_fit();
  w.title.clear();
  w.id = 0;
}

void win_goto(Screen& s, int row, int col, WindowRecord* w) {
  if (!w || w->magic != WINDOW_MAGIC) return;
  w->cur_row = std::clamp(row, 0, std::max(0, w->rows() - 1));
  w->cur_col = std::clamp(col, 0, std::max(0, w->cols() - 1));
  // A deliberate move ends a run of text, so the next character is not reported as running over.
  w->wrapped = false;
  // The hardware cursor follows only the current window; others just remember their position.
  if (s.current == w) place_hw_cursor(s, *w);
}

// Packs the row above the low eight bits: row 3, column 12 gives 3 * 256 + 12 = 780.
int win_get_cursor(const WindowRecord& w) { return w.cur_row * 256 + w.cur_col; }

// Selecting does not redraw, so a window partly covered by another stays covered. A closed or null
// window leaves the current one as it is.
WindowRecord* win_select(Screen& s, WindowRecord* w) {
  if (w && w->magic == WINDOW_MAGIC && w->state == WIN_OPEN) {
    s.current = w;
    place_hw_cursor(s, *w);
    return w;
  }
  return s.current;
}

int win_putc_attr(Screen& s, int attr, uint8_t ch) {
  WindowRecord* w = s.current;
  if (!w) return WIN_NO_CURRENT;
  // A tab is a fixed run of eight spaces and does not align to tab stops.
  if (ch == 9) {
    for (int i = 0; i < 8; ++i) win_putc_attr(s, attr, ' ');
    return WIN_OK;
  }
  put_char(
      *w, attr, ch, [&](int r, int c, Cell cell) { put_interior_cell(s, *w, r, c, cell); }, [&] { win_scroll(s, 0); });
  place_hw_cursor(s, *w);
  return WIN_OK;
}

int win_putc(Screen& s, uint8_t ch) {
  if (!s.current) return WIN_NO_CURRENT;
  return win_putc_attr(s, s.current->text_attr, ch);
}

int win_puts_attr(Screen& s, int attr, const std::string& text) {
  if (!s.current) return WIN_NO_CURRENT;
  for (char c : text) win_putc_attr(s, attr, static_cast<uint8_t>(c));
  return WIN_OK;
}

int win_puts(Screen& s, const std::string& text) {
  if (!s.current) return WIN_NO_CURRENT;
  return win_puts_attr(s, s.current->text_attr, text);
}

int win_printf_attr(Screen& s, int attr, const char* fmt, ...) {
  if (!s.current) return WIN_NO_CURRENT;
  va_list args;
  va_start(args, fmt);
  std::string text = format(fmt, args);
  va_end(args);
  return win_puts_attr(s, attr, text);
}

int win_printf(Screen& s, const char* fmt, ...) {
  if (!s.current) return WIN_NO_CURRENT;
  va_list args;
  va_start(args, fmt);
  std::string text = format(fmt, args);
  va_end(args);
  return win_puts_attr(s, s.current->text_attr, text);
}

void win_buf_putc(WindowRecord& w, int attr, uint8_t ch) {
  // The interior is empty after win_destroy, and there is then no cell to write to.
  if (w.interior.empty()) return;
  if (ch == 9) {
    for (int i = 0; i < 8; ++i) win_buf_putc(w, attr, ' ');
    return;
  }
  put_char(
      w, attr, ch, [&](int r, int c, Cell cell) { w.interior[r * w.cols() + c] = cell; },
      [&] {
        // The freed row takes the attribute of the character being written, whereas win_scroll
        // uses the window's text attribute.
        shift_cells(w.interior, w.rows(), w.cols(), 0, Cell{' ', static_cast<uint8_t>(attr)});
      });
}

// Stores every byte as a visible cell, including 8, 9, 10 and 13, which win_buf_putc would act on.
// The end of a row and the last row are handled as there, but no overflow is noted.
void win_buf_put_glyph(WindowRecord& w, int attr, uint8_t ch) {
  if (w.interior.empty()) return;
  w.interior[w.cur_row * w.cols() + w.cur_col] = Cell{ch, static_cast<uint8_t>(attr)};
  if (w.cur_col < w.cols() - 1) {
    ++w.cur_col;
    return;
  }
  w.cur_col = 0;
  if (++w.cur_row > w.rows() - 1) {
    shift_cells(w.interior, w.rows(), w.cols(), 0, Cell{' ', static_cast<uint8_t>(attr)});
    w.cur_row = w.rows() - 1;
  }
}

void win_buf_puts(WindowRecord& w, const std::string& text) {
  for (char c : text) win_buf_putc(w, w.text_attr, static_cast<uint8_t>(c));
}

void win_buf_printf_attr(WindowRecord& w, int attr, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = format(fmt, args);
  va_end(args);
  for (char c : text) win_buf_putc(w, attr, static_cast<uint8_t>(c));
}

void win_buf_printf(WindowRecord& w, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = format(fmt, args);
  va_end(args);
  win_buf_puts(w, text);
}

// Works on the cells in the image and not on the interior buffer, because text from win_putc
// exists only there. Cells off the screen have no stored contents, so they count as blank and come
// into view as blanks. The cursor stays where it is.
int win_scroll(Screen& s, int direction) {
  WindowRecord* w = s.current;
  if (!w) return WIN_NO_CURRENT;
  Cell blank{' ', w->text_attr};
  int rows = w->rows(), cols = w->cols();
  std::vector<Cell> cells(static_cast<size_t>(rows) * cols);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      int row = w->top + 1 + r, col = w->left + 1 + c;
      cells[r * cols + c] =
          row >= 0 && row < SCREEN_ROWS && col >= 0 && col < SCREEN_COLS ? s.image.at(row, col) : blank;
    }
  shift_cells(cells, rows, cols, direction, blank);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) put_interior_cell(s, *w, r, c, cells[r * cols + c]);
  return WIN_OK;
}

// Blanks only the image; the interior buffer keeps its text, and win_refresh would bring it back.
int win_clear(Screen& s) {
  WindowRecord* w = s.current;
  if (!w) return WIN_NO_CURRENT;
  for (int r = 0; r < w->rows(); ++r)
    for (int c = 0; c < w->cols(); ++c) put_interior_cell(s, *w, r, c, Cell{' ', w->text_attr});
  w->cur_row = w->cur_col = 0;
  place_hw_cursor(s, *w);
  return WIN_OK;
}

int win_refresh(Screen& s) {
  WindowRecord* w = s.current;
  if (!w) return WIN_NO_CURRENT;
  // Copying the buffer overwrites anything written straight to the image inside the window.
  show_interior(s, *w);
  place_hw_cursor(s, *w);
  return WIN_OK;
}

int win_set_title(Screen& s, WindowRecord& w, const std::string& title, int title_pos) {
  if (w.magic != WINDOW_MAGIC) return WIN_NO_CURRENT;
  w.title = title;
  w.title_pos = static_cast<uint8_t>(title_pos);
  // A window that is not current only stores the title, and win_open draws it later. For the
  // current one the frame is redrawn first, which wipes out a longer old title.
  if (s.current == &w) {
    draw_frame(s, w.top, w.left, w.bottom, w.right, w.frame_chars, w.frame_attr);
    draw_title(s, w);
  }
  return WIN_OK;
}

}  // namespace qlwn
