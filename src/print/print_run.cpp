#include "print/print_run.h"

#include <cstring>

#include "forms/form_model.h"
#include "macros/key_reader.h"
#include "math/formula_management.h"
#include "platform/key_codes.h"
#include "print/copy_replay.h"
#include "print/drivers/printer_drivers.h"
#include "print/printer_types.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/message_box.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr uint8_t CR = 0x0D;
constexpr uint8_t LF = 0x0A;

void empty_keyboard(Program& p) { kbd_flush(p.screen); }

// Checks the sink after some output; on a failed write asks Retry, Ignore or
// Abandon. Returns false when the job is to be abandoned.
bool check_job_failure(Program& p, PrintJob& job) {
  PrinterSink& sink = job.sink;
  if (job.failures.abandoned) {
    prn_discard_failed(sink);
    return false;
  }
  while (sink.failed) {
    if (job.failures.ignored) {
      prn_discard_failed(sink);
      return true;
    }
    int answer = ask_critical_error(p);
    if (answer == 'R') {
      if (sink.fd < 0) printer_ready(p);  // a sink that never opened is tried again
      if (!prn_flush(sink)) error_beep(p);
    } else if (answer == 'I') {
      job.failures.ignored = true;
      prn_discard_failed(sink);
    } else {
      prn_discard_failed(sink);
      job.failures.abandoned = true;
      return false;
    }
  }
  return true;
}

// The sequences that precede every line and the page filling: lines per
// inch and characters per inch.
void send_pitch(PrintJob& job) {
  const PrintOptions& o = job.options;
  if (o.six_lpi) job.send_sequence(SEQ_6_LPI);
  if (o.eight_lpi) job.send_sequence(SEQ_8_LPI);
  job.send_sequence(o.small_text ? SEQ_17_CPI : SEQ_10_CPI);
}

// The copies of a form through a line driver, with the progress window.
// Returns whether the user abandoned them.
bool print_lines(Program& p, PrintJob& job, const PrinterDriver& driver) {
  const PrintOptions& o = job.options;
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

  if (driver.prepare) driver.prepare(p, job);

  // The sink is opened (or a printer program started) for this run.
  printer_ready(p);
  job.send_sequence(SEQ_PRINTER_INIT);
  bool abandoned = false;
  Ticks last_look = 0;
  ProgressFrames frames;
  CopyReplay replay(driver.copies_alike && copies > 1);
  for (int copy = 1; copy <= copies && !abandoned; ++copy) {
    if (copy == 2) replay.first_copy_done();
    job.greek_state.fill(false);
    job.send_sequence(SEQ_FORM_INIT);
    win_goto(s, copy_row, copy_col, &win);
    win_printf(s, "Printing copy %d of %d", copy, copies);
    for (int line = 0; line < lines; ++line) {
      // The keyboard is looked at on the first line of a copy and then once
      // a clock tick; the progress is drawn at most a few times a second.
      Ticks now = clock_ticks(s);
      bool look = line == 0 || now != last_look;
      if (look) {
        last_look = now;
        win_goto(s, line_row, line_col, &win);
        win_printf(s, "%d  ", line + 1);
        show_progress(s, frames);
      }
      if (replay.has(line)) {
        replay.replay(line, job.out);
      } else {
        size_t from = job.out.size();
        send_pitch(job);
        job.send_sequence(o.draft ? SEQ_DRAFT_QUALITY : SEQ_HIGH_QUALITY);
        driver.line(job, p.form, line);
        replay.record(job.out, from);
      }
      if (!write_block_and_check(p, job) || (look && key_available(p) && abandon_dialog(p))) {
        abandoned = true;
        break;
      }
    }
    if (!abandoned) {
      send_pitch(job);
      // Blank lines up to the page length; none when the form is as long as
      // the page or longer.
      for (int l = lines; l < o.lines_per_page; ++l) {
        job.put(CR);
        job.put(LF);
      }
    }
    if (!job.failures.abandoned) {
      job.send_sequence(SEQ_FORM_EXIT);
      write_block_and_check(p, job);
    }
  }
  if (!job.failures.abandoned) job.send_sequence(SEQ_PRINTER_EXIT);
  job.write();
  // Everything is written out now; what could not be is reported when the
  // job closes.
  while (!job.failures.abandoned && !prn_flush(job.sink)) check_job_failure(p, job);
  dialog_window_close(p, win);
  restore_screen_context(s, saved);
  return abandoned || job.failures.abandoned;
}

}  // namespace

