// A rectangle of form cells, both corners inclusive and counted from 0: the
// marked block and the targets of block commands.
#pragma once

#include <algorithm>

#include "forms/form_model.h"

namespace qlwn {

struct BlockRect {
  int first_line = 0;
  int first_column = 0;
  int last_line = -1;
  int last_column = -1;

  bool valid() const { return first_line <= last_line && first_column <= last_column; }
  int lines() const { return last_line - first_line + 1; }
  int columns() const { return last_column - first_column + 1; }
  bool contains(int line, int column) const {
    return line >= first_line && line <= last_line && column >= first_column && column <= last_column;
  }
  bool operator==(const BlockRect&) const = default;
};

// The rectangle of the block marks, whether the block is marked or hidden.
inline BlockRect block_marks(const EditorView& v) {
  return {v.block_first_line, v.block_first_column, v.block_last_line, v.block_last_column};
}

inline void set_block_marks(EditorView& v, const BlockRect& r) {
  v.block_first_line = r.first_line;
  v.block_first_column = r.first_column;
  v.block_last_line = r.last_line;
  v.block_last_column = r.last_column;
}

// The part of a rectangle that lies inside the first `lines` x `columns`
// cells (may be invalid when nothing does).
inline BlockRect clip_rect(const BlockRect& r, int lines, int columns) {
  return {std::max(r.first_line, 0), std::max(r.first_column, 0), std::min(r.last_line, lines - 1),
          std::min(r.last_column, columns - 1)};
}

// The part inside the form's size.
inline BlockRect clip_to_form(const BlockRect& r, const FormSettings& s) { return clip_rect(r, s.lines, s.columns); }

}  // namespace qlwn
