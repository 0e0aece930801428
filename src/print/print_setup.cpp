/*
 * Lets the user choose how the form in memory is printed and then starts the print. The menu edits
 * one shared set of options, p.print_options, which the print job later reads by reference.
 * Opening the menu rebuilds that set from the form's stored defaults, so a choice lasts beyond the
 * next opening only if it is installed into the form first. A print passes through the menu, the
 * decryption of an encrypted form and the printer check in that order, and a refusal at any of
 * them ends it. Printing by name loads the form into memory first and then takes the same path.
 */
#include "print/print_setup.h"

#include <cstring>

#include "forms/encryption.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "forms/form_reports.h"
#include "macros/key_reader.h"
#include "platform/file_io.h"
#include "platform/key_codes.h"
#include "print/alignment_dot.h"
#include "print/print_run.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/message_box.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// The position of a letter here is its slot in the stored defaults and its index in the `on` table
// of install_print_options, which also tests slot 2 for 'M'. Reordering one means reordering the
// others.
constexpr char OPTION_LETTERS[] = "DCM68LSV";

// Interior rows of the menu window.
constexpr int ROW_D = 4, ROW_C = 5, ROW_M = 6, ROW_6 = 7, ROW_8 = 8, ROW_L = 9, ROW_S = 10, ROW_V = 11;
// Every entry of MENU_LINES after the first begins with a newline, so an entry's index is its row:
// D is entry 4, F is entry 14, and the input line follows the 17 entries on row 17. Adding or
// moving a menu line shifts these numbers.
constexpr int ROW_F = 14, ROW_U = 15, ROW_INPUT = 17;
constexpr int STATUS_COL = 4;

constexpr char INPUT_LINE[] = "\n            \x1E\xCD\xCD\xCD\xCD Select one or more of these options. [ ]";

// clang-format off
const char* const MENU_LINES[] = {
    "  Status  Select                      What it does.",
    "\n  \xCD\xCD\xCD\xCD\xCD\xCD  \xCD\xCD\xCD\xCD\xCD\xCD  "
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD",
    "\n            P     Print using the selected options (or Enter)",
    "\n            E     Escape from printing (or Esc)",
    "\n            D     Draft mode (uses - and :), fast -- Overrides V option",
    "\n            C     Clear Forms Overlay (print only unprotected portion)",
    "\n            M     Multiple copies (up to 255 at one time, 99 for Driver E)",
    "\n            6     6 lines per vertical inch (normal -- 66 lines/page)",
    "\n            8     8 lines per vertical inch (allows 88 lines/page)",
    "\n            L     Lines per page -- Adjust to match paper form length",
    "\n            S     Small text (compressed -- overrides V option)",
    "\n            V     Very dark graphics (overrides S option)",
    "\n            R     Reset options -- To defaults for this form",
    "\n            A     Alignment -- Print a dot for paper alignment",
    "\n            F     Font orientation (P or L) for HP LaserJet (type E) ONLY!",
    "\n            U     Use font for printing -- for HP LaserJet (type H) ONLY!",
    "\n            I     Install these defaults in form (must save form to retain)",
};
// clang-format on

void put_status(Screen& s, WindowRecord& w, int row, int col, const char* text) {
  win_goto(s, row, col, &w);
  win_puts(s, text);
}

// Rewrites the whole status column from the options. An option that is off is drawn as a blank,
// which wipes the letter left by an earlier pass.
void draw_status(Program& p, WindowRecord& w) {
  Screen& s = p.screen;
  const PrintOptions& o = p.print_options;
  char buf[8];
  put_status(s, w, ROW_D, STATUS_COL, o.draft ? "D" : " ");
  put_status(s, w, ROW_C, STATUS_COL, o.clear_overlay ? "C" : " ");
  // Numbers are padded to three places from column 2, so their last digit stands in column 4 under
  // the letters, and a shorter number covers a longer one: 1 after 255 is written as two blanks
  // and "1".
  std::snprintf(buf, sizeof buf, "%3d", o.multiple ? o.copies : 1);
  put_status(s, w, ROW_M, 2, buf);
  put_status(s, w, ROW_6, STATUS_COL, o.six_lpi ? "6" : " ");
  put_status(s, w, ROW_8, STATUS_COL, o.eight_lpi ? "8" : " ");
  std::snprintf(buf, sizeof buf, "%3d", o.lines_per_page);
  put_status(s, w, ROW_L, 2, buf);
  put_status(s, w, ROW_S, STATUS_COL, o.small_text ? "S" : " ");
  put_status(s, w, ROW_V, STATUS_COL, o.very_dark ? "V" : " ");
  put_status(s, w, ROW_F, STATUS_COL, o.orientation == 'L' ? "L" : "P");
  // Font 0 means no font and shows as three blanks, which also erase a number drawn before.
  if (o.font_number != 0)
    std::snprintf(buf, sizeof buf, "%3d", o.font_number);
  else
    std::snprintf(buf, sizeof buf, "   ");
  put_status(s, w, ROW_U, 2, buf);
}

