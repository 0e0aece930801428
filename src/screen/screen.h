// The display the program draws on: the 80x25 cell image, the hardware
// cursor, the screen writers, the screen context that dialogs save and
// restore, and the raw keyboard. The image reaches the platform whenever the
// program waits (for a key or for time), so each wait shows one frame.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace qlwn {

struct WindowRecord;

constexpr int HELP_CONTEXT_SIZE = 25;

// A list of help locations (manual pages for F1). Code always writes its
// help locations as HelpList{...}, so the manual build can find every
// location the program uses by reading the sources.
struct HelpList {
  HelpList() = default;
  HelpList(std::initializer_list<uint16_t> list) {
    for (uint16_t loc : list)
      if (count < HELP_CONTEXT_SIZE) locations[count++] = loc;
  }
  int count = 0;
  std::array<uint16_t, HELP_CONTEXT_SIZE> locations{};
};

// What a dialog saves on entry and puts back on exit.
struct ScreenContext {
  int help_count = 0;
  std::array<uint16_t, HELP_CONTEXT_SIZE> help_locations{};
  uint32_t window = 0;  // id of the current window at save time, 0 for none
  int win_row = 0;
  int win_col = 0;
  int hw_row = 0;
  int hw_col = 0;
  bool cursor_visible = true;
  int cursor_start = 6;
  int cursor_end = 7;
};

// A writer of cells at absolute screen positions (pos is a cell index).
struct ScreenWriter {
  int pos = 0;
  uint8_t attr = 7;
  int columns = SCREEN_COLS;
};

struct Screen {
  explicit Screen(Platform& platform) : platform(platform) {}
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Platform& platform;
  ScreenImage image;
  bool monochrome = false;  // decided once by scr_init from the platform

  // Window library state: the windows created and not destroyed, the
  // current one, and the id the next window gets.
  std::vector<WindowRecord*> live_windows;
  WindowRecord* current = nullptr;
  uint32_t next_window_id = 1;
  ScreenWriter win_writer;
  ScreenWriter abs_writer;

  ScreenContext context;

  // Attribute used by scr_clear (main background * 16 + main text).
  uint8_t clear_attr = 0x0E;

  // Text that did not fit its window: characters that ran on past the right
  // edge of a row onto the next one, and titles wider than their frame.
  // Nothing of the program should ever do this; the tests check it stays 0.
  int text_overflows = 0;
  std::string first_overflow;  // where the first one happened

  void show() {
    image.backdrop = clear_attr;
    platform.present(image);
  }
};

// Screen writers.
void scr_init(Screen& s, ScreenWriter& w);
void scr_set_attr(ScreenWriter& w, int attr);
void scr_goto(ScreenWriter& w, int row, int col);
void scr_putc(Screen& s, ScreenWriter& w, uint8_t ch);
void scr_puts(Screen& s, ScreenWriter& w, const char* text);
void scr_fill(Screen& s, const ScreenWriter& w, int rows, int cols, Cell value);
void scr_save_rect(const Screen& s, const ScreenWriter& w, int rows, int cols, Cell* buffer);
void scr_restore_rect(Screen& s, const ScreenWriter& w, int rows, int cols, const Cell* buffer);
// Formats (at most 199 characters) and writes at an absolute position.
void scr_print_at(Screen& s, int row, int col, int attr, const char* fmt, ...) __attribute__((format(printf, 5, 6)));
void scr_clear(Screen& s);
int make_attr(Screen& s, int foreground, int background);
bool is_colour_display(Screen& s);

// Cursor.
void cursor_block(Screen& s);
void cursor_underline(Screen& s);
void cursor_half(Screen& s);
void cursor_hide(Screen& s);
void cursor_show(Screen& s);
void cursor_set(Screen& s, int row, int col);
int cursor_get_row(const Screen& s);
int cursor_get_col(const Screen& s);
void bios_write_cell(Screen& s, uint8_t ch, uint8_t attr);

// Screen context.
void save_screen_context(Screen& s, ScreenContext& buffer);
void restore_screen_context(Screen& s, const ScreenContext& buffer);
// Sets the help context to the given locations (at most 25 are kept).
void set_help_context(Screen& s, const HelpList& help);

// Raw keyboard: the frame is shown when the program is about to wait (a
// kbd_read with no key waiting, kbd_wait, delay_ticks), never for a key that
// is already waiting, so a burst of typed-ahead or pasted keys draws one
// frame once it is used up. kbd_peek neither waits nor draws; code waiting
// for a key or a deadline uses kbd_wait, never a kbd_peek loop. Long work
// that does not wait draws its progress with show_progress.
int kbd_read(Screen& s);
Key kbd_read_key(Screen& s);
bool kbd_peek(Screen& s);
void kbd_flush(Screen& s);
// Waits until a key is waiting or `timeout` ticks have passed.
bool kbd_wait(Screen& s, Ticks timeout);

// Progress of long work that does not wait: the first call shows the frame,
// later ones only once PROGRESS_TICKS have passed since the last frame they
// showed (about four frames a second).
constexpr Ticks PROGRESS_TICKS = 4;
struct ProgressFrames {
  Ticks last = 0;
  bool shown = false;
};
void show_progress(Screen& s, ProgressFrames& frames);

// Time.
Ticks clock_ticks(Screen& s);
void delay_ticks(Screen& s, Ticks n);

}  // namespace qlwn
