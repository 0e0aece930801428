#include "screen/dialogs/line_input.h"

#include <algorithm>

#include "macros/key_reader.h"
#include "shell/program.h"

namespace qlwn {

bool input_char_allowed(int key, const std::string& accepted) {
  bool printable = (key >= 32 && key <= 126) || (key >= 176 && key <= 238);
  if (!printable) return false;
  return accepted.empty() || accepted.find(static_cast<char>(key)) != std::string::npos;
}

namespace {

// Writes text at the field start followed by `pad` up to width.
void write_field(Screen& s, WindowRecord* w, int row, int col, const std::string& text, int width, uint8_t pad) {
  if (!w) return;
  win_goto(s, row, col, w);
  std::string shown = text;
  if (static_cast<int>(shown.size()) < width) shown.append(width - shown.size(), static_cast<char>(pad));
  win_puts(s, shown);
}

}  // namespace

int line_input(Program& p, int width, int start_mode, int t1, int t2, int t3, int t4,
               const std::string& accepted, std::string& buffer) {
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  cursor_underline(s);
  WindowRecord* w = s.current;
  int start_row = w ? w->cur_row : 0;
  int start_col = w ? w->cur_col : 0;

  std::string text = buffer;
  width = std::max(width, static_cast<int>(text.size()));
  int pos = start_mode == 1 ? 0 : static_cast<int>(text.size());
  bool insert = false;
  int key = 0;

  for (;;) {
    cursor_hide(s);
    write_field(s, w, start_row, start_col, text, width, INPUT_FILLER);
    if (w) win_goto(s, start_row, start_col + pos, w);
    cursor_show(s);
    delay_ticks(s, 1);
    key = key_get(p);

    if (key == keys::ENTER || key == keys::ESC || key == t1 || key == t2 || key == t3 || key == t4) {
      if (key == keys::ESC) text.clear();
      break;
    }
    int len = static_cast<int>(text.size());
    switch (key) {
      case keys::LEFT:
        if (pos > 0) --pos;
        break;
      case keys::RIGHT:
        if (pos < len) ++pos;
        break;
      case keys::HOME: pos = 0; break;
      case keys::END: pos = len; break;
      case keys::BACKSPACE:
        if (pos > 0) text.erase(--pos, 1);
        break;
      case keys::DEL:
        if (pos < len) text.erase(pos, 1);
        break;
      case keys::CTRL_END: text.erase(pos); break;
      case keys::CTRL_HOME:
        text.clear();
        pos = 0;
        break;
      case keys::INS:
        insert = !insert;
        if (insert)
          cursor_block(s);
        else
          cursor_underline(s);
        break;
      default:
        if (!input_char_allowed(key, accepted)) {
          error_beep(p);
          break;
        }
        if (insert) {
          if (len < width) text.insert(text.begin() + pos++, static_cast<char>(key));
        } else if (pos < len) {
          text[pos++] = static_cast<char>(key);
        } else if (len < width) {
          text.push_back(static_cast<char>(key));
          ++pos;
        }
        break;
    }
  }

  cursor_hide(s);
  if (key == keys::ESC)
    p.abandon = true;
  else
    buffer = text;
  write_field(s, w, start_row, start_col, buffer, width, ' ');
  restore_screen_context(s, saved);
  return key;
}

}  // namespace qlwn
