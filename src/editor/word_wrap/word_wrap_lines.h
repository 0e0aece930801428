// The lines of a word-wrap block: measures (blank, unbroken, last used
// column, free cells, words) and the moves the mode is built from. A line
// here is one form line restricted to the block's columns; nothing outside
// the block is read or changed. Cells move with their flag byte; a vacated
// cell becomes a space with flag byte 0.
#pragma once

#include "editor/word_wrap/word_wrap_session.h"
#include "forms/form_model.h"

namespace qlwn {

// A word to move between lines.
struct WordMove {
  bool found = false;
  int source_line = 0;
  int first_column = 0;
  int last_column = 0;
  int target_line = 0;
  int target_column = 0;
  int length() const { return last_column - first_column + 1; }
};

// Every cell of the line is a space (a paragraph mark is not).
bool is_blank_line(const Form& f, const BlockRect& b, int line);
// Blank, or nothing but a paragraph mark in the first column.
bool is_empty_line(const Form& f, const BlockRect& b, int line);
// No cell holds a space or a paragraph mark.
bool is_unbroken_line(const Form& f, const BlockRect& b, int line);
// The line lies in the block and begins with a paragraph mark.
bool is_separator_line(const Form& f, const BlockRect& b, int line);

// The column of the last non-space cell, or first column - 1 when none.
int last_text_column(const Form& f, const BlockRect& b, int line);
// The same, but on the cursor's line at least the cursor's column.
int last_used_column(const Form& f, const WordWrapSession& s, int line);
// Last column - last used column; 0 for a separator line or a line outside
// the block.
int free_cells(const Form& f, const WordWrapSession& s, int line);
// The length of the run of non-space cells that ends in the last column.
int last_word_length(const Form& f, const BlockRect& b, int line);
// The first word of the first line from `line` down that is not blank,
// stopping (not found) at a separator line or the block's end.
WordMove find_next_word(const Form& f, const BlockRect& b, int line);

// Moves the text so that it starts in the first column.
void left_justify(Form& f, WordWrapSession& s, int line);
// Moves the text so that it ends in the last column (not on a separator
// line, whose mark stays in the first column).
void right_align(Form& f, WordWrapSession& s, int line);
// Copies the word's cells to the target, vacating the source cells.
void move_word(Form& f, WordWrapSession& s, const WordMove& m);
// Makes room at (line, column) by moving the cells from there through the
// last non-space cell one right; false (nothing changes) when the line's
// last cell is not a space. Typing at the start of a separator line turns
// it into a text line.
bool open_cell(Form& f, WordWrapSession& s, int line, int column);
// Removes the cell at (line, column): the cells after it move one left.
void delete_cell(Form& f, WordWrapSession& s, int line, int column);
// The lines from `line` down move one line down (the last line's cells are
// lost); `line` becomes empty.
void insert_blank_line(Form& f, WordWrapSession& s, int line);
// The lines below `line` move one line up; the last line becomes empty.
void delete_line(Form& f, WordWrapSession& s, int line);

}  // namespace qlwn
