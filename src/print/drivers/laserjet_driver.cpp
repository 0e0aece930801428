/*
 * Prints a form by sending its print macros and soft fonts to the printer first and then going
 * over the form in four passes. The download functions record in one LaserJetFonts what was
 * referenced and found, and the passes and font selection work from that record. Output is written
 * and checked after each file and each line. Two flags steer the run: ok falls when a write fails,
 * abandoned rises when the user stops it, and either one skips the remaining steps.
 */
#include "print/drivers/laserjet_driver.h"

#include <unistd.h>

#include <algorithm>
#include <climits>

#include "forms/form_model.h"
#include "macros/key_reader.h"
#include "platform/file_io.h"
#include "print/drivers/laserjet_commands.h"
#include "print/drivers/laserjet_files.h"
#include "print/drivers/laserjet_passes.h"
#include "print/print_run.h"
#include "print/printer_types.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr Ticks MISSING_FILES_PAUSE = 100;

const char* const PASS_TITLES[4] = {
    "\n\n Pass 1 - Printing Graphic Outline and Regular Text (font 0)",
    "\n Pass 2 - Printing Special Text (other than font 0)",
    "\n Pass 3 - Printing Background Shading Characters (Alt+B)",
    "\n Pass 4 - Printing Print Macros (Marked by Greek characters)",
};

// Looks for a waiting key at most once a clock tick (looking draws the
// screen) and asks whether to abandon.
struct AbandonCheck {
  Ticks last = ~Ticks{0};  // no look yet
  bool operator()(Program& p) {
    Ticks now = clock_ticks(p.screen);
    // Lines printed within the same tick cost no screen update; a key pressed meanwhile is found
    // at a look in a later tick.
    if (now == last) return false;
    last = now;
    p.screen.show();
    return key_available(p) && abandon_dialog(p);
  }
};

// A download window on the bottom lines: a name line and a list of what
// was sent.
struct DownloadWindow {
  // The cursor position after each label is kept, since later updates jump back to it. The
  // destructor closes the window, so the early returns of the download functions need no cleanup
  // of their own.
  DownloadWindow(Program& p, const char* title, const std::string& name_label, const std::string& list_label) : p(p) {
    dialog_window_create(p, win, 20, 0, 24, 79, title);
    win_open(p.screen, win);
    win_puts(p.screen, name_label);
    name_row = win.cur_row;
    name_col = win.cur_col;
    win_puts(p.screen, list_label);
    list_row = win.cur_row;
    list_col = win.cur_col;
  }
  ~DownloadWindow() { dialog_window_close(p, win); }
  // Padding to 14 columns wipes the tail of a longer name shown before.
  void show_name(const std::string& name) {
    win_goto(p.screen, name_row, name_col, &win);
    win_printf(p.screen, "%-14s", name.c_str());
  }
  void add_to_list(int number) {
    win_goto(p.screen, list_row, list_col, &win);
    win_printf(p.screen, " %d", number);
    // Moves the list position on, so that the next number, or the missing-files text, follows this
    // one.
    list_col = win.cur_col;
  }
  void missing(const char* text) {
    error_beep(p);
    win_goto(p.screen, list_row, list_col, &win);
    win_puts(p.screen, text);
    delay_ticks(p.screen, MISSING_FILES_PAUSE);
  }

  Program& p;
  WindowRecord win;
  int name_row = 0, name_col = 0, list_row = 0, list_col = 0;
};

}  // namespace

