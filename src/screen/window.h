// Framed windows with a save-under: created, opened over the screen, written
// to, hidden (restoring what was beneath) and destroyed, strictly nested.
// Records belong to their callers; the library keeps only a list of the live
// ones, so a context that names a window that has since gone finds nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/screen.h"

namespace qlwn {

constexpr uint8_t WIN_CLOSED = 1;
constexpr uint8_t WIN_OPEN = 2;
constexpr uint8_t OPEN_EXPLODE = 0;
constexpr uint8_t OPEN_ROLL_DOWN = 1;
constexpr uint8_t OPEN_PLAIN = 2;
constexpr uint16_t WINDOW_MAGIC = 0x1234;

// Result codes of the window operations.
constexpr int WIN_OK = 0;
constexpr int WIN_NO_CURRENT = -1;
constexpr int WIN_NO_MEMORY = -2;
constexpr int WIN_BAD_SIZE = -3;  // a window needs at least one interior row and column

// The program's frame sets.
constexpr char FRAME_DOUBLE[] = "\xC9\xBB\xC8\xBC\xCD\xBA";  // ╔╗╚╝═║
constexpr char FRAME_MENU[] = "\xCB\xCB\xC8\xBC\xCD\xBA";    // ╦╦╚╝═║
constexpr char FRAME_BLANK[] = "      ";

struct WindowRecord {
  WindowRecord() = default;
  WindowRecord(const WindowRecord&) = delete;
  WindowRecord& operator=(const WindowRecord&) = delete;
  ~WindowRecord();  // a record going out of scope leaves the live list

  uint8_t state = WIN_CLOSED;
  uint8_t open_style = OPEN_PLAIN;
  std::string title;
  uint8_t title_pos = 0;
  int top = 0, left = 0, bottom = 0, right = 0;
  char frame_chars[7] = "      ";
  uint8_t frame_attr = 7;
  uint8_t text_attr = 7;
  int cur_row = 0, cur_col = 0;
  std::vector<Cell> interior;
  std::vector<Cell> save_under;
  uint16_t magic = 0;
  // The last character filled a row and the cursor went on to the next: a
  // further character there ran past the row (see Screen::text_overflows).
  bool wrapped = false;

  uint32_t id = 0;           // unique while live; 0 when not created
  Screen* screen = nullptr;  // the screen whose live list holds the record

  int rows() const { return bottom - top - 1; }  // interior rows
  int cols() const { return right - left - 1; }  // interior columns
};

int win_create(Screen& s, WindowRecord& w, int top, int left, int bottom, int right, const char* frame_chars,
               int frame_attr, int text_attr, int open_style);
WindowRecord* win_open(Screen& s, WindowRecord& w);
void win_hide(Screen& s, WindowRecord& w);
void win_destroy(Screen& s, WindowRecord& w);
void win_goto(Screen& s, int row, int col, WindowRecord* w);
int win_get_cursor(const WindowRecord& w);
WindowRecord* win_select(Screen& s, WindowRecord* w);
int win_putc_attr(Screen& s, int attr, uint8_t ch);
int win_putc(Screen& s, uint8_t ch);
int win_printf_attr(Screen& s, int attr, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
int win_printf(Screen& s, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// Writes text as it stands (no formatting), with the same rules as win_putc.
int win_puts_attr(Screen& s, int attr, const std::string& text);
int win_puts(Screen& s, const std::string& text);
void win_buf_putc(WindowRecord& w, int attr, uint8_t ch);
void win_buf_printf_attr(WindowRecord& w, int attr, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
void win_buf_printf(WindowRecord& w, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void win_buf_puts(WindowRecord& w, const std::string& text);
// Stores any byte as its code page 437 glyph (no control meaning), advancing
// like an ordinary character: for text read from files.
void win_buf_put_glyph(WindowRecord& w, int attr, uint8_t ch);
int win_scroll(Screen& s, int direction);
int win_clear(Screen& s);
int win_refresh(Screen& s);
int win_set_title(Screen& s, WindowRecord& w, const std::string& title, int title_pos);

// The live window with this id, or nullptr.
WindowRecord* win_find(Screen& s, uint32_t id);
// Draws a frame of six characters around a rectangle.
void draw_frame(Screen& s, int top, int left, int bottom, int right, const char* frame_chars, int attr);

// The standard title decoration: 0x10, a blank, the text, a blank, 0x11.
std::string framed_title(const std::string& text);

}  // namespace qlwn
