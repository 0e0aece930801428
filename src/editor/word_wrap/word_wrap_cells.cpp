/*
 * Finds the rectangle word wrap may run in and prepares its cells. The field block grows from one
 * cell, first sideways and then up and down, while the permission check tests an already marked
 * block against the same protection flag. Entering turns blank lines into separator lines by
 * giving them paragraph marks, and leaving clears the marks again, so both calls need the same
 * block.
 */
#include "editor/word_wrap/word_wrap_cells.h"

#include "editor/word_wrap/word_wrap_lines.h"

namespace qlwn {

namespace {

bool is_protected(const Form& f, int line, int column) { return (f.flag(line, column) & CellFlags::Protected) != 0; }

bool run_unprotected(const Form& f, int line, int first, int last) {
  for (int c = first; c <= last; ++c)
    if (is_protected(f, line, c)) return false;
  return true;
}

// Clears the whole flag byte along with the character, so attributes on a marker are dropped too.
void vacate_where(Form& f, const BlockRect& b, uint8_t ch) {
  for (int line = b.first_line; line <= b.last_line; ++line)
    for (int column = b.first_column; column <= b.last_column; ++column)
      if (f.cell(line, column).ch == ch) {
        f.cell(line, column).ch = CHAR_BLANK;
        f.flag(line, column) = 0;
      }
}

}  // namespace

BlockRect field_block_around(const Form& f, int line, int column) {
  const FormSettings& s = f.settings;
  // The range tests come first, so that is_protected is not asked about a cell outside the form.
  if (line < 0 || line >= s.lines || column < 0 || column >= s.columns || is_protected(f, line, column)) return {};
  BlockRect r{line, column, line, column};
  // Each scan tests the column against the form's width before it looks at
  // the cell: cells beyond the form are not part of any field.
  while (r.first_column - 1 >= 0 && !is_protected(f, line, r.first_column - 1)) --r.first_column;
  while (r.last_column + 1 < s.columns && !is_protected(f, line, r.last_column + 1)) ++r.last_column;
  while (r.first_line - 1 >= 0 && run_unprotected(f, r.first_line - 1, r.first_column, r.last_column)) --r.first_line;
  while (r.last_line + 1 < s.lines && run_unprotected(f, r.last_line + 1, r.first_column, r.last_column)) ++r.last_line;
  return r;
}

bool word_wrap_allowed(const Form& f, int line, int column) {
  const EditorView& v = f.view;
  if (!v.block_marked) return false;
  BlockRect b = block_marks(v);
  // A block that clipping would change reaches past the form and is refused, not trimmed.
  if (!b.valid() || clip_to_form(b, f.settings) != b || !b.contains(line, column)) return false;
  for (int l = b.first_line; l <= b.last_line; ++l)
    if (!run_unprotected(f, l, b.first_column, b.last_column)) return false;
  return true;
}

void word_wrap_enter_cells(Form& f, const BlockRect& b) {
  // Markers go first: a line holding nothing but markers is then blank and gets its paragraph mark
  // below.
  vacate_where(f, b, CHAR_FIELD_MARKER);
  for (int line = b.first_line; line <= b.last_line; ++line)
    if (is_blank_line(f, b, line)) {
      f.cell(line, b.first_column).ch = PARAGRAPH_MARK;
      f.flag(line, b.first_column) = 0;
    }
}

void word_wrap_leave_cells(Form& f, const BlockRect& b) { vacate_where(f, b, PARAGRAPH_MARK); }

}  // namespace qlwn
