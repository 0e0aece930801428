// The fewest bytes a terminal writer could send to turn one 80x25 image into
// another: the glyphs of the cells that change, one shortest cursor move for
// each run of changed cells that the cursor cannot simply continue into, the
// colour codes where the attribute must change, and the cursor's own
// changes. The anchor of the writer, paste and typing benchmarks.
#pragma once

#include <cstddef>

#include "platform/ansi_writer.h"
#include "platform/cp437.h"
#include "platform/platform.h"

namespace bench {

inline bool blank_glyph(uint8_t ch) { return ch == 0 || ch == ' ' || ch == 0xFF; }
inline size_t glyph_bytes(uint8_t ch) { return blank_glyph(ch) ? 1 : qlwn::cp437_utf8(ch).size(); }

// Bytes of the smallest SGR that turns attribute `from` (-1: unknown) into
// what cell `c` needs.
inline size_t sgr_bytes(int from, const qlwn::Cell& c) {
  if (from >= 0 && (from == c.attr || (blank_glyph(c.ch) && ((from >> 4) & 7) == ((c.attr >> 4) & 7)))) return 0;
  if (from < 0) return 2 + 2 + 1 + 2 + 1 + ((c.attr & 0x80) ? 2 : 0);  // ESC [ fg ; bg [;5] m
  size_t codes = 0, digits = 0;
  if (blank_glyph(c.ch)) {
    codes = 1, digits = 2;
  } else {
    if ((from & 15) != (c.attr & 15)) ++codes, digits += 2;
    if (((from >> 4) & 7) != ((c.attr >> 4) & 7)) ++codes, digits += 2;
    if ((from & 0x80) != (c.attr & 0x80)) ++codes, digits += (c.attr & 0x80) ? 1 : 2;
  }
  return 3 + digits + (codes - 1);
}

// `prev` null: the terminal shows nothing known yet. `prev_attr` is the
// attribute the terminal's SGR state stands at (-1 unknown).
inline size_t cell_change_bound(const qlwn::ScreenImage* prev, const qlwn::ScreenImage& next, int prev_attr) {
  using qlwn::SCREEN_COLS;
  using qlwn::SCREEN_ROWS;
  size_t bytes = prev ? 0 : 7;  // an unknown terminal must be cleared
  int attr = prev_attr;
  int last_r = -2, last_c = -2;
  for (int r = 0; r < SCREEN_ROWS; ++r)
    for (int c = 0; c < SCREEN_COLS; ++c) {
      const qlwn::Cell& cell = next.at(r, c);
      if (prev && qlwn::cells_look_same(cell, prev->at(r, c))) continue;
      if (!(r == last_r && c == last_c + 1)) {
        if (r == last_r && c - last_c - 1 <= 2)
          bytes += c - last_c - 1;  // write through a short gap
        else if (r == last_r + 1 && c == 0 && last_c == SCREEN_COLS - 1)
          bytes += 2;  // CR LF
        else
          bytes += 3;  // the shortest cursor sequence
      }
      size_t sgr = sgr_bytes(attr, cell);
      bytes += sgr;
      if (sgr) attr = cell.attr;
      bytes += glyph_bytes(cell.ch);
      last_r = r, last_c = c;
    }
  if (!prev || prev->cursor_visible != next.cursor_visible) bytes += 6;
  // A visible cursor that moved needs one move.
  if (prev && next.cursor_visible && (prev->cursor_row != next.cursor_row || prev->cursor_col != next.cursor_col))
    bytes += 3;
  return bytes;
}

}  // namespace bench
