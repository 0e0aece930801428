/*
 * Runs a menu as a loop that reads a key, changes the highlight and redraws. MenuScreen holds the
 * three windows and the highlight state; menu_run turns each key into a change of that state or
 * into a chosen code. The bar and help windows last for the whole run, while a single drop-down
 * record is created and destroyed as drop-downs open and close. The caller's screen context is
 * saved first and restored last.
 */
#include "screen/menus/menu_run.h"

#include <algorithm>

#include "platform/key_codes.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/menus/menu_table.h"
#include "screen/ui.h"

namespace qlwn {

namespace {

// The help window's interior is one row of 78 columns; a longer line would
// wrap and scroll itself away, so the line is cut to fit after its blank.
constexpr size_t HELP_LINE_MAX = 77;

// item stays within 0 to top_count - 1. While open is true the drop-down has at least one item and
// sub is one of them, which keeps the remainders by sub_count in the key loop from dividing by
// zero. While open is false, sub has no meaning.
struct MenuScreen {
  Ui& ui;
  const MenuTable& t;
  int top_count;
  int bar_left;
  int frame_attr;
  int text_attr;
  int high_attr;
  WindowRecord bar;
  WindowRecord drop;
  WindowRecord help;
  int item = 0;       // highlighted bar item, from 0
  bool open = false;  // a drop-down is open
  int sub = 0;        // highlighted drop-down item, from 0

  MenuScreen(Ui& ui, const MenuTable& t)
      : ui(ui),
        t(t),
        top_count(std::clamp(t.top_count, 1, MENU_MAX_BAR)),
        frame_attr(colour_attr(ui, COLOR_ALT_BG, COLOR_BORDER_TEXT)),
        text_attr(colour_attr(ui, COLOR_ALT_BG, COLOR_MAIN_TEXT)),
        high_attr(colour_attr(ui, COLOR_SECOND_BG, COLOR_MAIN_TEXT)) {
    // Five items give a bar 52 columns wide from column 14; eight would need 82, are held to 80
    // and start at column 0.
    int w = std::min(top_count * 10 + 2, 80);
    bar_left = (80 - w) / 2;
  }

  // Limited so that a count in the table cannot lead past the label arrays.
  int sub_count(int bar_item) const { return std::clamp(t.sub_counts[bar_item], 0, MENU_MAX_SUB); }
  int slot() const { return std::max(t.slot_width, 1) + 1; }

  void draw_bar() {
    Screen& s = ui.screen;
    win_select(s, &bar);
    win_goto(s, 0, 4, &bar);
    for (int i = 0; i < top_count; ++i) {
      std::string label = t.bar_labels[i];
      label.resize(std::max(t.slot_width, 1), ' ');
      win_puts_attr(s, i == item ? high_attr : text_attr, label);
      win_puts_attr(s, text_attr, " ");
    }
  }

  void draw_drop() {
    if (!open) return;
    Screen& s = ui.screen;
    win_select(s, &drop);
    int width = std::max(t.drop_widths[item], 1);
    for (int r = 0; r < sub_count(item); ++r) {
      std::string label = t.sub_labels[item][r];
      label.resize(width, ' ');
      win_goto(s, r, 0, &drop);
      win_puts_attr(s, text_attr, " ");
      win_puts_attr(s, r == sub ? high_attr : text_attr, label);
    }
  }

  void draw_help() {
    Screen& s = ui.screen;
    win_select(s, &help);
    std::string line = open ? t.sub_help[item][sub] : t.bar_help[item];
    if (line.size() > HELP_LINE_MAX) line.resize(HELP_LINE_MAX);
    // The line end comes first: it scrolls the previous text out of the one-row window.
    win_puts(s, "\n " + line);
  }

  void open_drop(int first) {
    // The drop record is reused, so its old window has to go first; an item without entries then
    // leaves just the bar.
    close_drop();
    if (sub_count(item) == 0) return;
    int width = std::max(t.drop_widths[item], 1);
    // Lines the drop-down up with its bar label. For item 2 with slot 9, bar_left 0 and width 10,
    // left is 21 and right 34; after the frame and one blank the text starts at column 23, as the
    // bar label does.
    int left = bar_left + 3 + slot() * item;
    int right = bar_left + 6 + slot() * item + width;
    if (win_create(ui.screen, drop, 2, left, sub_count(item) + 3, right, FRAME_MENU, frame_attr, text_attr,
                   OPEN_PLAIN) != WIN_OK)
      return;
    win_open(ui.screen, drop);
    open = true;
    sub = std::clamp(first, 0, sub_count(item) - 1);
  }

  void close_drop() {
    if (!open) return;
    dialog_window_close(ui, drop);
    open = false;
  }

  void redraw() {
    draw_bar();
    draw_drop();
    draw_help();
  }

