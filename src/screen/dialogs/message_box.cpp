/*
 * Shows a message box and returns the answer. The geometry is computed from the message table
 * before the window exists; the lines are then written into the closed window, and once it opens,
 * the branch for the mode prompts and waits at the end of the last line. The screen context is
 * saved first and put back on both returns.
 */
#include "screen/dialogs/message_box.h"

#include <algorithm>
#include <charconv>

#include "platform/key_codes.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/line_input.h"
#include "screen/ui.h"

namespace qlwn {

namespace {

// The number of message lines the table announces, never more than it holds.
int line_count(const MessageText& text) {
  int held = text.size() > 3 ? static_cast<int>(text.size()) - 3 : 0;
  int n = 0;
  if (text.size() > 2) {
    const std::string& s = text[2];
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // Text that is no number, or one too big for an int, falls back to all the lines present.
    if (ec != std::errc()) n = held;
  }
  // A count of 5 with three lines present gives 3 and a negative one gives 0, so text[3 + i] stays
  // in range.
  return std::clamp(n, 0, held);
}

const std::string& entry(const MessageText& text, size_t i) {
  // Static, because the caller keeps a reference to it after the return.
  static const std::string empty;
  return i < text.size() ? text[i] : empty;
}

bool is_choice_mode(char mode) {
  return mode != 'A' && mode != 'Y' && mode != 'S' && mode != 's' && mode != 'C' && mode != 'L';
}

}  // namespace

MessageBoxGeometry message_box_geometry(char mode, int row, int input_width, const MessageText& text) {
  int lines = line_count(text);
  // The any-key prompt begins with two line ends and so needs two more rows.
  int n = mode == 'A' ? lines + 2 : lines;
  MessageBoxGeometry g;
  // Three lines outside mode 'A' centre at (25 - 3) / 2 - 1 = 10, which puts the frame on rows 10
  // and 14.
  g.top = row >= 0 && row < 23 ? row : std::max(0, (25 - n) / 2 - 1);
  g.bottom = std::min(g.top + n + 1, 24);

  int w = static_cast<int>(framed_title(entry(text, 0)).size());
  int last_len = 0;
  for (int i = 0; i < lines; ++i) {
    int len = static_cast<int>(text[3 + i].size());
    // The prompt or input field follows the last line on the same row, so its width counts there.
    if (i == lines - 1) {
      if (mode == 'Y')
        len += 9;
      else if (mode == 'C')
        len += 3;
      else if (mode == 'S' || mode == 's')
        len += std::max(0, input_width);
      last_len = len;
    }
    w = std::max(w, len);
  }
  if (mode == 'A')
    w = std::max(w, 32);
  else if ((is_choice_mode(mode) || mode == 'L') && lines > 0 && last_len == w)
    ++w;
  // A widest text of 32 gives w = 35, left 21 and right 56: 34 columns inside the frame, for the
  // leading blank, the text and one spare cell.
  w = std::min(w + 3, 80);

  int c = (80 - w) / 2;
  g.left = c < 1 ? 0 : c - 1;
  g.right = std::min(g.left + w, 79);
  return g;
}

int message_box(Ui& ui, char mode, int row, int scheme, int input_width, std::string& buffer, const HelpList& help,
                const MessageText& text) {
  Screen& s = ui.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, help);
  cursor_hide(s);

  MessageBoxGeometry g = message_box_geometry(mode, row, input_width, text);
  ColourRole bg = scheme == 1 ? COLOR_SECOND_BG : COLOR_ALT_BG;
  WindowRecord win;
  // A box that cannot be created answers like Esc.
  if (win_create(s, win, g.top, g.left, g.bottom, g.right, FRAME_DOUBLE, colour_attr(ui, bg, COLOR_BORDER_TEXT),
                 colour_attr(ui, bg, COLOR_MAIN_TEXT), OPEN_PLAIN) != WIN_OK) {
    restore_screen_context(s, saved);
    return 27;
  }
  win_set_title(s, win, framed_title(entry(text, 0)), 2);
  int lines = line_count(text);
  for (int i = 0; i < lines; ++i) {
    // The line end goes before a line, not after it, so the cursor stays behind the last one,
    // where the prompt belongs.
    if (i > 0) win_buf_putc(win, win.text_attr, '\n');
    win_buf_puts(win, " " + text[3 + i]);
  }

  cursor_underline(s);
  cursor_show(s);
  win_open(s, win);
  const std::string& accepted = entry(text, 1);
  int result = 0;
  switch (mode) {
    case 'A':
      win_puts(s, "\n\n Press any key to continue ... ");
      result = ui.keys.next_key();
      break;
    case 'Y':
      win_puts(s, " (Y/N)? ");
      for (;;) {
        result = next_key_upper(ui);
        if (result == 'Y' || result == 'N' || result == keys::ESC) break;
        error_beep(ui);
      }
      break;
    case 'S':
    case 's': {
      std::string work = buffer;
      int key = line_input(ui, input_width, mode == 'S' ? 1 : 0, accepted, work);
      if (key == keys::ESC) {
        result = keys::ESC;
      } else {
        buffer = work;
        result = 0;
      }
      break;
    }
    case 'C': {
      std::string work = buffer.substr(0, 1);
      int key = line_input(ui, 1, 1, accepted, work);
      if (key == keys::ESC) {
        result = keys::ESC;
      } else {
        buffer = work;
        // The cast keeps a code above 127 positive where plain char is signed; 0 means the field
        // was left empty.
        result = work.empty() ? 0 : static_cast<uint8_t>(work[0]);
      }
      break;
    }
    case 'L': {
      cursor_hide(s);
      Ticks start = clock_ticks(s);
      // Waits on the keyboard with a deadline rather than polling, so a key
      // typed meanwhile ends the wait at once; the key input also sees keys
      // that are queued or played.
      while (!ui.keys.key_waiting()) {
        Ticks elapsed = clock_ticks(s) - start;
        if (elapsed >= 50) break;
        kbd_wait(s, 50 - elapsed);
      }
      result = 0;
      break;
    }
    default:
      for (;;) {
        result = next_key_upper(ui);
        if (result == keys::ESC || accepted.empty()) break;
        // The range test comes before the cast: a key code of 321 would otherwise shrink to 65 and
        // pass for 'A'.
        if (result > 0 && result < 256 && find_char(static_cast<char>(result), accepted) > 0) break;
        error_beep(ui);
      }
      break;
  }

  dialog_window_close(ui, win);
  restore_screen_context(s, saved);
  return result;
}

int message_box(Ui& ui, char mode, int row, int scheme, const HelpList& help, const MessageText& text) {
  std::string unused;
  return message_box(ui, mode, row, scheme, 0, unused, help, text);
}

}  // namespace qlwn
