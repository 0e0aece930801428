#include "editor/word_wrap/word_wrap_reflow.h"

#include "editor/word_wrap/word_wrap_lines.h"

namespace qlwn {

void reflow_after_delete(Form& f, WordWrapSession& s, const KeyWaiting& key_waiting) {
  const BlockRect& b = s.block;
  delete_cell(f, s, s.line, s.column);
  int target = s.line;
  for (;;) {
    if (is_separator_line(f, b, target + 1)) return;
    int room = free_cells(f, s, target);
    WordMove m = find_next_word(f, b, target + 1);
    int column = b.last_column - room + 1;
    if (column == b.first_column + 1 && f.cell(target, b.first_column).ch == CHAR_BLANK) column = b.first_column;
    // One space before the word, unless it starts the line or the cursor's
    // empty cell right before it already separates it.
    const bool cursor_separates =
        target == s.line && column == s.column + 1 && f.cell(s.line, s.column).ch == CHAR_BLANK;
    if (column != b.first_column && !cursor_separates) {
      ++column;
      --room;
    }
    if (target >= b.last_line) return;
    if (m.found && m.length() <= room) {
      m.target_line = target;
      m.target_column = column;
      move_word(f, s, m);
    } else {
      ++target;
      left_justify(f, s, target);
    }
    if (target >= b.last_line || (key_waiting && key_waiting())) return;
  }
}

}  // namespace qlwn
