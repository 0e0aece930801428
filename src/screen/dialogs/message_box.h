// The message box: a framed window built from a small text table that waits
// for any key, asks Y/N, offers a choice of letters, or edits a one-line
// string or a single character.
#pragma once

#include <string>
#include <vector>

#include "screen/screen.h"

namespace qlwn {
struct Ui;

// Text table: [0] title, [1] accepted characters (answer letters of the
// choice mode, characters the input modes accept; empty = any), [2] the
// number of message lines as decimal text, [3...] the message lines.
using MessageText = std::vector<std::string>;

// A row of 25 (or any value below 0 or from 23 up) centres the box.
constexpr int MSG_CENTRED = 25;

// The box's window, computed from the text table (screen rows and columns).
struct MessageBoxGeometry {
  int top = 0, left = 0, bottom = 0, right = 0;
};
MessageBoxGeometry message_box_geometry(char mode, int row, int input_width, const MessageText& text);

// Modes: 'A' any key (returns it), 'Y' yes/no ('Y', 'N' or 27), 'S' and 's'
// edit `buffer` in a field of `input_width` (0, or 27 with buffer unchanged;
// 'S' starts at the beginning of the text, 's' at its end), 'C' one
// character (the character, or 27), 'L' shows the box until a key waits or
// 50 ticks pass (0), any other letter a choice of the letters in text[1]
// (returns the key, 27 for Esc). Scheme 1 uses the secondary background,
// any other value the alternate one. The help list is the help context
// while the box is up.
int message_box(Ui& ui, char mode, int row, int scheme, int input_width, std::string& buffer, const HelpList& help,
                const MessageText& text);
// The same for the modes that edit nothing.
int message_box(Ui& ui, char mode, int row, int scheme, const HelpList& help, const MessageText& text);

}  // namespace qlwn
