/*
 * Searches and changes the cells of a form without any screen work; colours and redraw are left to
 * the callers. A cell's character and its flag byte are kept in step: newly written characters
 * clear the flags, while moves and the notepad carry them along. Writing and pasting skip
 * protected cells and cells outside the form, whereas the justifying moves overwrite their range,
 * so protection must be checked before calling them. Column ranges include both ends.
 */
#include "editor/text/text_edits.h"

#include <algorithm>

#include "editor/text/large_glyphs.h"

namespace qlwn {

namespace {

bool is_protected(const Form& f, int line, int column) { return f.flag(line, column) & CellFlags::Protected; }

bool inside_form(const Form& f, int line, int column) {
  return line >= 0 && column >= 0 && line < std::min(f.settings.lines, FORM_MAX_LINES) &&
         column < std::min(f.settings.columns, FORM_MAX_COLUMNS);
}

// Writes one character into an unprotected cell inside the form.
void put(Form& f, int line, int column, uint8_t ch) {
  if (!inside_form(f, line, column) || is_protected(f, line, column)) return;
  f.cell(line, column).ch = ch;
  f.flag(line, column) = 0;
}

// A field marker counts as empty space, so justification does not treat it as text.
bool is_text(uint8_t ch) { return ch != CHAR_BLANK && ch != CHAR_FIELD_MARKER; }

void blank(Form& f, int line, int column) {
  f.cell(line, column).ch = CHAR_BLANK;
  f.flag(line, column) = 0;
}

// The range clipped to the form's columns.
bool clip_range(const Form& f, int line, int& from, int& to) {
  // Changes the caller's from and to; false means that no column is left to work on.
  from = std::max(from, 0);
  to = std::min(to, std::min(f.settings.columns, FORM_MAX_COLUMNS) - 1);
  return line >= 0 && line < FORM_MAX_LINES && from <= to;
}

}  // namespace

std::optional<CellPos> find_text_from(const Form& form, const std::string& pattern, int line, int column) {
  if (pattern.empty()) return std::nullopt;
  const int n = static_cast<int>(pattern.size());
  const int lines = std::min(form.settings.lines, FORM_MAX_LINES);
  const int columns = std::min(form.settings.columns, FORM_MAX_COLUMNS);
  for (int l = std::max(line, 0); l < lines; ++l) {
    // Only the first line starts at the given column. A match must fit in one line: with 80
    // columns, 5 characters can start at column 75 at the latest.
    for (int c = l == line ? std::max(column, 0) : 0; c + n <= columns; ++c) {
      // Bytes are compared exactly, so case matters; the cast keeps characters above 127 from
      // comparing as negative numbers.
      int k = 0;
      while (k < n && form.cell(l, c + k).ch == static_cast<uint8_t>(pattern[k])) ++k;
      if (k == n) return CellPos{l, c};
    }
  }
  return std::nullopt;
}

void overwrite_text(Form& form, int line, int column, const std::string& text) {
  for (size_t k = 0; k < text.size(); ++k) put(form, line, column + static_cast<int>(k), static_cast<uint8_t>(text[k]));
}

void write_vertical(Form& form, int line, int column, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) put(form, line + static_cast<int>(i), column, static_cast<uint8_t>(text[i]));
}

void draw_large_text(Form& form, int line, int column, const std::string& text, uint8_t drawing) {
  for (size_t k = 0; k < text.size(); ++k) {
    const Glyph8x8& glyph = large_glyph(static_cast<uint8_t>(text[k]));
    // The highest bit is the leftmost cell. Clear bits write blanks, so old text under the box
    // disappears unless it is protected.
    for (int r = 0; r < 8; ++r)
      for (int j = 0; j < 8; ++j)
        put(form, line + r, column + 8 * static_cast<int>(k) + j, (glyph[r] & (0x80 >> j)) ? drawing : CHAR_BLANK);
  }
}

int first_text_column(const Form& form, int line, int from, int to) {
  for (int c = from; c <= to; ++c)
    if (is_text(form.cell(line, c).ch)) return c;
  // Without text this is one past the range and last_text_column gives one before it, so last <
  // first tells callers the range is empty.
  return to + 1;
}

int last_text_column(const Form& form, int line, int from, int to) {
  for (int c = to; c >= from; --c)
    if (is_text(form.cell(line, c).ch)) return c;
  return from - 1;
}