// A numeric prompt: Escape or an empty answer keeps the value; an answer
// outside [low, high] beeps and keeps it.
void ask_number(Program& p, const MessageText& text, int help, int low, int high, int& value) {
  std::string answer;
  int rc = message_box(p, 'S', MSG_CENTRED, 1, 3, answer, HelpList{static_cast<uint16_t>(help)}, text);
  if (rc == keys::ESC || answer.empty()) return;
  int n = 0;
  for (char c : answer) {
    // One character that is not a digit rejects the whole answer; `value` is written only after
    // all checks have passed.
    if (c < '0' || c > '9') {
      error_beep(p);
      return;
    }
    // Builds the number from the left: "128" gives 1, then 12, then 128.
    n = n * 10 + (c - '0');
  }
  // Both limits are allowed values: with 1 to 255, an answer of 0 or 256 beeps while 1 and 255 are
  // taken.
  if (n < low || n > high) {
    error_beep(p);
    return;
  }
  value = n;
}

void ask_copies(Program& p) {
  ask_number(p, {"Multiple Copies", "0123456789", "1", "Print how many copies (1-255)? "}, 345, 1, 255,
             p.print_options.copies);
}

// 0 is accepted here: the page filling of a line driver then adds no blank lines, because its loop
// starts at the form's line count and runs only while below this number.
void ask_lines_per_page(Program& p) {
  ask_number(p, {"Set Lines Page", "0123456789", "1", "Print how many lines per page? "}, 340, 0, 255,
             p.print_options.lines_per_page);
}

void ask_font(Program& p) {
  // clang-format off
  ask_number(p,
             {"Font Selection", "0123456789", "6",
              "If you have a HP LaserJet and have selected soft fonts to be downloaded",
              "at print time using printer type H (our basic font support), this option",
              "will allow you to select the form outline font.  We use a batch mode to",
              "select the font (ex. we run font1.bat if you select font 1).", "",
              "Select which optional font (0-255, 0 is none)? "},
             335, 0, 255, p.print_options.font_number);
  // clang-format on
}

void ask_orientation(Program& p) {
  std::string answer;
  int rc = message_box(p, 'C', MSG_CENTRED, 1, 1, answer, HelpList{325},
                       {"Select Orientation - Portrait (normal) or Landscape (rotated)", "pPlL", "10",
                        "The HP LaserJet with our soft fonts support disk allows both Portrait",
                        "and Landscape orientations.  If you are using our soft fonts support",
                        "disk and have installed Quillon for printer type E then you may use",
                        "this option.  Please note that print macros are designed for only one",
                        "orientation!  If you use Landscape then the maximum number of lines",
                        "will be limited.  If your form has more lines than will fit on a page",
                        "the form can't be printed correctly.  Each printing pass will probably",
                        "generate a new page!", "", "Orientation (P or L)? "});
  // Leaving without an answer keeps the present orientation. Either case is accepted below, but
  // the capital is stored, since the status column and the defaults compare against 'L'.
  if (rc == keys::ESC || answer.empty()) return;
  char c = answer[0];
  if (c == 'p' || c == 'P')
    p.print_options.orientation = 'P';
  else if (c == 'l' || c == 'L')
    p.print_options.orientation = 'L';
  else
    error_beep(p);
}

void show_install_notice(Program& p) {
  message_box(p, 'A', MSG_CENTRED, 1, HelpList{350},
              {"Install Print Defaults", "", "3", "For these defaults to be retained you must SAVE THE FORM!",
               "This option is available only when you are in the editor",
               "(you see the form in front of you).  Press F1 for help."});
}

}  // namespace

