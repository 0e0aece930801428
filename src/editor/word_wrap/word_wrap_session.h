// The state of one word-wrap session: the block the text is confined to, the
// cursor cell, the typing mode and the pending wrap, and the lines whose
// cells changed since the screen last showed them. The cell logic of the
// mode works on a Form and this session only.
#pragma once

#include <algorithm>
#include <climits>

#include "editor/blocks/block_rect.h"

namespace qlwn {

// Code page 437 "¶" in a line's first column: the line separates two
// paragraphs. It exists only while the mode runs.
constexpr uint8_t PARAGRAPH_MARK = 20;

struct WordWrapSession {
  BlockRect block;
  int line = 0;  // the cursor's cell
  int column = 0;
  bool insert_mode = false;
  // A character has just gone into the last column and the cursor stayed
  // there: the next character wraps the line's last word.
  bool wrap_pending = false;
  int page_lines = 23;          // lines that PgUp and PgDn move
  int changed_first = INT_MAX;  // lines changed since changes_taken()
  int changed_last = -1;

  void changed(int first, int last) {
    changed_first = std::min(changed_first, first);
    changed_last = std::max(changed_last, last);
  }
  void changed(int line_) { changed(line_, line_); }
  void changes_taken() {
    changed_first = INT_MAX;
    changed_last = -1;
  }
  bool at_last_cell() const { return line == block.last_line && column == block.last_column; }
};

}  // namespace qlwn