int ask_critical_error(Program& p) {
  error_beep(p);
  empty_keyboard(p);
  // clang-format off
  return message_box(p, 'O', MSG_CENTRED, 1, HelpList{315},
                     {"Critical Print Error", "RIA", "5",
                      "There may be a major problem with your printer.  You can choose to tell",
                      "Quillon to ignore the error.  If there really is an error, your machine",
                      "might lock up with the ignore option.  Therefore it is not recommended!", "",
                      "Should Quillon Retry, Ignore, or Abandon the printing (R, I, or A)? "});
  // clang-format on
}

int printer_port(const Program& p) { return p.config.printer_port <= 3 ? p.config.printer_port : 0; }

bool printer_put_byte(Program& p, uint8_t byte) { return prn_write_byte(p.printer, printer_port(p), byte); }

bool printer_ready(Program& p) { return prn_status(p.printer, printer_port(p)); }

bool check_printer_ready(Program& p) {
  if (printer_ready(p)) return true;
  error_beep(p);
  empty_keyboard(p);
  message_box(p, 'A', MSG_CENTRED, 1, HelpList{315},
              {"Printer Error", "", "7", "Error while trying to initialize your printer.",
               "Please correct the problem.  Be sure the", "printer is turned on, is on-line, and the",
               "hardware is connected together correctly!", "",
               "Default printer port is LPT" + std::to_string(printer_port(p) + 1), ""});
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

void report_failed_print(Program& p, const std::string& detail) {
  error_beep(p);
  message_box(p, 'A', MSG_CENTRED, 1, HelpList{315},
              {"Printer Error", "", "4", "The printer reported an error during this print.",
               "Part of the output may be missing:", detail.substr(0, 60),
               "Default printer port is LPT" + std::to_string(printer_port(p) + 1)});
}

bool write_and_check(Program& p, PrintJob& job) {
  job.write();
  return check_job_failure(p, job);
}

bool write_block_and_check(Program& p, PrintJob& job) {
  job.write_when_full();
  return check_job_failure(p, job);
}

bool abandon_dialog(Program& p) {
  error_beep(p);
  empty_keyboard(p);
  // The key that was pressed is discarded.
  if (key_available(p)) key_get(p);
  return message_box(p, 'Y', 18, 1, HelpList{317}, {"Abandon printing?", "", "1", "OK to abandon printing"}) == 'Y';
}

PrintJob open_print_job(Program& p) {
  return PrintJob(p.printer, printer_port(p), p.config, p.print_options, p.printer_carry);
}

bool print_form_in_job(Program& p, PrintJob& job) {
  math_auto_recalc(p);
  PrinterWaitScope waiting(p, job.sink, job.failures);
  char type = p.config.printer_type;
  const PrinterDriver* driver = printer_driver(type);
  if (!driver) {
    // Installation and configuration loading accept only types with a
    // driver; anything else prints nothing.
    error_beep(p);
    return false;
  }
  if (driver->line) return print_lines(p, job, *driver);
  if (driver->prepare) driver->prepare(p, job);
  bool abandoned = driver->run(p, job);
  job.write();
  while (!job.failures.abandoned && !prn_flush(job.sink)) check_job_failure(p, job);
  return abandoned || job.failures.abandoned;
}

void close_print_job(Program& p, PrintJob& job) {
  PrinterWaitScope waiting(p, job.sink, job.failures);
  // The document is finished (its pages freed) even after an abandon; an
  // abandoned job sends nothing more.
  if (job.document) {
    job.document->finish(job);
    job.document.reset();
  }
  if (!job.failures.abandoned) job.write();
  PrinterSink& sink = job.sink;
  std::string detail = sink.error.empty() ? prn_target(sink, job.port) : sink.error;
  // A batch whose ready check was abandoned before anything was sent has
  // nothing to report.
  bool sent_nothing = sink.bytes_written == 0 && sink.buffer.empty() && !job.failures.ignored;
  bool closed = close_printer(p, sink, job.failures);
  if (!closed && sink.error.size()) detail = sink.error;
  if ((job.failures.ignored || !closed) && !job.failures.abandoned && !sent_nothing) report_failed_print(p, detail);
}

bool print_form(Program& p) {
  PrintJob job = open_print_job(p);
  bool abandoned = print_form_in_job(p, job);
  close_print_job(p, job);
  return abandoned;
}

}  // namespace qlwn
