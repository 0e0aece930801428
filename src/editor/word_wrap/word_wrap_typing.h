// Typing in a word-wrap block. In insert mode a character typed into a full
// line pushes the line's last word down to the front of the next line; in
// overwrite mode a character typed after the last column wraps the last
// word onto the next line. Each returns false when it refused the character
// (the caller beeps).
#pragma once

#include "editor/word_wrap/word_wrap_session.h"
#include "forms/form_model.h"

namespace qlwn {

// One cell right; from the last column to the first column of the next
// line. False on the block's last cell.
bool wrap_cursor_right(WordWrapSession& s);
// One cell left; from the first column to the last column of the line
// above. False on the block's first cell.
bool wrap_cursor_left(WordWrapSession& s);

// Moves the line's last word to the front of the next line's text, with one
// space between, opening an empty line below when the next line is too full
// and the block's last line is empty. The cursor follows a word it is in.
// False when the word cannot go down.
bool push_last_word_down(Form& f, WordWrapSession& s, int line);
// Moves the line's last word to the start of the next line over what is
// there; returns its length (0: nothing moved).
int wrap_last_word(Form& f, WordWrapSession& s, int line);

bool type_insert(Form& f, WordWrapSession& s, uint8_t c);
bool type_overwrite(Form& f, WordWrapSession& s, uint8_t c);

}  // namespace qlwn
