// The machine as the program sees it: an 80x25 cell display, a keyboard that
// delivers PC key codes, a tick clock, a bell and a little of the operating
// system. Two implementations exist: the terminal (the real one) and the
// headless one that tests and benchmarks drive.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qlwn {

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLS = 80;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 7;
  bool operator==(const Cell&) const = default;
};

// Scan lines of the cursor shape, as the BIOS would be told them.
struct CursorShape {
  int start = 6;
  int end = 7;
  bool operator==(const CursorShape&) const = default;
};

// Everything that is visible: the cells and the hardware cursor.
struct ScreenImage {
  std::array<Cell, SCREEN_ROWS * SCREEN_COLS> cells{};
  int cursor_row = 0;
  int cursor_col = 0;
  bool cursor_visible = true;
  CursorShape cursor_shape;
  // Attribute whose background fills a terminal around the screen.
  uint8_t backdrop = 0;

  Cell& at(int row, int col) { return cells[row * SCREEN_COLS + col]; }
  const Cell& at(int row, int col) const { return cells[row * SCREEN_COLS + col]; }
};

struct Key {
  int code = 0;         // PC key code, see key_codes.h
  bool pasted = false;  // delivered by a bracketed paste rather than typed
};

// A wall-clock date and time (local time): month 1-12, day 1-31, hour 0-23.
struct LocalTime {
  int year = 0, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  bool operator==(const LocalTime&) const = default;
};

// The system's local date and time.
LocalTime system_local_time();

// Ticks run at 18.2 per second, as the PC clock did; they never wrap.
using Ticks = uint64_t;
constexpr double TICKS_PER_SECOND = 18.2;

class Platform {
 public:
  virtual ~Platform() = default;

  // Console output before the full screen starts (command-line errors).
  virtual void console_write(const std::string& text) = 0;
  // Take over the display (alternate screen, raw keys) and give it back.
  virtual void begin_fullscreen() = 0;
  virtual void end_fullscreen() = 0;
  // Hand the terminal to a child program and take it back afterwards.
  virtual void suspend_for_child() = 0;
  virtual void resume_after_child() = 0;

  // Show the image; only what changed since the last call needs sending.
  virtual void present(const ScreenImage& image) = 0;
  // Forget what the display holds, so the next present redraws everything.
  virtual void invalidate() = 0;

  // Keyboard. key_waiting says whether a key is waiting now (it may take in
  // input that is pending, but never blocks). read_key blocks. wait_key waits
  // at most `timeout` ticks for a key to become available and says whether
  // one is. Code that waits for a key or a deadline uses wait_key with a
  // timeout, never a loop over key_waiting.
  virtual bool key_waiting() = 0;
  virtual Key read_key() = 0;
  virtual bool wait_key(Ticks timeout) = 0;

  virtual Ticks ticks() = 0;
  // The date and time of day; the headless platform returns a fixed value.
  virtual LocalTime local_time() { return system_local_time(); }
  virtual void sleep_ticks(Ticks n) = 0;

  virtual void bell() = 0;
  virtual bool colour_display() = 0;
  virtual long free_memory_kb() = 0;
};

}  // namespace qlwn
