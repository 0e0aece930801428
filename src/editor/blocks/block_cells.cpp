/*
 * Copies, moves and deletes blocks of cells, and shifts lines for insertion and deletion, while
 * protected cells keep their content and place. Copy and move first read the whole source into a
 * list of Taken cells and then hand it to put_block, so source and target may overlap. The line
 * functions need no such list, because they work in an order that reads each cell before it is
 * overwritten.
 */
#include "editor/blocks/block_cells.h"

#include <vector>

namespace qlwn {

namespace {

bool is_protected(const Form& f, int line, int column) { return f.flag(line, column) & CellFlags::Protected; }

void blank(Form& f, int line, int column) {
  f.cell(line, column).ch = CHAR_BLANK;
  f.flag(line, column) = 0;
}

// One cell's character and flags, taken from a source block.
struct Taken {
  // These defaults are what a move puts down for a protected source cell, whose own content stays
  // behind.
  uint8_t ch = CHAR_BLANK;
  uint8_t flags = 0;
};

// The source rectangle limited to the planes (marks always are; a rectangle
// given by a caller may not be).
BlockRect in_planes(const BlockRect& r) { return clip_rect(r, FORM_MAX_LINES, FORM_MAX_COLUMNS); }

// The list must be in row order with the source's width: with 4 columns, row 2, column 1 is entry
// 9. The target may start outside the form, even at a negative position, and the cells that fall
// outside are dropped.
BlockRect put_block(Form& f, const BlockRect& source, const std::vector<Taken>& taken, int line, int column) {
  const int lines = std::min<int>(f.settings.lines, FORM_MAX_LINES);
  const int columns = std::min<int>(f.settings.columns, FORM_MAX_COLUMNS);
  const int h = source.lines(), w = source.columns();
  for (int r = 0; r < h; ++r) {
    int tl = line + r;
    if (tl < 0 || tl >= lines) continue;
    for (int c = 0; c < w; ++c) {
      int tc = column + c;
      if (tc < 0 || tc >= columns || is_protected(f, tl, tc)) continue;
      const Taken& t = taken[static_cast<size_t>(r) * w + c];
      f.cell(tl, tc).ch = t.ch;
      // A copy of a protected cell arrives unprotected.
      f.flag(tl, tc) = static_cast<uint8_t>(t.flags & ~CellFlags::Protected);
    }
  }
  // The part of the target inside the form, including protected cells that were skipped: 4 columns
  // placed at column 78 of an 80-column form leave columns 78 and 79.
  return clip_rect({line, column, line + h - 1, column + w - 1}, lines, columns);
}

}  // namespace

BlockRect block_copy_cells(Form& f, const BlockRect& source, int line, int column) {
  BlockRect s = in_planes(source);
  // An invalid source returns a default rectangle and leaves the form untouched.
  if (!s.valid()) return {};
  std::vector<Taken> taken;
  taken.reserve(static_cast<size_t>(s.lines()) * s.columns());
  for (int l = s.first_line; l <= s.last_line; ++l)
    for (int c = s.first_column; c <= s.last_column; ++c) taken.push_back({f.cell(l, c).ch, f.flag(l, c)});
  return put_block(f, s, taken, line, column);
}

BlockRect block_move_cells(Form& f, const BlockRect& source, int line, int column) {
  BlockRect s = in_planes(source);
  if (!s.valid()) return {};
  // Slots of protected source cells stay blank with flags 0.
  std::vector<Taken> taken(static_cast<size_t>(s.lines()) * s.columns());
  size_t i = 0;
  for (int l = s.first_line; l <= s.last_line; ++l)
    for (int c = s.first_column; c <= s.last_column; ++c, ++i) {
      // The loop still advances i, so later cells keep their right slots.
      if (is_protected(f, l, c)) continue;
      taken[i] = {f.cell(l, c).ch, f.flag(l, c)};
      // Blanking has to come before put_block: when columns 0 to 2 move to 1 to 3, blanking
      // afterwards would wipe columns 1 and 2 of the result.
      blank(f, l, c);
    }
  return put_block(f, s, taken, line, column);
}

void block_delete_cells(Form& f, const BlockRect& r) {
  BlockRect s = in_planes(r);
  for (int l = s.first_line; l <= s.last_line; ++l)
    for (int c = s.first_column; c <= s.last_column; ++c)
      if (!is_protected(f, l, c)) blank(f, l, c);
}

void line_insert_cells(Form& f, int line) {
  const int lines = std::min<int>(f.settings.lines, FORM_MAX_LINES);
  const int columns = std::min<int>(f.settings.columns, FORM_MAX_COLUMNS);
  if (line < 0 || line >= lines) return;
  for (int i = lines - 2; i >= line; --i)
    for (int j = 0; j < columns; ++j) {
      bool s = is_protected(f, i, j), t = is_protected(f, i + 1, j);
      if (!s && !t) {
        f.cell(i + 1, j).ch = f.cell(i, j).ch;
        f.flag(i + 1, j) = f.flag(i, j);
      } else if (t && !s) {
        // The protected cell below cannot take the character, so it is dropped.
        blank(f, i, j);
      } else if (s && !t) {
        // The cell below has already handed its character down and gets none from the protected
        // cell above; left alone, it would show the character twice.
        blank(f, i + 1, j);
      }
    }
  // Empties the new line. For an insertion at the last line the loop above does not run, and this
  // is the whole effect.
  for (int j = 0; j < columns; ++j)
    if (!is_protected(f, line, j)) blank(f, line, j);
}

void line_delete_cells(Form& f, int line) {
  const int lines = std::min<int>(f.settings.lines, FORM_MAX_LINES);
  const int columns = std::min<int>(f.settings.columns, FORM_MAX_COLUMNS);
  if (line < 0 || line >= lines) return;
  // Runs from the top down, the reverse of insertion, so that each line is read before it is
  // replaced.
  for (int i = line; i <= lines - 2; ++i)
    for (int j = 0; j < columns; ++j) {
      if (is_protected(f, i, j)) continue;
      if (is_protected(f, i + 1, j)) {
        // Nothing can come up from a protected cell, so this one is emptied.
        blank(f, i, j);
      } else {
        f.cell(i, j).ch = f.cell(i + 1, j).ch;
        f.flag(i, j) = f.flag(i + 1, j);
      }
    }
  // The last line has no line below to draw from, so its unprotected cells become blank.
  for (int j = 0; j < columns; ++j)
    if (!is_protected(f, lines - 1, j)) blank(f, lines - 1, j);
}

}  // namespace qlwn
