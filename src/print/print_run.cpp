#include "print/print_run.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "forms/form_model.h"
#include "macros/key_reader.h"
#include "math/formula_management.h"
#include "platform/child_process.h"
#include "platform/key_codes.h"
#include "print/printer_types.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/message_box.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr uint8_t CR = 0x0D;
constexpr uint8_t LF = 0x0A;
constexpr uint8_t CANCEL_LINE = 0x18;

// The user attribute bits in the order of their sequences (User1 .. User4).
constexpr uint8_t USER_BITS[4] = {CellFlags::Attr1, CellFlags::Attr2, CellFlags::Attr3, CellFlags::Attr4};
constexpr uint8_t USER_MASK = CellFlags::Attr1 | CellFlags::Attr2 | CellFlags::Attr3 | CellFlags::Attr4;

int port_of(const Program& p) { return p.config.printer_port <= 3 ? p.config.printer_port : 0; }

inline void put(Program& p, uint8_t b) { prn_write_byte(p.printer, port_of(p), b); }

// How many of a sequence's bytes are sent: its count, at most the bytes it
// holds.
int sequence_length(const Sequence& s) { return s.count <= SEQUENCE_BYTES ? s.count : SEQUENCE_BYTES; }

// The sequence of a number from 1 to SEQUENCE_COUNT; none for other numbers.
const Sequence* numbered_sequence(const Program& p, int number) {
  if (number < 1 || number > SEQUENCE_COUNT) return nullptr;
  return &p.config.sequences[number - 1];
}

void empty_keyboard(Program& p) { kbd_flush(p.screen); }

// How a run deals with write failures: the first one asks the user; once the
// user chose Ignore, later ones are dropped and reported at the end.
struct RunFailures {
  bool ignored = false;
  bool abandoned = false;
};

// Asks what to do about a printer that is not ready: true for Retry, false
// for Ignore (`ignore` set) or Abandon.
int ask_critical_error(Program& p) {
  error_beep(p);
  empty_keyboard(p);
  return message_box(p, 'O', MSG_CENTRED, 1, HelpList{315},
                     {"Critical Print Error", "RIA", "5",
                      "There may be a major problem with your printer.  You can choose to tell",
                      "Quillon to ignore the error.  If there really is an error, your machine",
                      "might lock up with the ignore option.  Therefore it is not recommended!", "",
                      "Should Quillon Retry, Ignore, or Abandon the printing (R, I, or A)? "});
}

// Checks the sink after some output; on a failed write asks Retry, Ignore or
// Abandon. Returns false when the run is to be abandoned.
bool check_run_failure(Program& p, RunFailures& f) {
  while (p.printer.failed) {
    if (f.ignored) {
      prn_discard_failed(p.printer);
      return true;
    }
    int answer = ask_critical_error(p);
    if (answer == 'R') {
      if (p.printer.fd < 0) printer_ready(p);  // a sink that never opened is tried again
      if (!prn_flush(p.printer)) error_beep(p);
    } else if (answer == 'I') {
      f.ignored = true;
      prn_discard_failed(p.printer);
    } else {
      prn_discard_failed(p.printer);
      f.abandoned = true;
      return false;
    }
  }
  return true;
}

bool abandon_dialog(Program& p) {
  error_beep(p);
  empty_keyboard(p);
  // The key that was pressed is discarded.
  if (key_available(p)) key_get(p);
  return message_box(p, 'Y', 18, 1, HelpList{317}, {"Abandon printing?", "", "1", "OK to abandon printing"}) == 'Y';
}

void report_failed_print(Program& p, const std::string& detail) {
  error_beep(p);
  message_box(p, 'A', MSG_CENTRED, 1, HelpList{315},
              {"Printer Error", "", "4", "The printer reported an error during this print.",
               "Part of the output may be missing:", detail.substr(0, 60),
               "Default printer port is LPT" + std::to_string(port_of(p) + 1)});
}

std::string font_batch_name(int font) { return "Font" + std::to_string(font) + ".bat"; }

}  // namespace

bool printer_put_byte(Program& p, uint8_t byte) { return prn_write_byte(p.printer, port_of(p), byte); }

bool printer_ready(Program& p) { return prn_status(p.printer, port_of(p)); }

bool send_sequence(Program& p, const Sequence& s) {
  int n = sequence_length(s);
  bool ok = true;
  for (int i = 0; i < n; ++i) ok = printer_put_byte(p, s.bytes[i]) && ok;
  return ok;
}

