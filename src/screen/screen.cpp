/*
 * Draws characters and attributes into the in-memory cell image, places and shapes the cursor, and
 * reads keys. A writer carries a linear cell position and an attribute, and its writes change only
 * the image; the platform sees them when a wait or a progress step here calls show. Saving and
 * restoring the context carries the current window, cursor and help locations across a dialog. The
 * monochrome flag comes from scr_init, so that has to run before attributes are made or cursor
 * shapes are set.
 */
#include "screen/screen.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "screen/window.h"

namespace qlwn {

namespace {
constexpr int CELLS = SCREEN_ROWS * SCREEN_COLS;
bool on_screen(int row, int col) { return row >= 0 && row < SCREEN_ROWS && col >= 0 && col < SCREEN_COLS; }
}  // namespace

void scr_init(Screen& s, ScreenWriter& w) {
  s.monochrome = !s.platform.colour_display();
  w.pos = 0;
  w.attr = 7;
  w.columns = SCREEN_COLS;
}

void scr_set_attr(ScreenWriter& w, int attr) { w.attr = static_cast<uint8_t>(attr); }

// There is no range check here, and a column past the last one lands on the next row. Row 2,
// column 5 gives 2 * 80 + 5 = 165.
void scr_goto(ScreenWriter& w, int row, int col) { w.pos = row * w.columns + col; }

// Writes outside the 80x25 image are dropped: nothing is ever drawn past it.
void scr_putc(Screen& s, ScreenWriter& w, uint8_t ch) {
  if (w.pos >= 0 && w.pos < CELLS) s.image.cells[w.pos] = Cell{ch, w.attr};
  // The position moves on even when the cell was dropped, so later characters still land in their
  // own places.
  ++w.pos;
}

void scr_puts(Screen& s, ScreenWriter& w, const char* text) {
  for (const char* p = text; *p; ++p) scr_putc(s, w, static_cast<uint8_t>(*p));
}

// The writer's position is split into a row and a column and each cell is clipped by itself, so a
// rectangle too wide for the screen is cut at the edge and does not wrap. The writer does not
// move.
void scr_fill(Screen& s, const ScreenWriter& w, int rows, int cols, Cell value) {
  int row0 = w.pos / SCREEN_COLS, col0 = w.pos % SCREEN_COLS;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (on_screen(row0 + r, col0 + c)) s.image.at(row0 + r, col0 + c) = value;
}

// The buffer must hold rows * cols cells. Cells off the screen take up a default entry, which
// keeps the row layout that scr_restore_rect reads with the same position and size.
void scr_save_rect(const Screen& s, const ScreenWriter& w, int rows, int cols, Cell* buffer) {
  if (!buffer) return;
  int row0 = w.pos / SCREEN_COLS, col0 = w.pos % SCREEN_COLS;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      buffer[r * cols + c] = on_screen(row0 + r, col0 + c) ? s.image.at(row0 + r, col0 + c) : Cell{};
}

void scr_restore_rect(Screen& s, const ScreenWriter& w, int rows, int cols, const Cell* buffer) {
  if (!buffer) return;
  int row0 = w.pos / SCREEN_COLS, col0 = w.pos % SCREEN_COLS;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (on_screen(row0 + r, col0 + c)) s.image.at(row0 + r, col0 + c) = buffer[r * cols + c];
}

void scr_print_at(Screen& s, int row, int col, int attr, const char* fmt, ...) {
  char buffer[200];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(buffer, sizeof buffer, fmt, args);
  va_end(args);
  // A row's text never continues onto the next row.
  int room = SCREEN_COLS - col;
  // This has to come before the cut: a column of 85 makes room -5, and the cut would then write in
  // front of the buffer.
  if (room <= 0 || row < 0 || row >= SCREEN_ROWS) return;
  if (static_cast<int>(std::char_traits<char>::length(buffer)) > room) buffer[room] = 0;
  scr_set_attr(s.abs_writer, attr);
  scr_goto(s.abs_writer, row, col);
  scr_puts(s, s.abs_writer, buffer);
}

void scr_clear(Screen& s) { s.image.cells.fill(Cell{' ', s.clear_attr}); }

// The background goes in the high four bits: foreground 14 on background 1 gives 1 * 16 + 14 = 30.
// The parts are added, so a foreground above 15 would change the background.
int make_attr(Screen& s, int foreground, int background) {
  if (s.monochrome) return 7;
  return (background * 16 + foreground) & 0xFF;
}

bool is_colour_display(Screen& s) { return s.platform.colour_display(); }

// Cursor shapes use the colour adapter's scan lines, or the monochrome ones.
void cursor_block(Screen& s) {
  s.context.cursor_start = 0;
  s.context.cursor_end = s.monochrome ? 13 : 7;
  s.image.cursor_shape = {s.context.cursor_start, s.context.cursor_end};
}

void cursor_underline(Screen& s) {
  s.context.cursor_start = s.monochrome ? 12 : 6;
  s.context.cursor_end = s.monochrome ? 13 : 7;
  s.image.cursor_shape = {s.context.cursor_start, s.context.cursor_end};
}

void cursor_half(Screen& s) { s.image.cursor_shape = {s.monochrome ? 7 : 4, s.monochrome ? 13 : 7}; }

void cursor_hide(Screen& s) {
  s.image.cursor_visible = false;
  s.context.cursor_visible = false;
}

void cursor_show(Screen& s) {
  s.image.cursor_visible = true;
  s.context.cursor_visible = true;
}

// The clamping keeps the cursor inside the image, which bios_write_cell relies on when it indexes
// without a check.
void cursor_set(Screen& s, int row, int col) {
  s.image.cursor_row = std::clamp(row, 0, SCREEN_ROWS - 1);
  s.image.cursor_col = std::clamp(col, 0, SCREEN_COLS - 1);
}

int cursor_get_row(const Screen& s) { return s.image.cursor_row; }
int cursor_get_col(const Screen& s) { return s.image.cursor_col; }

void bios_write_cell(Screen& s, uint8_t ch, uint8_t attr) {
  s.image.at(s.image.cursor_row, s.image.cursor_col) = Cell{ch, attr};
}

// The window is kept as an id and not as a pointer, so one destroyed before the restore is just
// not found. With no current window the id is 0 and the window position is left as it was.
void save_screen_context(Screen& s, ScreenContext& buffer) {
  WindowRecord* w = s.current;
  s.context.window = w ? w->id : 0;
  if (w) {
    s.context.win_row = w->cur_row;
    s.context.win_col = w->cur_col;
  }
  s.context.hw_row = s.image.cursor_row;
  s.context.hw_col = s.image.cursor_col;
  buffer = s.context;
}

void restore_screen_context(Screen& s, const ScreenContext& buffer) {
  s.context = buffer;
  WindowRecord* w = buffer.window ? win_find(s, buffer.window) : nullptr;
  if (w) {
    // The window's own cursor is set first because win_select then puts the hardware cursor there.
    win_goto(s, buffer.win_row, buffer.win_col, w);
    win_select(s, w);
  } else {
    cursor_set(s, buffer.hw_row, buffer.hw_col);
  }
  // Only two shapes are told apart: 0 to 7 spans more than one line and gives the block, 6 to 7 or
  // 12 to 13 gives the underline.
  if (buffer.cursor_start + 1 < buffer.cursor_end)
    cursor_block(s);
  else
    cursor_underline(s);
  if (buffer.cursor_visible)
    cursor_show(s);
  else
    cursor_hide(s);
}

void set_help_context(Screen& s, const HelpList& help) {
  s.context.help_count = help.count;
  s.context.help_locations = help.locations;
}

Key kbd_read_key(Screen& s) {
  // A key that is already waiting is taken without a frame.
  if (!s.platform.key_waiting()) s.show();
  return s.platform.read_key();
}

int kbd_read(Screen& s) { return kbd_read_key(s).code; }

bool kbd_peek(Screen& s) { return s.platform.key_waiting(); }

void kbd_flush(Screen& s) {
  while (s.platform.key_waiting()) s.platform.read_key();
}

bool kbd_wait(Screen& s, Ticks timeout) {
  // Unlike kbd_read_key, this shows a frame even when a key is already waiting.
  s.show();
  return s.platform.wait_key(timeout);
}

void show_progress(Screen& s, ProgressFrames& frames) {
  Ticks now = s.platform.ticks();
  // The shown flag lets the first call draw whatever the clock says. After a frame at tick 100,
  // calls at 101 to 103 return and one at 104 draws.
  if (frames.shown && now - frames.last < PROGRESS_TICKS) return;
  frames.shown = true;
  frames.last = now;
  s.show();
}

Ticks clock_ticks(Screen& s) { return s.platform.ticks(); }

void delay_ticks(Screen& s, Ticks n) {
  s.show();
  s.platform.sleep_ticks(n);
}

}  // namespace qlwn