  // The bar item or drop-down item whose label starts with the key, or -1.
  int find_label(int key, bool in_drop) const {
    // Codes outside 1 to 255 are not characters and cannot match a label.
    if (key <= 0 || key > 255) return -1;
    int n = in_drop ? sub_count(item) : top_count;
    for (int i = 0; i < n; ++i) {
      const std::string& label = in_drop ? t.sub_labels[item][i] : t.bar_labels[i];
      if (label.empty()) continue;
      int first = static_cast<unsigned char>(label[0]);
      // Keys arrive in upper case, so the label's letter is raised before comparing.
      if (first >= 'a' && first <= 'z') first -= 32;
      if (first == key) return i;
    }
    return -1;
  }

  void move_bar(int step) {
    // Remembered here because close_drop clears the flag.
    bool was_open = open;
    close_drop();
    // Adding top_count keeps a step left from item 0 positive: (0 - 1 + 8) % 8 = 7.
    item = (item + step + top_count) % top_count;
    if (was_open) open_drop(0);
  }
};

// These four digits act as arrows, so they cannot serve as the first character that picks a label.
int numeric_pad(int key) {
  switch (key) {
    case '2': return keys::DOWN;
    case '4': return keys::LEFT;
    case '6': return keys::RIGHT;
    case '8': return keys::UP;
    default: return key;
  }
}

}  // namespace

int menu_run(Ui& ui, int start_code, const MenuTable& t) {
  Screen& s = ui.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  if (t.id == MENU_ID_EDITOR)
    set_help_context(s, HelpList{20, 22});
  else
    set_help_context(s, HelpList{20, 21});
  cursor_hide(s);

  MenuScreen m(ui, t);
  int w = std::min(m.top_count * 10 + 2, 80);
  win_create(s, m.bar, 0, m.bar_left, 2, m.bar_left + w - 1, FRAME_DOUBLE, m.frame_attr, m.text_attr, OPEN_PLAIN);
  win_set_title(s, m.bar, t.title, 2);
  win_open(s, m.bar);
  // Code 302 starts on item 2 with the second drop-down entry; a code outside the bar lands on its
  // nearest end.
  m.item = std::clamp(start_code / 100 - 1, 0, m.top_count - 1);
  m.draw_bar();
  if (start_code % 100 != 0) m.open_drop(start_code % 100 - 1);
  win_create(s, m.help, 22, 0, 24, 79, FRAME_DOUBLE, m.frame_attr, m.text_attr, OPEN_PLAIN);
  win_set_title(s, m.help, framed_title("Help for highlighted menu item"), 2);
  win_open(s, m.help);
  m.redraw();

  // -1 means undecided, since 0 is a result of its own.
  int chosen = -1;
  while (chosen < 0) {
    int key = numeric_pad(next_key_upper(ui));
    if (!m.open && key == keys::ESC) {
      if (t.escape_letter == keys::ESC) {
        chosen = 0;
        break;
      }
      // The letter goes through the switch like a typed key, so Esc opens the bar item it names.
      key = t.escape_letter;
    }
    switch (key) {
      case keys::ESC: m.close_drop(); break;
      case keys::SPACE:
        if (m.open)
          m.sub = (m.sub + 1) % m.sub_count(m.item);
        else
          m.move_bar(1);
        break;
      case keys::ENTER:
        if (m.open)
          chosen = (m.item + 1) * 100 + m.sub + 1;
        else
          m.open_drop(0);
        break;
      case keys::HOME:
        m.close_drop();
        m.item = 0;
        break;
      case keys::UP:
        if (m.open)
          m.sub = (m.sub + m.sub_count(m.item) - 1) % m.sub_count(m.item);
        else
          error_beep(ui);
        break;
      case keys::DOWN:
        if (m.open)
          m.sub = (m.sub + 1) % m.sub_count(m.item);
        else
          m.open_drop(0);
        break;
      case keys::LEFT: m.move_bar(-1); break;
      case keys::RIGHT: m.move_bar(1); break;
      default: {
        int found = m.find_label(key, m.open);
        if (found < 0) {
          error_beep(ui);
        } else if (m.open) {
          m.sub = found;
          // In a drop-down a letter chooses at once, while on the bar it just opens the item.
          chosen = (m.item + 1) * 100 + found + 1;
        } else {
          m.item = found;
          m.open_drop(0);
        }
        break;
      }
    }
    if (chosen < 0) m.redraw();
  }

  // Enter leaves the drop-down open, so it is closed here; without one the call does nothing.
  m.close_drop();
  win_hide(s, m.help);
  win_destroy(s, m.help);
  win_hide(s, m.bar);
  win_destroy(s, m.bar);
  restore_screen_context(s, saved);
  return chosen;
}

}  // namespace qlwn
