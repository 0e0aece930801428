/*
 * Writes lines, outlines and grids into the form's cells, with no screen output. Lines, outlines
 * and ruled grids go cell by cell through graphics_put, which drops a write to a protected or
 * outside cell, so the rest of the shape is still drawn. The overlay grid lays its dots the same
 * way and then sets its marks with put_char_only. Line presses keep their state in an anchor the
 * caller owns.
 */
#include "editor/graphics/line_cells.h"

#include <algorithm>

#include "editor/graphics/line_palette_sets.h"

namespace qlwn {

bool cell_in_form(const Form& f, int line, int column) {
  return line >= 0 && column >= 0 && line < f.settings.lines && column < f.settings.columns &&
         cell_in_planes(line, column);
}

bool graphics_put(Form& f, int line, int column, uint8_t ch) {
  // The bounds test must come first, since the flag look-up needs a valid position.
  if (!cell_in_form(f, line, column) || (f.flag(line, column) & CellFlags::Protected)) return false;
  f.cell(line, column).ch = ch;
  f.flag(line, column) = 0;
  return true;
}

LinePress two_press_line(Form& f, LineAnchor& anchor, CellPos at, uint8_t horizontal, uint8_t vertical) {
  if (!anchor.set) {
    anchor = LineAnchor{true, at.line, at.column};
    return LinePress::Anchored;
  }
  LineAnchor from = anchor;
  // Cleared before the shape is known, so a diagonal second press also drops the anchor and the
  // next press starts a new line.
  anchor = LineAnchor{};
  if (from.column == at.column) {
    for (int line = std::min(from.line, at.line); line <= std::max(from.line, at.line); ++line)
      graphics_put(f, line, at.column, vertical);
    return LinePress::Drawn;
  }
  if (from.line == at.line) {
    for (int column = std::min(from.column, at.column); column <= std::max(from.column, at.column); ++column)
      graphics_put(f, from.line, column, horizontal);
    return LinePress::Drawn;
  }
  return LinePress::Diagonal;
}

void box_outline(Form& f, const LinePalette& palette, const BlockRect& r) {
  graphics_put(f, r.first_line, r.first_column, palette[SLOT_TOP_LEFT]);
  graphics_put(f, r.first_line, r.last_column, palette[SLOT_TOP_RIGHT]);
  graphics_put(f, r.last_line, r.first_column, palette[SLOT_BOTTOM_LEFT]);
  graphics_put(f, r.last_line, r.last_column, palette[SLOT_BOTTOM_RIGHT]);
  // The edges stop short of the corners: columns 2 to 5 get horizontals at 3 and 4 only.
  for (int column = r.first_column + 1; column < r.last_column; ++column) {
    graphics_put(f, r.first_line, column, palette[SLOT_HORIZONTAL]);
    graphics_put(f, r.last_line, column, palette[SLOT_HORIZONTAL]);
  }
  for (int line = r.first_line + 1; line < r.last_line; ++line) {
    graphics_put(f, line, r.first_column, palette[SLOT_VERTICAL]);
    graphics_put(f, line, r.last_column, palette[SLOT_VERTICAL]);
  }
}

namespace {

// The palette slot of one grid cell; -1 for a blank.
int grid_slot(const BlockRect& r, int v, int h, int line, int column) {
  bool start = column == r.first_column;
  bool end = column == r.last_column;
  // Counted from the rectangle, not the form: with first_column 2 and h 4 the rule columns are 2,
  // 6, 10 and so on.
  bool rule_column = (column - r.first_column) % h == 0;
  if (line == r.first_line)
    return start ? SLOT_TOP_LEFT : end ? SLOT_TOP_RIGHT : rule_column ? SLOT_TEE_DOWN : SLOT_HORIZONTAL;
  if (line == r.last_line)
    return start ? SLOT_BOTTOM_LEFT : end ? SLOT_BOTTOM_RIGHT : rule_column ? SLOT_TEE_UP : SLOT_HORIZONTAL;
  bool rule_line = (line - r.first_line) % v == 0;
  if (start) return rule_line ? SLOT_TEE_RIGHT : SLOT_VERTICAL;
  if (end) return rule_line ? SLOT_TEE_LEFT : SLOT_VERTICAL;
  if (rule_line) return rule_column ? SLOT_CROSS : SLOT_HORIZONTAL;
  return rule_column ? SLOT_VERTICAL : -1;
}

}  // namespace

void grid_fill(Form& f, const BlockRect& r, int v, int h) {
  // A step of 0 would make grid_slot divide by zero in its modulo.
  v = std::max(v, 1);
  h = std::max(h, 1);
  for (int line = r.first_line; line <= r.last_line; ++line)
    for (int column = r.first_column; column <= r.last_column; ++column) {
      int slot = grid_slot(r, v, h, line, column);
      graphics_put(f, line, column, slot < 0 ? CHAR_BLANK : f.palette[slot]);
    }
}

namespace {

// Changes only the character of an unprotected cell inside the form.
void put_char_only(Form& f, int line, int column, uint8_t ch) {
  if (cell_in_form(f, line, column) && !(f.flag(line, column) & CellFlags::Protected)) f.cell(line, column).ch = ch;
}

// The digit of the n-th ruler mark (from 1): n modulo 10.
uint8_t ruler_digit(int n) { return static_cast<uint8_t>('0' + n % 10); }

}  // namespace

void cfo_grid_fill(Form& f) {
  const int lines = f.settings.lines;
  const int columns = f.settings.columns;
  for (int line = 0; line < lines; ++line)
    for (int column = 0; column < columns; ++column) graphics_put(f, line, column, '.');
  if (lines > 9)
    for (int k = 0; k < lines / 10; ++k)
      for (int column = 9; column < columns; column += 10) put_char_only(f, 9 + 10 * k, column, '+');
  // Column 9 gets 1, column 19 gets 2, and column 99, the tenth mark, gets 0.
  for (int n = 1, column = 9; column < columns; ++n, column += 10) put_char_only(f, 0, column, ruler_digit(n));
  if (lines > 9)
    for (int n = 1; n <= lines / 10; ++n) put_char_only(f, 10 * n - 1, 0, ruler_digit(n));
}

}  // namespace qlwn
