// The one-line input editor used by the message box and by the free-form
// fields of the program's own dialogs.
#pragma once

#include <string>

#include "platform/key_codes.h"

namespace qlwn {
struct Ui;

// The filler shown in the empty part of a field (code 22, a short bar).
constexpr uint8_t INPUT_FILLER = 22;

// Edits `buffer` on the current window at its cursor, in a field of `width`
// (raised to the length of the text). start_mode 1 starts the cursor at the
// beginning of the text, any other value at its end. t1..t4 are extra keys
// that end the editing (pass Enter when not needed). `accepted`, when not
// empty, limits the characters that can be typed. Returns the key that
// ended the editing: Enter, Esc or one of t1..t4. Esc leaves buffer as it
// was and sets the abandon flag; every other end stores the edited text.
int line_input(Ui& ui, int width, int start_mode, int t1, int t2, int t3, int t4, const std::string& accepted,
               std::string& buffer);
inline int line_input(Ui& ui, int width, int start_mode, const std::string& accepted, std::string& buffer) {
  return line_input(ui, width, start_mode, keys::ENTER, keys::ENTER, keys::ENTER, keys::ENTER, accepted, buffer);
}

// Whether the input editor takes this key code as a typed character.
bool input_char_allowed(int key, const std::string& accepted);

}  // namespace qlwn
