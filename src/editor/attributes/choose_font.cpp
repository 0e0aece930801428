/*
 * Turns the font remembered in the editor's state into a default answer, shows a message box and
 * converts the key that comes back into a font number. Only a key from 1 to 9 updates the
 * remembered font.
 */
#include "editor/attributes/choose_font.h"

#include <string>

#include "platform/key_codes.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

int choose_font(Program& p) {
  // A reference, so the assignment at the end changes the editor's state directly.
  int& last = p.editor.attributes.last_font;
  // A last font of 3 offers "3"; a value outside 1 to 9 has no key in this box, so nothing is
  // offered.
  std::string answer = last >= 1 && last <= 9 ? std::string(1, static_cast<char>('0' + last)) : "";
  // clang-format off
  int key = message_box(
      p, 'C', MSG_CENTRED, 1, 1, answer, HelpList{194, 195},
      {"Select HP Font for Text", "123456789", "17",
       "This command allows you to add a font to the text in the marked block.  The",
       "default font sizes are listed below.  Font sizes can easily be overriden by",
       "the user (by renaming fonts) so the sizes listed below may not apply to your",
       "specific installation. Fonts are specified thru combinations of user defined",
       "functions (Alt1-4) attached to each character.  ****  Use F1 for help!  ****", "",
       "1  Font 1   Size is 6 point.    Selected with Alt1.", "2  Font 2   Size is 9 point.    Selected with Alt2.",
       "3  Font 3   Size is 12 point.   Selected with Alt3.", "4  Font 4   Size is 15 point.   Selected with Alt4.",
       "5  Font 5   Size is 18 point.   Selected with Alt1+4.", "6  Font 6   Size is 21 point.   Selected with Alt2+4.",
       "7  Font 7   Size is 24 point.   Selected with Alt3+4.",
       "8  Font 8   Size is 27 point.   Selected with Alt1+3+4.",
       "9  Font 9   Size is 30 point.   Selected with Alt2+3+4.", "", "Press your selection (1-9)? "});
  // clang-format on
  if (key == keys::ESC) return keys::ESC;
  // Kept apart from Escape so that the caller can tell an empty answer from a cancelled box.
  if (key < '1' || key > '9') return 0;
  last = key - '0';
  return last;
}

}  // namespace qlwn
