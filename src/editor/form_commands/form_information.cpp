/*
 * Builds a one-page report on the form and the editor's defaults, shows it and waits for a key.
 * The text is written into the window's record before the window opens, so it appears complete.
 * Text taken from the form or the configuration goes through put_glyphs with a length limit, while
 * numbers and fixed wording use the formatted calls.
 */
#include "editor/form_commands/form_information.h"

#include <algorithm>

#include "macros/key_reader.h"
#include "screen/dialogs/dialog_window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// Bytes that come from the form file are shown as their glyphs, never as
// control codes, and no further than their field's length.
void put_glyphs(WindowRecord& w, const uint8_t* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) win_buf_put_glyph(w, w.text_attr, bytes[i]);
}

void put_glyphs(WindowRecord& w, const std::string& text, size_t limit) {
  // The limit is an upper bound: a shorter text ends at its own size and is not padded.
  put_glyphs(w, reinterpret_cast<const uint8_t*>(text.data()), std::min(text.size(), limit));
}

// The option letters stop at their terminator when the file holds one.
size_t letter_count(const PrintDefaults& d) {
  size_t n = 0;
  while (n < PrintDefaults::LETTER_COUNT && d.letters[n]) ++n;
  return n;
}

// With all the optional lines present the text has 20 line feeds and fills 21 rows, which is what
// a frame leaves of window rows 1 to 23. A further line would need room made for it.
void write_information(Program& p, WindowRecord& w) {
  const Form& f = p.form;
  const FormSettings& s = f.settings;
  const EditorView& v = f.view;
  win_buf_printf(w, "\n Block defaults are:%s", v.block_marked ? "  Block is enabled." : "  Block is not enabled.");
  // Block positions are stored from 0 and shown from 1; the auto field positions below are printed
  // as stored.
  win_buf_printf(w, "\n                      Block start:  line %d column %d.", v.block_first_line + 1,
                 v.block_first_column + 1);
  win_buf_printf(w, "\n                      Block end:  line %d column %d.", v.block_last_line + 1,
                 v.block_last_column + 1);
  win_buf_printf(w, "\n Help/message level is set at %u.  Range is 0=limited to 4=all messages.",
                 static_cast<unsigned>(p.config.message_level));
  // Each auto field has its own present flag, and an absent one adds no line at all.
  if (s.auto_number.present) {
    win_buf_printf(w, "\n Auto number is set at line %u column %u width of %u and contains ",
                   static_cast<unsigned>(s.auto_number.line), static_cast<unsigned>(s.auto_number.column),
                   static_cast<unsigned>(s.auto_number.width));
    put_glyphs(w, s.auto_number.digits, AUTO_NUMBER_MAX_WIDTH);
    win_buf_puts(w, ".");
  }
  if (s.auto_time.present)
    win_buf_printf(w, "\n Auto time is set at line %u column %u.  Format is %d.",
                   static_cast<unsigned>(s.auto_time.line), static_cast<unsigned>(s.auto_time.column),
                   s.auto_time.format);
  if (s.auto_date.present)
    win_buf_printf(w, "\n Auto date is set at line %u column %u.  Format is %d.",
                   static_cast<unsigned>(s.auto_date.line), static_cast<unsigned>(s.auto_date.column),
                   s.auto_date.format);
  if (s.has_formulas) win_buf_puts(w, "\n Math formula(s) are defined for form.  Math menu (Ctrl+U) explains more.");
  win_buf_puts(w, "\n Current printer related defaults are:");
  win_buf_puts(w, "\n     Printer name:  ");
  // The label takes 20 columns, so a name cut at 49 ends at column 69 and stays on one line of the
  // window.
  put_glyphs(w, p.config.printer_name, 49);
  for (int i = 0; i < 4; ++i) {
    win_buf_printf(w, "\n     User %d name:  ", i + 1);
    put_glyphs(w, p.config.user_names[i], 49);
  }
  const PrintDefaults& d = s.print_defaults;
  win_buf_puts(w, "\n     Form print attributes:  ");
  // The letters are passed with an explicit count because they may fill their array without a
  // terminator.
  put_glyphs(w, reinterpret_cast<const uint8_t*>(d.letters.data()), letter_count(d));
  win_buf_puts(w, "  (see print option menu for breakout)");
  win_buf_printf(w, "\n                             Number copies:  %d     Lines per page:  %d", d.copies,
                 d.lines_per_page);
  win_buf_printf(w, "\n                             Font number:  %d", d.font);
  win_buf_puts(w, "\n Default set of graphics drawing characters:  ");
  put_glyphs(w, f.palette.data(), 20);
  win_buf_puts(w, "\n\n Press any key to continue ...");
}

}  // namespace

void show_form_information(Program& p) {
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, HelpList{100, 101});
  WindowRecord w;
  dialog_window_create(p, w, 1, 1, 23, 78, "Form Information");
  write_information(p, w);
  win_open(s, w);
  // Any key closes the window, so the key's value is dropped.
  key_get(p);
  // The window is closed before the saved context comes back, the reverse of the order in which
  // they were set up.
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
}

}  // namespace qlwn