bool send_sequence_number(Program& p, int number) {
  const Sequence* s = numbered_sequence(p, number);
  return s ? send_sequence(p, *s) : true;
}

bool check_printer_ready(Program& p) {
  if (printer_ready(p)) return true;
  error_beep(p);
  empty_keyboard(p);
  message_box(p, 'A', MSG_CENTRED, 1, HelpList{315},
              {"Printer Error", "", "7", "Error while trying to initialize your printer.",
               "Please correct the problem.  Be sure the", "printer is turned on, is on-line, and the",
               "hardware is connected together correctly!", "",
               "Default printer port is LPT" + std::to_string(port_of(p) + 1), ""});
  for (;;) {
    if (printer_ready(p)) return true;
    int answer = ask_critical_error(p);
    if (answer == 'I') {
      // Ignored: whatever cannot be written is dropped.
      prn_discard_failed(p.printer);
      return true;
    }
    if (answer != 'R') return false;
    if (!printer_ready(p)) error_beep(p);
  }
}

namespace {

// One form line's bytes, gathered so that the sink gets them in one write.
struct LineBytes {
  const Program& p;
  std::vector<uint8_t> bytes;

  void put(uint8_t b) { bytes.push_back(b); }
  void sequence(int number) {
    if (const Sequence* s = numbered_sequence(p, number))
      bytes.insert(bytes.end(), s->bytes.begin(), s->bytes.begin() + sequence_length(*s));
  }
};

}  // namespace

void print_text_line(Program& p, int line) {
  const Form& f = p.form;
  const PrintOptions& o = p.print_options;
  int columns = std::min(f.settings.columns, FORM_MAX_COLUMNS);
  if (line < 0 || line >= FORM_MAX_LINES) return;
  const FormCell* cells = &f.chars[cell_index(line, 0)];
  const uint8_t* flags = &f.flags[cell_index(line, 0)];
  bool clear = o.clear_overlay;
  auto shown = [&](int c) { return !(clear && (flags[c] & CellFlags::Protected)); };
  LineBytes out{p, {}};
  out.bytes.reserve(static_cast<size_t>(columns) * 4 + 16);

  bool bold = false, under = false;
  for (int c = 0; c < columns; ++c) {
    if (!shown(c)) continue;
    if (flags[c] & CellFlags::Bold) bold = true;
    if (flags[c] & CellFlags::Underline) under = true;
  }
  if (bold) {
    out.put(CR);
    for (int c = 0; c < columns; ++c) {
      uint8_t ch = cells[c].ch;
      bool blank = !(flags[c] & CellFlags::Bold) || !shown(c) || (ch >= FIRST_GREEK_CHAR && ch <= LAST_GREEK_CHAR) ||
                   ch == CHAR_FIELD_MARKER;
      out.put(blank ? ' ' : ch);
    }
  }
  if (under) {
    out.put(CR);
    for (int c = 0; c < columns; ++c) out.put((flags[c] & CellFlags::Underline) && shown(c) ? '_' : ' ');
  }
  if (bold && under) {
    out.put(CR);
    constexpr uint8_t both = CellFlags::Bold | CellFlags::Underline;
    for (int c = 0; c < columns; ++c) out.put((flags[c] & both) == both && shown(c) ? '_' : ' ');
  }

  out.put(CR);
  // The user attributes switched on, as their flag bits.
  uint8_t on = 0;
  const auto& draft = draft_table();
  for (int c = 0; c < columns; ++c) {
    uint8_t user = flags[c] & USER_MASK;
    bool visible = shown(c);
    // Attributes that end here are switched off first, then the ones that
    // start here (on a shown cell) switched on, each in User1..User4 order.
    uint8_t ending = on & ~user;
    uint8_t starting = visible ? user & ~on : 0;
    if (ending | starting) {
      for (int k = 0; k < 4; ++k)
        if (ending & USER_BITS[k]) out.sequence(SEQ_USER1_ON + 2 * k + 1);
      for (int k = 0; k < 4; ++k)
        if (starting & USER_BITS[k]) out.sequence(SEQ_USER1_ON + 2 * k);
      on = static_cast<uint8_t>((on & ~ending) | starting);
    }
    if (!visible) {
      out.put(' ');
      continue;
    }
    uint8_t ch = cells[c].ch;
    if (ch == CHAR_FIELD_MARKER) {
      out.put(' ');
    } else if (o.draft) {
      out.put(draft[ch]);
    } else if (ch >= FIRST_GRAPHIC_CHAR && ch <= LAST_GRAPHIC_CHAR) {
      out.sequence(ch - 155);
    } else if (ch >= FIRST_GREEK_CHAR && ch <= LAST_GREEK_CHAR) {
      int k = ch - FIRST_GREEK_CHAR;
      bool& state = p.print_options.greek_state[k];
      state = !state;
      out.sequence(SEQ_FIRST_GREEK + 2 * k + (state ? 0 : 1));
    } else {
      out.put(ch);
    }
  }
  out.put(CR);
  out.put(LF);
  for (int k = 0; k < 4; ++k)
    if (on & USER_BITS[k]) out.sequence(SEQ_USER1_ON + 2 * k + 1);
  prn_write(p.printer, port_of(p), out.bytes.data(), out.bytes.size());
}