// Unlike print_options_from_defaults, this ends the letters at the first zero byte, turns every
// orientation other than 'L' into 'P' and never yields fewer than one copy.
void reset_print_options(Program& p) {
  const PrintDefaults& d = p.form.settings.print_defaults;
  PrintOptions& o = p.print_options;
  // A stored count of 0 would print nothing at all; it counts as one copy.
  o.copies = d.copies >= 1 ? d.copies : 1;
  o.six_lpi = true;
  o.draft = o.clear_overlay = o.multiple = o.eight_lpi = o.lines_adjusted = false;
  o.lines_per_page = d.lines_per_page;
  o.orientation = d.orientation == 'L' ? 'L' : 'P';
  o.font_number = d.font;
  o.small_text = o.very_dark = false;
  // The '.' of an unused slot is passed over, while a zero byte ends the scan. "..M6...."
  // therefore sets multiple copies and six lines per inch.
  for (size_t i = 0; i < PrintDefaults::LETTER_COUNT && d.letters[i]; ++i) {
    // clang-format off
    switch (d.letters[i]) {
      case '6': o.six_lpi = true; o.eight_lpi = false; break;
      case '8': o.eight_lpi = true; o.six_lpi = false; break;
      case 'C': o.clear_overlay = true; break;
      case 'D': o.draft = true; break;
      case 'L': o.lines_adjusted = true; break;
      case 'S': o.small_text = true; break;
      case 'V': o.very_dark = true; break;
      case 'M': o.multiple = true; o.copies = d.copies >= 1 ? d.copies : 1; break;
      default: break;
    }
    // clang-format on
  }
}

// The reverse of reset_print_options: it changes only the defaults of the form in memory, and the
// form's file is not written here.
void install_print_options(Program& p) {
  const PrintOptions& o = p.print_options;
  PrintDefaults& d = p.form.settings.print_defaults;
  // Multiple copies count as on only with a count above 1; otherwise the slot gets '.' and the
  // stored count becomes 1.
  const bool on[8] = {o.draft,      o.clear_overlay, o.multiple && o.copies > 1,
                      o.six_lpi,    o.eight_lpi,     o.lines_adjusted,
                      o.small_text, o.very_dark};
  d.letters.fill(0);
  // Each slot gets its letter or '.', never zero, so a later reset reads all eight. Three copies
  // at six lines per inch, with the rest off, give "..M6....".
  for (int i = 0; i < 8; ++i) d.letters[i] = on[i] ? OPTION_LETTERS[i] : '.';
  d.copies = static_cast<uint8_t>(d.letters[2] == 'M' ? o.copies : 1);
  d.lines_per_page = static_cast<uint8_t>(o.lines_per_page);
  d.orientation = static_cast<uint8_t>(o.orientation);
  d.font = static_cast<uint8_t>(o.font_number);
}

std::string print_letters(const Program& p) {
  const auto& l = p.form.settings.print_defaults.letters;
  // After an install no slot is zero, so the text may have no terminator; the length is limited to
  // the array instead of relying on one.
  return std::string(l.data(), strnlen(l.data(), PrintDefaults::LETTER_COUNT));
}

