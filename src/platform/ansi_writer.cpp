#include "platform/ansi_writer.h"

#include <cstring>

#include "platform/cp437.h"

namespace qlwn {

namespace {

// SGR states besides an attribute: nothing known, or just reset to the
// terminal's defaults (which are no BIOS colour).
constexpr int SGR_UNKNOWN = -1;
constexpr int SGR_DEFAULT = -2;

bool is_blank(uint8_t ch) { return ch == 0x00 || ch == 0x20 || ch == 0xFF; }
int background(int attr) { return (attr >> 4) & 7; }

// Bytes of a cell's glyph in UTF-8: blanks go out as one space.
std::string_view glyph(uint8_t ch) { return is_blank(ch) ? std::string_view(" ") : cp437_utf8(ch); }

void append_number(std::string& out, int n) { out += std::to_string(n); }

std::string csi(int n, char final) {
  std::string s = "\x1b[";
  if (n != 1) append_number(s, n);
  s += final;
  return s;
}

bool row_unchanged(const ScreenImage& a, const ScreenImage& b, int row) {
  static_assert(sizeof(Cell) == 2, "cells compare as bytes");
  return std::memcmp(&a.at(row, 0), &b.at(row, 0), SCREEN_COLS * sizeof(Cell)) == 0;
}

// Whether a cell can be written with the SGR state as it stands.
bool fits_sgr(const Cell& c, int sgr) {
  if (sgr < 0) return false;
  if (c.attr == sgr) return true;
  return is_blank(c.ch) && background(c.attr) == background(sgr);
}

}  // namespace

Viewport viewport_for(int cols, int rows) {
  Viewport v;
  if (rows < SCREEN_ROWS)
    v.first_row = SCREEN_ROWS - rows;
  else
    v.top = (rows - SCREEN_ROWS) / 2;
  if (cols > SCREEN_COLS) v.left = (cols - SCREEN_COLS) / 2;
  return v;
}

bool AnsiWriter::fits_charset(uint8_t ch) const {
  if (!narrow_) return true;
  return is_blank(ch) || (*narrow_)[ch].line_drawing == line_drawing_;
}

void AnsiWriter::put_glyph(std::string& out, uint8_t ch) {
  if (!narrow_) {
    out += glyph(ch);
    return;
  }
  if (is_blank(ch)) {
    out += ' ';  // a blank in either set
    return;
  }
  const NarrowGlyph& g = (*narrow_)[ch];
  if (g.line_drawing != line_drawing_) {
    out += g.line_drawing ? SELECT_LINE_DRAWING : SELECT_ASCII;
    line_drawing_ = g.line_drawing;
  }
  out += g.byte;
}

bool cells_look_same(const Cell& a, const Cell& b) {
  if (a == b) return true;
  return is_blank(a.ch) && is_blank(b.ch) && background(a.attr) == background(b.attr);
}

int cursor_style_for(CursorShape shape) {
  int full = shape.end >= 8 ? 14 : 8;  // monochrome cells have 14 scan lines
  int height = shape.end - shape.start + 1;
  if (height <= 2) return 3;
  if (height * 4 >= full * 3) return 1;
  return 5;
}

// The shortest way from the terminal cursor to (row, col).
void AnsiWriter::move_to(std::string& out, int row, int col) const {
  if (row == row_ && col == col_) return;
  std::string best = "\x1b[";
  if (row != 0 || col != 0) append_number(best, row + 1);
  if (col != 0) {
    best += ';';
    append_number(best, col + 1);
  }
  best += 'H';
  if (row_ >= 0) {
    std::string vertical;
    int dr = row - row_;
    if (dr > 0) {
      // Line feed moves down one row in the same column (output is raw).
      vertical = dr <= 3 ? std::string(dr, '\n') : csi(dr, 'B');
    } else if (dr < 0) {
      vertical = csi(-dr, 'A');
    }
    std::string horizontal = "\r";
    if (col > 0) horizontal += csi(col, 'C');
    std::string absolute = csi(col + 1, 'G');
    if (absolute.size() < horizontal.size()) horizontal = absolute;
    if (col_ >= 0) {
      int dc = col - col_;
      std::string relative;
      if (dc > 0)
        relative = csi(dc, 'C');
      else if (dc < 0)
        relative = -dc <= 2 ? std::string(-dc, '\b') : csi(-dc, 'D');
      // On a tie the relative move wins, except backspaces over a carriage return.
      bool better =
          relative.size() < horizontal.size() || (relative.size() == horizontal.size() && relative[0] != '\b');
      if (dc == 0 || better) horizontal = relative;
    }
    if (vertical.size() + horizontal.size() < best.size()) best = vertical + horizontal;
  }
  out += best;
}

void AnsiWriter::set_attr_for(std::string& out, const Cell& cell) {
  if (fits_sgr(cell, sgr_)) return;
  int want = cell.attr;
  std::string codes;
  auto add = [&](int code) {
    if (!codes.empty()) codes += ';';
    append_number(codes, code);
  };
  int fg = want & 15, bg = background(want);
  bool blink = want & 0x80;
  if (sgr_ < 0) {
    if (sgr_ == SGR_UNKNOWN) add(0);
    add(fg < 8 ? 30 + bios_to_ansi_colour(fg) : 90 + bios_to_ansi_colour(fg - 8));
    add(40 + bios_to_ansi_colour(bg));
    if (blink) add(5);
  } else if (is_blank(cell.ch)) {
    // Only the background of a blank shows: keep the rest as it is.
    add(40 + bios_to_ansi_colour(bg));
    want = (sgr_ & ~0x70) | (bg << 4);
  } else {
    int old_fg = sgr_ & 15;
    if (fg != old_fg) add(fg < 8 ? 30 + bios_to_ansi_colour(fg) : 90 + bios_to_ansi_colour(fg - 8));
    if (bg != background(sgr_)) add(40 + bios_to_ansi_colour(bg));
    if (blink != static_cast<bool>(sgr_ & 0x80)) add(blink ? 5 : 25);
  }
  out += "\x1b[";
  out += codes;
  out += 'm';
  sgr_ = want;
}

std::string AnsiWriter::frame(const ScreenImage& next) {
  std::string out;
  bool full = !known_ || (surround() && next.backdrop != shown_.backdrop);
  if (full) {
    out += "\x1b[m";
    if (narrow_) out += SELECT_ASCII;
    line_drawing_ = false;
    sgr_ = SGR_DEFAULT;
    if (surround()) {
      // Erasing fills with the background colour in force.
      out += "\x1b[";
      append_number(out, 40 + bios_to_ansi_colour(background(next.backdrop)));
      out += 'm';
      sgr_ = SGR_UNKNOWN;
    }
    out += "\x1b[2J";
    row_ = col_ = -1;
  }
  const int top = viewport_.top - viewport_.first_row;  // terminal row of screen row 0
  const int left = viewport_.left;
  for (int r = viewport_.first_row; r < SCREEN_ROWS; ++r) {
    // A row whose cells are the very bytes shown needs no look cell by cell:
    // a frame that changes nothing costs a comparison of memory, no diff.
    if (!full && row_unchanged(next, shown_, r)) continue;
    const int tr = r + top;
    for (int c = 0; c < SCREEN_COLS; ++c) {
      const Cell& cell = next.at(r, c);
      if (!full && cells_look_same(cell, shown_.at(r, c))) continue;
      const int tc = c + left;
      if (row_ != tr || col_ != tc) {
        // Writing through the unchanged cells before this one may be
        // shorter than moving over them.
        std::string move;
        move_to(move, tr, tc);
        if (row_ == tr && col_ >= left && col_ < tc) {
          std::string through;
          for (int g = col_ - left; g < c && through.size() < move.size(); ++g) {
            const Cell& gap = next.at(r, g);
            if (!fits_sgr(gap, sgr_) || !fits_charset(gap.ch)) {
              through.clear();
              break;
            }
            put_glyph(through, gap.ch);
          }
          if (!through.empty() && through.size() < move.size()) move = through;
        }
        out += move;
        row_ = tr;
        col_ = tc;
      }
      set_attr_for(out, cell);
      put_glyph(out, cell.ch);
      col_ = c + 1 < SCREEN_COLS ? tc + 1 : -1;
    }
  }
  bool cursor_unknown = full;
  // A cursor on a row the terminal does not show is hidden.
  bool cursor_visible = next.cursor_visible && next.cursor_row >= viewport_.first_row;
  if (cursor_visible) {
    int tr = next.cursor_row + top, tc = next.cursor_col + left;
    move_to(out, tr, tc);
    row_ = tr;
    col_ = tc;
    int style = cursor_style_for(next.cursor_shape);
    if (style != cursor_style_ || cursor_unknown) {
      out += "\x1b[";
      append_number(out, style);
      out += " q";
      cursor_style_ = style;
    }
    if (!cursor_visible_ || cursor_unknown) out += "\x1b[?25h";
  } else if (cursor_visible_ || cursor_unknown) {
    out += "\x1b[?25l";
  }
  cursor_visible_ = cursor_visible;
  shown_ = next;
  known_ = true;
  return out;
}

}  // namespace qlwn