void move_text_left(Form& form, int line, int from, int to) {
  if (!clip_range(form, line, from, to)) return;
  int first = first_text_column(form, line, from, to);
  int last = last_text_column(form, line, from, to);
  int target = from;
  // Target never passes c, so copying from the left reads each cell before it is overwritten. In
  // the range 10 to 19, text at 13 to 15 moves to 10 to 12 and the rest is blanked.
  for (int c = first; c <= last; ++c, ++target) {
    form.cell(line, target) = form.cell(line, c);
    form.flag(line, target) = form.flag(line, c);
  }
  for (int c = target; c <= to; ++c) blank(form, line, c);
}

void move_text_right(Form& form, int line, int from, int to) {
  if (!clip_range(form, line, from, to)) return;
  int first = first_text_column(form, line, from, to);
  int last = last_text_column(form, line, from, to);
  int target = to;
  // Mirrors the left move: it copies from the right end, because the target is at or behind the
  // source.
  for (int c = last; c >= first; --c, --target) {
    form.cell(line, target) = form.cell(line, c);
    form.flag(line, target) = form.flag(line, c);
  }
  for (int c = target; c >= from; --c) blank(form, line, c);
}

void move_text_centre(Form& form, int line, int from, int to) {
  if (!clip_range(form, line, from, to)) return;
  int first = first_text_column(form, line, from, to);
  int last = last_text_column(form, line, from, to);
  // A range without text is left untouched here, field markers included, while the moves to the
  // sides blank it.
  if (last < first) return;
  // The old and new places may overlap in either direction, so the text is lifted out before it is
  // put back.
  std::vector<FormCell> cells;
  std::vector<uint8_t> flags;
  for (int c = first; c <= last; ++c) {
    cells.push_back(form.cell(line, c));
    flags.push_back(form.flag(line, c));
    blank(form, line, c);
  }
  // Halves the spare cells, with an odd one going to the right: 3 characters in 10 to 19 start at
  // 10 + (9 - 2) / 2 = 13, leaving 3 blanks before and 4 after.
  int start = from + ((to - from) - (last - first)) / 2;
  for (size_t i = 0; i < cells.size(); ++i) {
    form.cell(line, start + static_cast<int>(i)) = cells[i];
    form.flag(line, start + static_cast<int>(i)) = flags[i];
  }
}

int field_start(const Form& form, int line, int column) {
  if (is_protected(form, line, column)) return column;
  int c = column;
  while (c > 0 && !is_protected(form, line, c)) --c;
  // The loop ends on the protected cell before the field or at column 0, which may itself belong
  // to the field.
  return is_protected(form, line, c) ? c + 1 : c;
}

int field_end(const Form& form, int line, int column) {
  if (is_protected(form, line, column)) return column;
  const int columns = std::min(form.settings.columns, FORM_MAX_COLUMNS);
  int c = column;
  // The column is tested against the form's width before its cell is read.
  while (c < columns && !is_protected(form, line, c)) ++c;
  if (c < columns) return c - 1;
  return columns - 1;
}

void notepad_copy(Notepad& pad, const Form& form, int first_line, int first_column, int last_line, int last_column) {
  pad.source_type = form.settings.type;
  pad.rows = last_line - first_line + 1;
  pad.columns = last_column - first_column + 1;
  pad.chars.clear();
  pad.flags.clear();
  for (int l = first_line; l <= last_line; ++l)
    for (int c = first_column; c <= last_column; ++c) {
      // Cells outside the planes are stored as blanks, so that the rectangle stays complete and
      // the paste can compute its index.
      bool inside = cell_in_planes(l, c);
      pad.chars.push_back(inside ? form.cell(l, c).ch : CHAR_BLANK);
      // Protection is not copied, so pasted cells stay open to typing.
      pad.flags.push_back(inside ? static_cast<uint8_t>(form.flag(l, c) & ~CellFlags::Protected) : 0);
    }
  pad.has_text = true;
}

void notepad_paste(const Notepad& pad, Form& form, int line, int column) {
  if (!pad.has_text) return;
  for (int r = 0; r < pad.rows; ++r)
    for (int c = 0; c < pad.columns; ++c) {
      int l = line + r, col = column + c;
      if (!inside_form(form, l, col) || is_protected(form, l, col)) continue;
      // Same row by row order as in notepad_copy. Skipped cells still count, so text around a
      // protected cell keeps its place.
      size_t i = static_cast<size_t>(r) * pad.columns + c;
      form.cell(l, col).ch = pad.chars[i];
      form.flag(l, col) = pad.flags[i];
    }
}

void notepad_clear(Notepad& pad) {
  if (pad.has_text) pad = Notepad{};
}

}  // namespace qlwn