// Returns false only when a write fails. A referenced macro whose file cannot be read is reported
// at the end and the print goes on.
bool download_macros(Program& p, PrintJob& job, const AnyCaseDirectory& here, LaserJetFonts& fonts, bool landscape) {
  DownloadWindow w(p, "Downloading HP LaserJet Print Macros",
                   " Trying to locate print macro: ", "\n Downloading macros to printer. ");
  fonts.macro_referenced.fill(false);
  fonts.macro_found.fill(false);
  const Form& f = p.form;
  // The sizes come from the form's settings; the limits keep both loops inside the cell grid.
  int lines = std::min(f.settings.lines, FORM_MAX_LINES), columns = std::min(f.settings.columns, FORM_MAX_COLUMNS);
  for (int l = 0; l < lines; ++l)
    for (int c = 0; c < columns; ++c) {
      uint8_t ch = f.cell(l, c).ch;
      // The marks count from 0, the macros from 1: character 226 sets entry 2, which is print
      // macro 3 in the loop below.
      if (ch >= FIRST_GREEK_CHAR && ch <= LAST_GREEK_CHAR) fonts.macro_referenced[ch - FIRST_GREEK_CHAR] = true;
    }
  bool missing = false;
  for (int k = 1; k <= LASERJET_MACROS; ++k) {
    std::string name = macro_file_name(k, landscape);
    w.show_name(name);
    std::optional<std::vector<uint8_t>> bytes;
    if (fonts.macro_referenced[k - 1]) bytes = read_download_file(here, name);
    if (bytes) {
      fonts.macro_found[k - 1] = true;
      w.add_to_list(k);
      job.put(bytes->data(), bytes->size());
      if (!write_and_check(p, job)) return false;
    } else {
      // Unreferenced macros come here too, as their files are not read, but they do not count as
      // missing.
      missing = missing || fonts.macro_referenced[k - 1];
      delay_ticks(p.screen, 1);
    }
  }
  if (missing)
    w.missing(landscape ? "\n Couldn't find referenced landscape print macros!  Names are Macro??L.HPM!"
                        : "\n Couldn't find referenced portrait print macros!  Names are Macro??P.HPM!");
  return true;
}

bool download_fonts(Program& p, PrintJob& job, const AnyCaseDirectory& here, LaserJetFonts& fonts, bool landscape) {
  DownloadWindow w(p, "Downloading HP LaserJet Fonts",
                   landscape ? " Trying to locate font (with it's .HML and .VML):  "
                             : " Trying to locate font (with it's .HMP and .VMP):  ",
                   "\n Sending referenced fonts to printer. ");
  fonts.referenced.fill(false);
  fonts.loaded.fill(false);
  const Form& f = p.form;
  int lines = std::min(f.settings.lines, FORM_MAX_LINES), columns = std::min(f.settings.columns, FORM_MAX_COLUMNS);
  for (int l = 0; l < lines; ++l)
    for (int c = 0; c < columns; ++c) {
      int font = cell_font(f, l, c);
      // Fonts 10 to 15 have no entry and are passed over: a cell with users 1 and 2 has font 10
      // and marks nothing.
      if (font < LASERJET_FONTS) fonts.referenced[font] = true;
    }
  bool missing = false;
  for (int font = 0; font < LASERJET_FONTS; ++font) {
    std::string name = font_file_name(font, job.options, landscape);
    w.show_name(name);
    // An empty value makes select_font leave out that motion command, so a font that is not loaded
    // brings none.
    fonts.hmi[font].clear();
    fonts.vmi[font].clear();
    std::optional<std::vector<uint8_t>> bytes;
    if (fonts.referenced[font]) bytes = read_download_file(here, name);
    if (bytes) {
      fonts.loaded[font] = true;
      w.add_to_list(font);
      // The order matters: the ID has to be set before the font data arrives, and the permanent
      // command applies to the font just sent under that ID.
      send_font_id(job, font);
      job.put(bytes->data(), bytes->size());
      send_font_permanent(job);
      fonts.hmi[font] = read_motion_value(here, motion_file_name(name, "HM", landscape));
      fonts.vmi[font] = read_motion_value(here, motion_file_name(name, "VM", landscape));
      if (!write_and_check(p, job)) return false;
    } else {
      missing = missing || fonts.referenced[font];
      delay_ticks(p.screen, 1);
    }
  }
  if (missing) w.missing("\n Couldn't find referenced fonts!  Names are Fnt?????.SFP or Fnt?????.SFL!");
  return true;
}

