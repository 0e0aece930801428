#include "screen/dialogs/line_input.h"

#include <algorithm>

#include "screen/ui.h"
#include "screen/window.h"

namespace qlwn {

bool input_char_allowed(int key, const std::string& accepted) {
  bool printable = (key >= 32 && key <= 126) || (key >= 176 && key <= 238);
  if (!printable) return false;
  return accepted.empty() || accepted.find(static_cast<char>(key)) != std::string::npos;
}

namespace {

// Writes the part of the text from `offset` on at the field start, cut to
// the field's width and followed by `pad` up to it.
void write_field(Screen& s, WindowRecord* w, int row, int col, const std::string& text, int offset, int width,
                 uint8_t pad) {
  if (!w) return;
  win_goto(s, row, col, w);
  std::string shown = text.substr(std::min<size_t>(offset, text.size()), width);
  if (static_cast<int>(shown.size()) < width) shown.append(width - shown.size(), static_cast<char>(pad));
  win_puts(s, shown);
}

// The field's cells on the screen: its width, cut before the window's last
// column (a character there would move the cursor on, and on the last row
// scroll the window). Longer text scrolls within them.
int visible_width(const WindowRecord* w, int start_col, int width) {
  if (!w) return width;
  return std::max(1, std::min(width, w->cols() - 1 - start_col));
}

}  // namespace

int line_input(Ui& ui, int width, int start_mode, int t1, int t2, int t3, int t4, const std::string& accepted,
               std::string& buffer) {
  Screen& s = ui.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  cursor_underline(s);
  WindowRecord* w = s.current;
  int start_row = w ? w->cur_row : 0;
  int start_col = w ? w->cur_col : 0;

  std::string text = buffer;
  width = std::max(width, static_cast<int>(text.size()));
  const int view = visible_width(w, start_col, width);
  // The cursor may stand one cell past the field while the window has room.
  const int cursor_room = w ? std::max(0, std::min(view, w->cols() - 1 - start_col)) : view;
  int offset = 0;  // the first character shown
  int pos = start_mode == 1 ? 0 : static_cast<int>(text.size());
  bool insert = false;
  int key = 0;

  for (;;) {
    if (pos < offset) offset = pos;
    if (pos - offset > cursor_room) offset = pos - cursor_room;
    cursor_hide(s);
    write_field(s, w, start_row, start_col, text, offset, view, INPUT_FILLER);
    if (w) win_goto(s, start_row, start_col + pos - offset, w);
    cursor_show(s);
    // The pause lets a field show each key as typed; keys already waiting
    // (a fast typist, a paste) are taken at once.
    if (!ui.keys.key_waiting()) delay_ticks(s, 1);
    key = ui.keys.next_key();
    // A paste goes into this field only: its first line end ends it there.
    if (ui.keys.last_key_pasted() && key == keys::ENTER) {
      ui.keys.end_paste();
      continue;
    }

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
          error_beep(ui);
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
    ui.abandon = true;
  else
    buffer = text;
  write_field(s, w, start_row, start_col, buffer, 0, view, ' ');
  restore_screen_context(s, saved);
  return key;
}

}  // namespace qlwn
