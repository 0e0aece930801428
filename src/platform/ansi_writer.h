// Brings a terminal from the frame it shows to a new 80x25 cell image with
// ANSI sequences: only the cells that look different are written, the cursor
// takes the shortest way between them (absolute, relative, carriage return,
// or writing through unchanged cells), and colours change only when they
// must. Pure: it produces bytes and remembers what they leave on the
// terminal; it never touches a file descriptor.
//
// The image may stand anywhere on a larger terminal (centred, the surround
// cleared in the image's backdrop colour) and may lose its top row on a
// terminal of 24 rows; see Viewport.
#pragma once

#include <optional>
#include <string>

#include "platform/narrow_glyphs.h"
#include "platform/platform.h"

namespace qlwn {

// The ANSI colour number (0-7) of a BIOS colour (0-7): red and blue swap.
constexpr int bios_to_ansi_colour(int c) { return (c & 2) | ((c & 1) << 2) | ((c & 4) >> 2); }

// DECSCUSR shapes: 1 blinking block, 3 blinking underline, 5 blinking bar.
// A shape of two scan lines or fewer is an underline, one covering at least
// three quarters of the cell a block, anything between (the half cursor) a bar.
int cursor_style_for(CursorShape shape);

// Where the image stands on the terminal: screen row `first_row` is shown on
// terminal row `top`, column 0 on terminal column `left` (all from 0). Rows
// above first_row are not shown.
struct Viewport {
  int first_row = 0;
  int top = 0;
  int left = 0;
  bool operator==(const Viewport&) const = default;
};

// The viewport of the 80x25 screen on a terminal of cols x rows: centred on
// a larger one, rows 1-24 on one of 24 rows. Only for terminals of at least
// 80x24.
Viewport viewport_for(int cols, int rows);

class AnsiWriter {
 public:
  // Output for a locale that is not UTF-8 (one byte per cell); nullopt for
  // UTF-8. Takes effect with the next full frame.
  void set_narrow(std::optional<NarrowGlyphTable> table) {
    narrow_ = table;
    known_ = false;
  }
  void set_viewport(Viewport v) {
    if (v != viewport_) known_ = false;
    viewport_ = v;
  }
  const Viewport& viewport() const { return viewport_; }

  // The bytes that turn the last frame into `next`. The first frame, and the
  // first after reset(), clears the terminal and writes every cell.
  std::string frame(const ScreenImage& next);
  // Forget what the terminal shows: the next frame redraws everything.
  void reset() { known_ = false; }
  bool has_frame() const { return known_; }

 private:
  void move_to(std::string& out, int row, int col) const;
  void set_attr_for(std::string& out, const Cell& cell);
  // The bytes of a cell's glyph, switching the character set when needed.
  void put_glyph(std::string& out, uint8_t ch);
  // Whether a glyph can be written as it stands with the set selected now.
  bool fits_charset(uint8_t ch) const;
  bool surround() const { return viewport_.top > 0 || viewport_.left > 0; }

  bool known_ = false;
  ScreenImage shown_;
  int row_ = -1;  // terminal cursor row, -1 unknown
  int col_ = -1;  // terminal cursor column, -1 unknown (after the last column)
  int sgr_ = -1;  // attribute the SGR state stands at; see ansi_writer.cpp
  bool cursor_visible_ = true;
  int cursor_style_ = -1;
  std::optional<NarrowGlyphTable> narrow_;
  bool line_drawing_ = false;  // the DEC special graphics set is selected
  Viewport viewport_;
};

// Whether two cells look the same: equal, or both blank on the same
// background (the foreground and blink of a blank cannot be seen).
bool cells_look_same(const Cell& a, const Cell& b);

}  // namespace qlwn