// Returns true when the print was abandoned, either at a key press or through the job's failure
// state.
bool print_laserjet_form(Program& p, PrintJob& job) {
  PrintOptions& o = p.print_options;
  // This changes the program's own print options, so anything other than 'L' stays 'P' after the
  // print.
  if (o.orientation != 'L') o.orientation = 'P';
  bool landscape = o.orientation == 'L';
  const Form& f = p.form;
  int lines = std::min(f.settings.lines, FORM_MAX_LINES);

  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  WindowRecord win;
  dialog_window_create(p, win, 0, 0, 24, 79, "Printing Form");
  win_open(s, win);
  win_puts(s, landscape ? "\n Orientation is landscape." : "\n Orientation is portrait.");
  win_printf(s, "\n\n Number of copies is %d.", o.copies);
  win_puts(s, "\n\n All fonts and print macros must be in the current working directory!");
  char cwd[PATH_MAX];
  // Used for display alone, cut to 60 characters; if the directory cannot be read, the line stays
  // blank.
  std::string directory = ::getcwd(cwd, sizeof cwd) ? cwd : "";
  win_printf(s, "\n Current working directory:  %s", directory.substr(0, 60).c_str());
  win_puts(s, "\n\n Searching form for print macros and downloading those referenced ...");

  // The sink is opened (or a printer program started) for this run.
  printer_ready(p);
  job.send_sequence(SEQ_PRINTER_INIT);
  job.send_sequence(SEQ_FORM_INIT);
  LaserJetFonts fonts;
  // Fonts and print macros are looked up in the current directory, read once.
  AnyCaseDirectory here("");
  AbandonCheck abandon;
  bool abandoned = false;
  // The init sequences are written out first; if that fails, no macro is looked for.
  bool ok = write_and_check(p, job) && download_macros(p, job, here, fonts, landscape);
  // Asked only after a good write, so that a failed one is not followed by a second question.
  if (ok) abandoned = abandon(p);
  if (ok && !abandoned) {
    win_puts(s, "\n Searching form for soft fonts and downloading those referenced ...");
    ok = download_fonts(p, job, here, fonts, landscape);
    if (ok) abandoned = abandon(p);
  }
  if (ok && !abandoned) {
    send_orientation(job, landscape);
    // The printer makes the copies itself; the form is sent once, whatever the number.
    send_copies(job, o.copies);
    select_font(job, fonts, 0);
    win_printf(s, "\n\n Printer name:  %s", p.config.printer_name.c_str());
    win_puts(s, "\n\n Printing your form now! ");
    goto_cell(job, 0, 0);
    for (int number = 1; number <= 4 && ok && !abandoned; ++number) {
      win_puts(s, PASS_TITLES[number - 1]);
      LaserJetPass pass;
      pass.number = number;
      laserjet_pass_start(job, fonts, pass);
      for (int line = 0; line < lines; ++line) {
        if (abandon(p)) {
          abandoned = true;
          // Leaves the line loop only; the flag then ends the pass loop and keeps
          // laserjet_pass_end from running for a pass cut short.
          break;
        }
        laserjet_pass_line(job, f, fonts, pass, line, line == lines - 1);
        if (!write_block_and_check(p, job)) {
          ok = false;
          break;
        }
      }
      if (ok && !abandoned) laserjet_pass_end(job, fonts, pass);
    }
  }
  // Tests the job's state, not the local flag: after an abandon by key the exit sequences are
  // still sent, after one recorded in the job's failures they are not.
  if (!job.failures.abandoned) {
    job.send_sequence(SEQ_FORM_EXIT);
    job.send_sequence(SEQ_PRINTER_EXIT);
    write_and_check(p, job);
  }
  dialog_window_close(p, win);
  restore_screen_context(s, saved);
  return abandoned || job.failures.abandoned;
}

}  // namespace qlwn
