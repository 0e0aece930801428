/*
 * Gives dialogs an out-of-memory notice and small string helpers; the searches return positions
 * from 1, leaving 0 free to mean "not found".
 */
#include "screen/dialogs/dialog_helpers.h"

#include "screen/dialogs/message_box.h"
#include "screen/ui.h"

namespace qlwn {

void show_out_of_memory(Ui& ui) {
  error_beep(ui);
  message_box(ui, 'A', MSG_CENTRED, 1, HelpList{1000},
              {"Out of Memory", "", "2", "Could not allocate enough memory to", "perform the action you requested."});
}

int find_char(char c, const std::string& s) {
  size_t i = s.find(c);
  return i == std::string::npos ? 0 : static_cast<int>(i) + 1;
}

int find_last_char(char c, const std::string& s) {
  for (size_t i = s.size(); i > 1; --i)
    if (s[i - 1] == c) return static_cast<int>(i);
  return 0;
}

void trim_blanks(std::string& s) {
  size_t first = s.find_first_not_of(' ');
  // A string of blanks alone has no first character to cut from, so it becomes empty here.
  if (first == std::string::npos) {
    s.clear();
    return;
  }
  size_t last = s.find_last_not_of(' ');
  s = s.substr(first, last - first + 1);
}

std::string tail_fit(const std::string& text, size_t width) {
  constexpr char CUT[] = "...";
  constexpr size_t CUT_LEN = sizeof CUT - 1;
  if (text.size() <= width) return text;
  // There is no room for the mark plus text, so the bare tail is returned.
  if (width <= CUT_LEN) return text.substr(text.size() - width);
  // With width 8, "/home/forms" becomes "...forms": three cells for the mark, five for the tail.
  return CUT + text.substr(text.size() - (width - CUT_LEN));
}

}  // namespace qlwn