bool print_form(Program& p) {
  math_auto_recalc(p);
  char type = p.config.printer_type;
  if (!is_text_printer_type(type)) {
    error_beep(p);
    message_box(p, 'A', MSG_CENTRED, 1, HelpList{320},
                {"Printer Type", "", "2", std::string("Printing on printer type ") + type + " is not available yet.",
                 "Please install one of the text printer types A, B, C, D, F, G or H."});
    return false;
  }
  PrintOptions& o = p.print_options;
  const FormSettings& fs = p.form.settings;
  int lines = std::min(fs.lines, FORM_MAX_LINES);
  int copies = o.copies >= 1 ? o.copies : 1;

  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  WindowRecord win;
  dialog_window_create(p, win, 8, 10, 15, 70, "Printing Form");
  win_open(s, win);
  std::string letters(fs.print_defaults.letters.data(),
                      strnlen(fs.print_defaults.letters.data(), PrintDefaults::LETTER_COUNT));
  win_printf(s, " Printer name:  %s", p.config.printer_name.c_str());
  win_printf(s, "\n Printing form:  %s", fs.file_name.c_str());
  win_printf(s, "\n Attributes stored in form:  %s", letters.c_str());
  win_printf(s, "\n Form size:  %d lines by %d columns", fs.lines, fs.columns);
  win_puts(s, "\n ");
  int copy_row = win.cur_row, copy_col = win.cur_col;
  win_printf(s, "Printing copy 1 of %d", copies);
  win_puts(s, "\n Printing line: ");
  int line_row = win.cur_row, line_col = win.cur_col;
  win_puts(s, "1");

  if (type == 'H' && o.font_number != 0) run_batch(p, font_batch_name(o.font_number));

  RunFailures failures;
  // The sink is opened (or a printer program started) for this run.
  printer_ready(p);
  send_sequence_number(p, SEQ_PRINTER_INIT);
  bool abandoned = false;
  Ticks last_look = 0;
  for (int copy = 1; copy <= copies && !abandoned; ++copy) {
    o.greek_state.fill(false);
    send_sequence_number(p, SEQ_FORM_INIT);
    win_goto(s, copy_row, copy_col, &win);
    win_printf(s, "Printing copy %d of %d", copy, copies);
    for (int line = 0; line < lines; ++line) {
      // The progress is drawn and the keyboard looked at on the first line
      // and then once a clock tick, which keeps a long run fast.
      Ticks now = clock_ticks(s);
      bool look = line == 0 || now != last_look;
      if (look) {
        last_look = now;
        win_goto(s, line_row, line_col, &win);
        win_printf(s, "%d  ", line + 1);
        s.show();
      }
      if (o.six_lpi) send_sequence_number(p, SEQ_6_LPI);
      if (o.eight_lpi) send_sequence_number(p, SEQ_8_LPI);
      send_sequence_number(p, o.small_text ? SEQ_17_CPI : SEQ_10_CPI);
      send_sequence_number(p, o.draft ? SEQ_DRAFT_QUALITY : SEQ_HIGH_QUALITY);
      print_text_line(p, line);
      if (!check_run_failure(p, failures) || (look && key_available(p) && abandon_dialog(p))) {
        abandoned = true;
        break;
      }
    }
    if (!abandoned) {
      if (o.six_lpi) send_sequence_number(p, SEQ_6_LPI);
      if (o.eight_lpi) send_sequence_number(p, SEQ_8_LPI);
      send_sequence_number(p, o.small_text ? SEQ_17_CPI : SEQ_10_CPI);
      // Blank lines up to the page length; none when the form is as long as
      // the page or longer.
      for (int l = lines; l < o.lines_per_page; ++l) {
        put(p, CR);
        put(p, LF);
      }
    }
    if (!failures.abandoned) {
      send_sequence_number(p, SEQ_FORM_EXIT);
      check_run_failure(p, failures);
    }
  }
  if (!failures.abandoned) send_sequence_number(p, SEQ_PRINTER_EXIT);

  // Everything is written out now; what could not be is reported.
  while (!failures.abandoned && !prn_flush(p.printer)) check_run_failure(p, failures);
  std::string detail = p.printer.error.empty() ? prn_target(p.printer, port_of(p)) : p.printer.error;
  bool closed = prn_close(p.printer);
  if (!closed && p.printer.error.size()) detail = p.printer.error;
  dialog_window_close(p, win);
  restore_screen_context(s, saved);
  if ((failures.ignored || !closed) && !failures.abandoned) report_failed_print(p, detail);
  return abandoned || failures.abandoned;
}