// Every way out of the key loop is a break, so that the window is closed and the saved screen
// context restored before returning. Escape does not undo changes already made to the options; the
// next reset does.
bool print_setup_menu(Program& p) {
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, HelpList{320, 321});
  reset_print_options(p);

  WindowRecord w;
  win_create(s, w, 0, 0, 24, 79, FRAME_DOUBLE, colour_attr(p, COLOR_MAIN_BG, COLOR_BORDER_TEXT),
             colour_attr(p, COLOR_MAIN_BG, COLOR_MAIN_TEXT), OPEN_PLAIN);
  win_set_title(s, w, framed_title("Print Setup"), 2);
  win_open(s, w);
  for (const char* line : MENU_LINES) win_puts(s, line);
  win_puts(s, INPUT_LINE);
  win_printf(s, "\n\n Status:  Form size is %d lines by %d columns.", p.form.settings.lines, p.form.settings.columns);
  win_printf(s, "\n          Default printer is %s.", p.config.printer_name.c_str());
  win_puts(s, "\n NOTE:  Many printers don't support all options.  Use F1 for help!  Some");
  win_puts(s, "\n        combinations may not be valid for your printer.");
  // The '[' is at index 56 of the text. The newline at index 0 takes no column, so the bracket
  // stands in column 55 and 56 is the blank between the brackets.
  const int input_col = static_cast<int>(std::strchr(INPUT_LINE, '[') - INPUT_LINE);  // the "\n" makes it +1
  cursor_underline(s);

  bool result = false;
  for (;;) {
    // Redrawing on each pass means the key cases need only change the options, and side effects
    // such as V switching D off show up too. Drawing moves the cursor, so it is put back on the
    // input field afterwards.
    draw_status(p, w);
    win_goto(s, ROW_INPUT, input_col, &w);
    cursor_show(s);
    int key = key_get_upper(p);
    if (key == 'P' || key == keys::ENTER) {
      result = true;
      break;
    }
    if (key == 'E' || key == keys::ESC) break;
    PrintOptions& o = p.print_options;
    // The range test must come before strchr, which would match its closing zero for key 0 and
    // narrows larger codes to a char: 324 would pass as 'D' (68).
    if (key > 0 && key < 256 && std::strchr("DVCS68LMFURIA", key)) {
      win_goto(s, ROW_INPUT, input_col, &w);
      win_putc(s, static_cast<uint8_t>(key));
    }
    switch (key) {
      case 'D':
        o.draft = !o.draft;
        // Draft and very dark exclude each other: switching one on clears the other, while
        // switching one off leaves the other as it is.
        if (o.draft) o.very_dark = false;
        break;
      case 'V':
        o.very_dark = !o.very_dark;
        if (o.very_dark) o.draft = false;
        break;
      case 'C': o.clear_overlay = !o.clear_overlay; break;
      case 'S': o.small_text = !o.small_text; break;
      case '6':
        // Choosing a line pitch also restores the page length that goes with it, 11 inches of
        // paper: 6 x 11 = 66 lines here and 8 x 11 = 88 below. Any length set with L is lost.
        o.six_lpi = true;
        o.eight_lpi = o.lines_adjusted = false;
        o.lines_per_page = 66;
        break;
      case '8':
        o.eight_lpi = true;
        o.six_lpi = o.lines_adjusted = false;
        o.lines_per_page = 88;
        break;
      case 'L':
        ask_lines_per_page(p);
        // Compares the length with the normal one for the current pitch: 60 lines at six per inch
        // sets the flag, 88 at eight per inch does not.
        if ((o.lines_per_page != 66 && o.six_lpi) || (o.lines_per_page != 88 && o.eight_lpi)) o.lines_adjusted = true;
        break;
      case 'M':
        ask_copies(p);
        // Worked out from the count even when the prompt was escaped, so the flag follows whatever
        // count is kept: 1 turns it off, 3 turns it on.
        o.multiple = o.copies != 1;
        break;
      case 'F': ask_orientation(p); break;
      case 'U': ask_font(p); break;
      case 'R': reset_print_options(p); break;
      case 'I':
        install_print_options(p);
        show_install_notice(p);
        break;
      case 'A':
        // The check also succeeds when the user chose Ignore. After Abandon no dot is printed and
        // the menu carries on.
        if (check_printer_ready(p)) print_alignment_dot(p);
        break;
      default: error_beep(p); break;
    }
  }
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
  return result;
}

// False covers a menu left with Escape, a form that was not decrypted, an abandoned printer check
// and also a print that ran to its end, so it must not be read as "nothing was printed".
bool print_setup_and_run(Program& p) {
  if (!print_setup_menu(p)) return false;
  // The cells of an encrypted form are scrambled: it is printed only once
  // the decryption dialog has restored them.
  if (p.form.settings.encrypted && toggle_encryption(p) != 1) return false;
  if (!check_printer_ready(p)) return false;
  return print_form(p);
}

void print_named_form(Program& p, const std::string& path) {
  // The name is checked before the form in memory is cleared, so a missing file leaves that form
  // alone. Once past the clear, a failed read returns without printing and without bringing the
  // earlier form back.
  if (!regular_file_exists(path)) {
    report_name_not_found(p, path);
    return;
  }
  form_clear_storage(p.form, p.config.colors);
  p.form.settings.file_name = path;
  if (form_read(p, path) != FORM_READ_OK) return;
  print_setup_and_run(p);
}

}  // namespace qlwn
