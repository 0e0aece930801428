/*
 * Measures and moves text inside the block, one line or word at a time. The measures scan for
 * spaces from either end of a line and return columns, with a value just outside the block meaning
 * that nothing was found. The moves build on them: they copy cells in an order that does not
 * overwrite a source before it is read, vacate what is left over, and record the touched lines in
 * the session for redrawing. None of the moves shifts the session's cursor, which is left to the
 * callers. Lines and columns passed to the moves must lie inside the block.
 */
#include "editor/word_wrap/word_wrap_lines.h"

namespace qlwn {

namespace {

bool is_space(const Form& f, int line, int column) { return f.cell(line, column).ch == CHAR_BLANK; }

// The cell's other contents stay as they are; just the character and the flag byte are reset.
void vacate(Form& f, int line, int column) {
  f.cell(line, column).ch = CHAR_BLANK;
  f.flag(line, column) = 0;
}

// Character, colour and flag byte of one cell into another.
void copy_cell(Form& f, int from_line, int from_column, int to_line, int to_column) {
  f.cell(to_line, to_column) = f.cell(from_line, from_column);
  f.flag(to_line, to_column) = f.flag(from_line, from_column);
}

void copy_line(Form& f, const BlockRect& b, int from, int to) {
  for (int c = b.first_column; c <= b.last_column; ++c) copy_cell(f, from, c, to, c);
}

void vacate_line(Form& f, const BlockRect& b, int line) {
  for (int c = b.first_column; c <= b.last_column; ++c) vacate(f, line, c);
}

// The first non-space cell of the line, or last column + 1.
int first_used_column(const Form& f, const BlockRect& b, int line) {
  int c = b.first_column;
  while (c <= b.last_column && is_space(f, line, c)) ++c;
  return c;
}

}  // namespace

int last_text_column(const Form& f, const BlockRect& b, int line) {
  int c = b.last_column;
  while (c >= b.first_column && is_space(f, line, c)) --c;
  return c;
}

bool is_blank_line(const Form& f, const BlockRect& b, int line) {
  return last_text_column(f, b, line) < b.first_column;
}

bool is_empty_line(const Form& f, const BlockRect& b, int line) {
  int last = last_text_column(f, b, line);
  // A mark followed by text does not count as empty, since the last text column then lies beyond
  // the first.
  return last < b.first_column || (last == b.first_column && f.cell(line, last).ch == PARAGRAPH_MARK);
}

bool is_unbroken_line(const Form& f, const BlockRect& b, int line) {
  for (int c = b.first_column; c <= b.last_column; ++c) {
    uint8_t ch = f.cell(line, c).ch;
    if (ch == CHAR_BLANK || ch == PARAGRAPH_MARK) return false;
  }
  return true;
}

bool is_separator_line(const Form& f, const BlockRect& b, int line) {
  return line >= b.first_line && line <= b.last_line && f.cell(line, b.first_column).ch == PARAGRAPH_MARK;
}

int last_used_column(const Form& f, const WordWrapSession& s, int line) {
  int last = last_text_column(f, s.block, line);
  // Spaces up to the cursor count as used, so text is not pulled into the cells the user has just
  // typed spaces in.
  if (line == s.line) last = std::max(last, s.column);
  return last;
}

int free_cells(const Form& f, const WordWrapSession& s, int line) {
  if (line < s.block.first_line || line > s.block.last_line) return 0;
  if (is_separator_line(f, s.block, line)) return 0;
  // With block columns 5 to 14 and text ending in 9, five cells are free; with the cursor on
  // column 11 of that line, three are.
  return s.block.last_column - last_used_column(f, s, line);
}

int last_word_length(const Form& f, const BlockRect& b, int line) {
  int c = b.last_column;
  while (c >= b.first_column && !is_space(f, line, c)) --c;
  // The scan stops on the space before the word or just left of the block, so an unbroken line
  // gives the full block width and a line ending in a space gives 0.
  return b.last_column - c;
}

WordMove find_next_word(const Form& f, const BlockRect& b, int line) {
  WordMove m;
  for (; line <= b.last_line; ++line) {
    // The separator test precedes the word scan, because a paragraph mark is not a space and would
    // be taken for a word.
    if (is_separator_line(f, b, line)) return m;
    int first = first_used_column(f, b, line);
    if (first > b.last_column) continue;
    int last = first;
    while (last < b.last_column && !is_space(f, line, last + 1)) ++last;
    // Only the source side is filled in; the caller must set the target line and column before
    // move_word.
    m.found = true;
    m.source_line = line;
    m.first_column = first;
    m.last_column = last;
    return m;
  }
  return m;
}

void left_justify(Form& f, WordWrapSession& s, int line) {
  const BlockRect& b = s.block;
  int first = first_used_column(f, b, line);
  if (first == b.first_column || first > b.last_column) return;
  int last = last_used_column(f, s, line);
  int to = b.first_column;
  // Copying from left to right is needed because each target lies left of its source. On the
  // cursor's line the spaces up to the cursor move along.
  for (int c = first; c <= last; ++c) copy_cell(f, line, c, line, to++);
  for (; to <= b.last_column; ++to) vacate(f, line, to);
  s.changed(line);
}

void right_align(Form& f, WordWrapSession& s, int line) {
  const BlockRect& b = s.block;
  // A paragraph mark belongs to the first column.
  if (is_separator_line(f, b, line)) return;
  int first = first_used_column(f, b, line);
  int last = last_used_column(f, s, line);
  if (first > b.last_column || last >= b.last_column) return;
  int shift = b.last_column - last;
  // Copying runs from the right end, as targets may overlap cells not yet moved. With columns 5 to
  // 14 and text in 5 to 9 the shift is 5: the text lands in 10 to 14, and the loop below vacates 5
  // to 9.
  for (int c = last; c >= first; --c) copy_cell(f, line, c, line, c + shift);
  for (int c = b.first_column; c < first + shift; ++c) vacate(f, line, c);
  s.changed(line);
}

void move_word(Form& f, WordWrapSession& s, const WordMove& m) {
  int to = m.target_column;
  for (int c = m.first_column; c <= m.last_column; ++c, ++to) {
    copy_cell(f, m.source_line, c, m.target_line, to);
    vacate(f, m.source_line, c);
  }
  s.changed(m.source_line);
  s.changed(m.target_line);
}

bool open_cell(Form& f, WordWrapSession& s, int line, int column) {
  const BlockRect& b = s.block;
  // The blank last cell guarantees that the shift stays inside the block and loses no character.
  if (!is_space(f, line, b.last_column)) return false;
  int last = last_text_column(f, b, line);
  for (int c = last; c >= column; --c) copy_cell(f, line, c, line, c + 1);
  vacate(f, line, column);
  // A paragraph mark pushed out of the first column would no longer mark a separator, so it is
  // blanked.
  if (b.first_column + 1 <= b.last_column && f.cell(line, b.first_column + 1).ch == PARAGRAPH_MARK)
    f.cell(line, b.first_column + 1).ch = CHAR_BLANK;
  s.changed(line);
  return true;
}

void delete_cell(Form& f, WordWrapSession& s, int line, int column) {
  const BlockRect& b = s.block;
  for (int c = column; c < b.last_column; ++c) copy_cell(f, line, c + 1, line, c);
  vacate(f, line, b.last_column);
  s.changed(line);
}

void insert_blank_line(Form& f, WordWrapSession& s, int line) {
  const BlockRect& b = s.block;
  // Works from the bottom up, so each line is copied before it is overwritten.
  for (int l = b.last_line; l > line; --l) copy_line(f, b, l - 1, l);
  vacate_line(f, b, line);
  s.changed(line, b.last_line);
}

void delete_line(Form& f, WordWrapSession& s, int line) {
  const BlockRect& b = s.block;
  // Works from the top down for the same reason. On the last line the loop does nothing and the
  // line is just vacated.
  for (int l = line; l < b.last_line; ++l) copy_line(f, b, l + 1, l);
  vacate_line(f, b, b.last_line);
  s.changed(line, b.last_line);
}

}  // namespace qlwn