void print_alignment_dot(Program& p) {
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  WindowRecord win;
  dialog_window_create(p, win, 7, 14, 17, 65, "Print Alignment Dot");
  win_open(s, win);
  win_puts(s, " Printing an alignment dot for form alignment.");
  win_puts(s, "\n This may not work with some printers, it relies");
  win_puts(s, "\n upon the printer being able to print without");
  win_puts(s, "\n going to the next line (only a carraige return).");
  win_puts(s, "\n If the printer's head doesn't move so that you");
  win_puts(s, "\n can see the alignment dot, turn the printer off,");
  win_puts(s, "\n manually move the head and look, then power up.");
  win_puts(s, "\n\n Press any key to return to the print menu. ");
  put(p, CANCEL_LINE);
  put(p, CR);
  put(p, '.');
  for (int i = 0; i < 38; ++i) put(p, ' ');
  put(p, CR);
  put(p, CANCEL_LINE);
  // The dot must reach the printer while the user looks at it.
  prn_flush(p.printer);
  key_get(p);
  put(p, CR);
  put(p, CR);
  put(p, CANCEL_LINE);
  std::string detail = prn_target(p.printer, port_of(p));
  bool ok = prn_close(p.printer);
  dialog_window_close(p, win);
  restore_screen_context(s, saved);
  if (!ok) report_failed_print(p, detail);
}

bool run_batch(Program& p, const std::string& command_line) {
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  WindowRecord win;
  win_create(s, win, 0, 0, 24, 79, FRAME_BLANK, colour_attr(p, COLOR_MAIN_BG, COLOR_MAIN_TEXT),
             colour_attr(p, COLOR_MAIN_BG, COLOR_MAIN_TEXT), OPEN_PLAIN);
  win_open(s, win);
  win_printf(s, "\n                 Executing DOS system call for %s\n\n", command_line.c_str());
  s.show();

  // The batch file learns where the printer output goes.
  ::setenv("QLWN_PRINTER", prn_target(p.printer, port_of(p)).c_str(), 1);
  std::vector<std::string> argv = {"/bin/sh"};
  for (const std::string& w : split_words(command_line)) argv.push_back(w);
  p.platform.suspend_for_child();
  ChildStatus st = run_child(argv);
  p.platform.resume_after_child();
  p.platform.invalidate();

  bool ok = st.ok();
  if (ok) {
    win_puts(s, "\n\n Pausing to let you see the results of the operation.");
  } else {
    error_beep(p);
    if (st.started)
      win_puts(s, "\n Unknown error!  Can't execute DOS Shell.");
    else if (st.error == ENOMEM)
      win_puts(s, "\n Not enough memory to execute COMMAND.COM");
    else if (st.error == ENOENT)
      win_puts(s, "\n Could not find COMMAND.COM for DOS Shell");
    else if (st.error == ENOEXEC || st.error == EACCES)
      win_puts(s, "\n COMMAND.COM has an invalid format and is not executable");
    else
      win_puts(s, "\n Unknown error!  Can't execute DOS Shell.");
  }
  delay_ticks(s, 50);
  dialog_window_close(p, win);
  restore_screen_context(s, saved);
  return ok;
}

}  // namespace qlwn
