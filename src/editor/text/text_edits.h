// The cell logic of the editor's text utilities: find and overwrite, text
// written downwards, large 8 x 8 characters, justification of a line range
// or a field, and the notepad. Every function works on the form's planes
// only; the caller recolours and redraws. A written cell gets flag byte 0;
// a protected cell is never written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/cell_pos.h"
#include "forms/form_model.h"

namespace qlwn {

// The first occurrence of `pattern` (exact case) from (line, column) on,
// then from column 0 of each following line to the last form line. An
// occurrence never runs past a line's last form column.
std::optional<CellPos> find_text_from(const Form& form, const std::string& pattern, int line, int column);

// Writes `text` from (line, column) rightwards, to the last form column at
// most; a protected cell keeps its character but uses up one.
void overwrite_text(Form& form, int line, int column, const std::string& text);

// Writes `text` downwards from (line, column), one character a line while
// the line is inside the form; a protected cell uses up its character.
void write_vertical(Form& form, int line, int column, const std::string& text);

// Draws `text` as 8 x 8 characters from (line, column), character k at
// column + 8k: a set dot becomes `drawing`, a clear one a blank. Cells
// outside the form or protected are skipped.
void draw_large_text(Form& form, int line, int column, const std::string& text, uint8_t drawing);

// The first column of from..to holding neither a blank nor "~" (to + 1 when
// none), and the last (from - 1 when none).
int first_text_column(const Form& form, int line, int from, int to);
int last_text_column(const Form& form, int line, int from, int to);

// Move the text of from..to (both included) flush left, flush right or to
// the centre of the range, characters with their flag bytes.
void move_text_left(Form& form, int line, int from, int to);
void move_text_right(Form& form, int line, int from, int to);
void move_text_centre(Form& form, int line, int from, int to);

// The run of unprotected cells on `line` that holds `column`; a protected
// cell is a field of its own.
int field_start(const Form& form, int line, int column);
int field_end(const Form& form, int line, int column);

// A rectangle of cells carried from one form to another.
struct Notepad {
  bool has_text = false;
  int rows = 0;
  int columns = 0;
  int source_type = 0;  // 1 master, 2 completed, 0 never copied
  std::vector<uint8_t> chars;
  std::vector<uint8_t> flags;  // with Protected cleared
};

// Copies the rectangle of lines first..last and columns first..last.
void notepad_copy(Notepad& pad, const Form& form, int first_line, int first_column, int last_line, int last_column);
// Pastes the notepad with its top left corner at (line, column): cells
// outside the form or protected are skipped.
void notepad_paste(const Notepad& pad, Form& form, int line, int column);
void notepad_clear(Notepad& pad);

}  // namespace qlwn
