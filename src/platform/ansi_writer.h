// Brings a terminal from the frame it shows to a new 80x25 cell image with
// ANSI sequences: only the cells that look different are written, the cursor
// takes the shortest way between them (absolute, relative, carriage return,
// or writing through unchanged cells), and colours change only when they
// must. Pure: it produces bytes and remembers what they leave on the
// terminal; it never touches a file descriptor.
#pragma once

#include <string>

#include "platform/platform.h"

namespace qlwn {

// The ANSI colour number (0-7) of a BIOS colour (0-7): red and blue swap.
constexpr int bios_to_ansi_colour(int c) { return (c & 2) | ((c & 1) << 2) | ((c & 4) >> 2); }

// DECSCUSR shapes: 1 blinking block, 3 blinking underline, 5 blinking bar.
// A shape of two scan lines or fewer is an underline, one covering at least
// three quarters of the cell a block, anything between (the half cursor) a bar.
int cursor_style_for(CursorShape shape);

class AnsiWriter {
 public:
  // The bytes that turn the last frame into `next`. The first frame, and the
  // first after reset(), clears the terminal and writes every cell.
  std::string frame(const ScreenImage& next);
  // Forget what the terminal shows: the next frame redraws everything.
  void reset() { known_ = false; }
  bool has_frame() const { return known_; }

 private:
  void move_to(std::string& out, int row, int col) const;
  void set_attr_for(std::string& out, const Cell& cell);

  bool known_ = false;
  ScreenImage shown_;
  int row_ = -1;          // terminal cursor row, -1 unknown
  int col_ = -1;          // terminal cursor column, -1 unknown (after the last column)
  int sgr_ = -1;          // attribute the SGR state stands at; see ansi_writer.cpp
  bool cursor_visible_ = true;
  int cursor_style_ = -1;
};

// Whether two cells look the same: equal, or both blank on the same
// background (the foreground and blink of a blank cannot be seen).
bool cells_look_same(const Cell& a, const Cell& b);

}  // namespace qlwn
