/*
 * Puts typed characters into the cells of a word-wrap block and moves the session's cursor along
 * with them. Insert typing first makes room in a full line by pushing its last word down, then
 * opens a cell and stores the character. Overwrite typing stores at once and moves a word only
 * when another character follows the one in the last column. Both set wrap_pending when a nonblank
 * character lands in the last column, and the next call reads it to decide whether to wrap.
 */
#include "editor/word_wrap/word_wrap_typing.h"

#include "editor/word_wrap/word_wrap_lines.h"

namespace qlwn {

namespace {

void store(Form& f, WordWrapSession& s, uint8_t c) {
  f.cell(s.line, s.column).ch = c;
  s.changed(s.line);
}

// To the first column of the next line; false on the last line.
bool next_line_start(WordWrapSession& s) {
  if (s.line >= s.block.last_line) return false;
  ++s.line;
  s.column = s.block.first_column;
  return true;
}

// One try at pushing the word down: 1 moved, 0 refused, -1 an empty line
// was opened below and the push must be tried again.
int try_push(Form& f, WordWrapSession& s, int line) {
  const BlockRect& b = s.block;
  const int next = line + 1;
  left_justify(f, s, next);
  int room = free_cells(f, s, next);
  const int length = last_word_length(f, b, line);
  // Right-aligning gathers the free cells at the front of the line, where the word has to go. Each
  // way out below justifies the line left again.
  right_align(f, s, next);

  WordMove m;
  m.source_line = line;
  m.first_column = b.last_column - length + 1;
  m.last_column = b.last_column;
  const bool cursor_in_word = s.line == line && s.column >= m.first_column;
  const int offset = s.column - m.first_column;
  if (cursor_in_word) --room;  // the cell of the character about to be typed
  m.target_line = next;
  // With first_column 0, 10 free cells and a word of 4, the word goes to columns 5 to 8 and column
  // 9 stays as the space. With the cursor in the word, room is 9, so the word takes columns 4 to 7
  // and column 8 waits for the typed character.
  m.target_column = std::max(b.first_column, b.first_column + room - length - 1);

  int result = 0;
  if (length < room) {
    move_word(f, s, m);
    result = 1;
  } else if (!is_blank_line(f, b, next) && is_empty_line(f, b, b.last_line)) {
    left_justify(f, s, next);
    insert_blank_line(f, s, next);
    return -1;
  }
  left_justify(f, s, next);
  if (cursor_in_word && result == 1) {
    // The word now starts in the first column, so the cursor's offset within the word gives its
    // new column.
    s.line = next;
    s.column = b.first_column + offset;
  }
  return result;
}

}  // namespace

bool wrap_cursor_right(WordWrapSession& s) {
  if (s.column < s.block.last_column) {
    ++s.column;
    return true;
  }
  return next_line_start(s);
}

bool wrap_cursor_left(WordWrapSession& s) {
  if (s.column > s.block.first_column) {
    --s.column;
    return true;
  }
  if (s.line <= s.block.first_line) return false;
  --s.line;
  s.column = s.block.last_column;
  return true;
}

bool push_last_word_down(Form& f, WordWrapSession& s, int line) {
  // The second try finds the line just opened blank, so it cannot ask for a third.
  for (;;) {
    if (line >= s.block.last_line) return false;
    int result = try_push(f, s, line);
    if (result >= 0) return result == 1;
  }
}

int wrap_last_word(Form& f, WordWrapSession& s, int line) {
  const BlockRect& b = s.block;
  // A blank in the last column means that no word touches the edge, so there is nothing to carry
  // over.
  if (line >= b.last_line || f.cell(line, b.last_column).ch == CHAR_BLANK || is_unbroken_line(f, b, line)) return 0;
  WordMove m;
  m.source_line = line;
  m.first_column = b.last_column - last_word_length(f, b, line) + 1;
  m.last_column = b.last_column;
  m.target_line = line + 1;
  m.target_column = b.first_column;
  move_word(f, s, m);
  return m.length();
}

bool type_insert(Form& f, WordWrapSession& s, uint8_t c) {
  const BlockRect& b = s.block;
  // There is no line below the last cell to wrap to, so the next character is handled there like
  // any other.
  if (s.at_last_cell()) s.wrap_pending = false;
  if (s.wrap_pending) {
    // The line break stands in for this space, so it is not stored.
    if (c == CHAR_BLANK) {
      s.wrap_pending = false;
      return next_line_start(s);
    }
    const int line = s.line;
    if (is_unbroken_line(f, b, line) || f.cell(line, b.last_column).ch == CHAR_BLANK ||
        !push_last_word_down(f, s, line))
      return false;
    // The cursor is on the moved word's last character, in front of the
    // space that push_last_word_down kept for this character.
    wrap_cursor_right(s);
    store(f, s, c);
    wrap_cursor_right(s);
    s.wrap_pending = false;
    return true;
  }
  const int line = s.line;
  // The push may take the cursor to the next line with the word, which is why the steps below use
  // s.line and not the saved line.
  if (!is_unbroken_line(f, b, line) && f.cell(line, b.last_column).ch != CHAR_BLANK && !push_last_word_down(f, s, line))
    return false;
  if (s.column < b.last_column && !open_cell(f, s, s.line, s.column)) return false;
  store(f, s, c);
  if (s.column < b.last_column || c == CHAR_BLANK) return wrap_cursor_right(s);
  s.wrap_pending = true;
  return true;
}

bool type_overwrite(Form& f, WordWrapSession& s, uint8_t c) {
  const BlockRect& b = s.block;
  if (s.at_last_cell()) s.wrap_pending = false;
  if (!s.wrap_pending) {
    store(f, s, c);
    if (s.column < b.last_column || c == CHAR_BLANK) return wrap_cursor_right(s);
    s.wrap_pending = true;
    return true;
  }
  s.wrap_pending = false;
  if (c == CHAR_BLANK) return next_line_start(s);
  if (s.line >= b.last_line) return false;
  const int length = wrap_last_word(f, s, s.line);
  ++s.line;
  // A moved word of 5 characters fills columns 0 to 4 of a block starting at 0, so this character
  // goes to column 5. When nothing was moved it goes to the first column.
  s.column = b.first_column + length;
  store(f, s, c);
  return wrap_cursor_right(s);
}

}  // namespace qlwn
