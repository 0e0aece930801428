/*
 * Shows and edits the table of command sequences in p.install_config, and asks for the printer
 * port and names. choose_sequence_to_modify turns a typed number into an index for edit_sequence,
 * which in turn gets each new byte from ask_hex_byte. Sequence and port numbers on the screen
 * start at 1 while the stored ones start at 0, so each crossing adds or subtracts one. Editing
 * works on references, so an accepted value is in the configuration at once, and Escape does not
 * take back earlier ones.
 */
#include "install/sequence_screens.h"

#include <cstdio>
#include <cstdlib>

#include "macros/key_reader.h"
#include "platform/key_codes.h"
#include "print/printer_types.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/message_box.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// The small triangles above (pointing down) and below (pointing up) the
// byte being edited.
constexpr char MARK_UP = 30;
constexpr char MARK_DOWN = 31;

// The constructor saves the context and opens the window, but there is no destructor, so the user
// of this type must call close() on each way out.
struct FullWindow {
  FullWindow(Program& p, const std::string& title, const HelpList& help) : p(p) {
    save_screen_context(p.screen, saved);
    set_help_context(p.screen, help);
    win_create(p.screen, w, 0, 0, 24, 79, FRAME_DOUBLE, colour_attr(p, COLOR_MAIN_BG, COLOR_BORDER_TEXT),
               colour_attr(p, COLOR_MAIN_BG, COLOR_MAIN_TEXT), OPEN_PLAIN);
    win_set_title(p.screen, w, framed_title(title), 2);
    win_open(p.screen, w);
    cursor_hide(p.screen);
  }
  void close() {
    dialog_window_close(p, w);
    restore_screen_context(p.screen, saved);
  }
  Program& p;
  ScreenContext saved;
  WindowRecord w;
};

std::string pad(const std::string& s, size_t width) {
  return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

}  // namespace

// Five columns stand 20 apart, so n = 3 lists 3, 23, 43, 63 and 83. The last number is three wide
// because n = 20 reaches 100.
std::string sequence_overview_line(int n) {
  char num[16];
  std::string line;
  std::snprintf(num, sizeof num, "%2d ", n);
  line += num + pad(sequence_name(n), 20);
  std::snprintf(num, sizeof num, "%2d ", n + 20);
  line += num + pad(sequence_name(n + 20), 7);
  std::snprintf(num, sizeof num, "%2d ", n + 40);
  line += num + pad(sequence_name(n + 40), 7);
  std::snprintf(num, sizeof num, "%2d ", n + 60);
  line += num + pad(sequence_name(n + 60), 8);
  std::snprintf(num, sizeof num, "%3d ", n + 80);
  line += num + sequence_name(n + 80);
  return line;
}

void show_sequences(Program& p) {
  FullWindow fw(p, "Show Printer Command Sequences (First byte is length)", HelpList{375});
  Screen& s = p.screen;
  for (int n = 1; n <= SEQUENCE_COUNT; ++n) {
    const Sequence& seq = p.install_config.sequences[n - 1];
    // A line fills the window's width exactly, so each starts at its row.
    win_goto(s, (n - 1) % 20, 0, &fw.w);
    win_printf(s, "%3d", n);
    win_printf(s, " %02X", seq.count);
    // With 24 code bytes the line takes 3 + 3 + 24 * 3 = 78 columns, the inside of an 80-column
    // window with its frame.
    for (uint8_t b : seq.bytes) win_printf(s, " %02X", b);
    // The pause comes after each twentieth line, so the last page waits too as long as
    // SEQUENCE_COUNT is a multiple of 20.
    if (n % 20 == 0) {
      win_goto(s, 20, 0, &fw.w);
      win_puts(s, "\n  Press any key to continue.  Press Esc to exit... ");
      int key = key_get(p);
      win_clear(s);
      if (key == keys::ESC) break;
    }
  }
  fw.close();
}

void choose_sequence_to_modify(Program& p) {
  for (;;) {
    MessageText text = {"Modify Printer Command Sequence Defaults", "0123456789", "22"};
    for (int n = 1; n <= 20; ++n) text.push_back(sequence_overview_line(n));
    text.push_back("");
    text.push_back("Modify which command sequence (1-100)? ");
    std::string answer;
    p.abandon = false;
    if (message_box(p, 'S', MSG_CENTRED, 1, 3, answer, HelpList{305, 306}, text) == keys::ESC) return;
    // atoi gives 0 for text without a leading number, which the range test turns into a beep.
    int n = std::atoi(answer.c_str());
    if (n >= 1 && n <= SEQUENCE_COUNT)
      edit_sequence(p, n - 1);
    else
      error_beep(p);
  }
}

void edit_sequence(Program& p, int index) {
  // Checked before the context is saved or the window opened, so this early return has nothing to
  // undo.
  if (index < 0 || index >= SEQUENCE_COUNT) return;
  Screen& s = p.screen;
  Sequence& seq = p.install_config.sequences[index];
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, HelpList{307});
  WindowRecord w;
  win_create(s, w, 5, 0, 17, 79, FRAME_DOUBLE, colour_attr(p, COLOR_MAIN_BG, COLOR_BORDER_TEXT),
             colour_attr(p, COLOR_MAIN_BG, COLOR_MAIN_TEXT), OPEN_PLAIN);
  win_set_title(s, w, framed_title("Modify Printer Command Sequence Defaults"), 2);
  win_open(s, w);
  cursor_hide(s);
  // Interior rows: 0 markers above the codes, 1 the codes, 2 markers below,
  // 3 markers above the count, 4 the count, 5 markers below it, then help.
  const int CODE_ROW = 1, COUNT_ROW = 4;
  auto draw = [&](bool on_count, int pos) {
    win_clear(s);
    win_goto(s, CODE_ROW, 0, &w);
    for (uint8_t b : seq.bytes) win_printf(s, " %02X", b);
    win_goto(s, COUNT_ROW, 0, &w);
    win_printf(s, "  Length:  ");
    win_printf(s, " %02X", seq.count);
    win_puts(s, "\n\n  Move arrows over character to be modified using cursor keys and press");
    win_puts(s, "\n  enter.  Use up and down arrows to move between codes and length byte.");
    win_puts(s, "\n  Press Escape when you are done modifying this command sequence.");
    int row = on_count ? COUNT_ROW : CODE_ROW;
    // Each byte is printed as a blank and two digits, so byte pos begins at column 3 * pos: pos 4
    // gives 12, with its digits at 13 and 14. The count begins at 11, the length of its label.
    int col = on_count ? 11 : 3 * pos;
    win_goto(s, row - 1, col, &w);
    win_puts(s, std::string(" ") + MARK_DOWN + MARK_DOWN);
    win_goto(s, row + 1, col, &w);
    win_puts(s, std::string(" ") + MARK_UP + MARK_UP);
  };
  bool on_count = false;
  int pos = 0;  // code byte 1 to 24 as 0 to 23
  for (;;) {
    draw(on_count, pos);
    int key = key_get(p);
    if (key == keys::ESC) break;
    if (key == keys::LEFT || key == keys::RIGHT) {
      int next = pos + (key == keys::RIGHT ? 1 : -1);
      if (on_count || next < 0 || next >= SEQUENCE_BYTES)
        error_beep(p);
      else
        pos = next;
    } else if (key == keys::UP || key == keys::DOWN) {
      // With two rows, Up and Down do the same thing. pos is kept, so coming back from the count
      // returns to the same byte.
      on_count = !on_count;
    } else if (key == keys::ENTER) {
      uint8_t& target = on_count ? seq.count : seq.bytes[pos];
      // A cancelled prompt returns the old value, so the assignment then changes nothing.
      target = ask_hex_byte(p, target);
    } else {
      error_beep(p);
    }
  }
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
}

uint8_t ask_hex_byte(Program& p, uint8_t current) {
  char buf[4];
  std::snprintf(buf, sizeof buf, "%02X", current);
  std::string answer = buf;
  p.abandon = false;
  int rc = message_box(p, 'S', MSG_CENTRED, 1, 2, answer, HelpList{330},
                       {"Modify Command Byte Sequence", "0123456789aAbBcCdDeEfF", "1", "New value in hex (00-FF)? "});
  if (rc == keys::ESC || answer.empty()) return current;
  // One digit is enough: 7 gives 7, and 1b gives 27.
  return static_cast<uint8_t>(std::strtoul(answer.c_str(), nullptr, 16) & 0xFF);
}

void select_printer_port(Program& p) {
  uint16_t& port = p.install_config.printer_port;
  // port is a reference, so a value out of range becomes 0 in the configuration even if the prompt
  // is then cancelled. This keeps the digit below between 1 and 4.
  if (port > 3) port = 0;
  std::string answer(1, static_cast<char>('1' + port));
  p.abandon = false;
  // clang-format off
  int rc = message_box(p, 'C', MSG_CENTRED, 1, 1, answer, HelpList{300},
                       {"Select Parallel Printer Port", "1234", "6",
                        "Which parallel printer port is your printer attached to?",
                        "The most common port for printer use is LPT1.", "",
                        "Current selected port is LPT" + std::to_string(port + 1), "",
                        "Use which parallel port (1-4)? "});
  // clang-format on
  if (rc == keys::ESC) return;
  if (answer.size() == 1 && answer[0] >= '1' && answer[0] <= '4')
    port = static_cast<uint16_t>(answer[0] - '1');
  else
    error_beep(p);
}

void ask_name(Program& p, std::string& name) {
  std::string answer = name.substr(0, 30);
  p.abandon = false;
  if (message_box(p, 's', MSG_CENTRED, 1, 30, answer, HelpList{370}, {"Modify Name", "", "1", "New name? "}) ==
      keys::ESC)
    return;
  name = answer;
}

}  // namespace qlwn
