/*
 * Carries out the drawing commands on the open form: a command checks or asks what it needs, has
 * the cell code change the form, then recolours, because the cell writers leave colours alone. The
 * two line keys share line_press and keep one anchor each in the form's settings, so a line may
 * span two separate key commands. Commands with their own window save the screen context first,
 * and close the window before restoring it. A refusal returns before a cell is touched.
 */
#include "editor/graphics/line_commands.h"

#include <string>

#include "editor/cursor_movement.h"
#include "editor/graphics/junction_patch.h"
#include "editor/graphics/line_cells.h"
#include "editor/graphics/line_palette_sets.h"
#include "forms/form_model.h"
#include "macros/key_reader.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/message_box.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// Window title positions of the window library.
constexpr int TITLE_TOP_LEFT = 1;

// The colours follow the flags and the block again after a drawing command.
void recolour_form(Program& p) {
  form_recolour_rect(p.form, p.config.colors, p.form.settings.lines, p.form.settings.columns);
}

// Any answer other than Y counts as a refusal, so callers simply return on false.
bool confirmed(Program& p, const HelpList& help, const MessageText& text) {
  return message_box(p, 'Y', MSG_CENTRED, 1, help, text) == 'Y';
}

BlockRect whole_form(const Form& f) { return BlockRect{0, 0, f.settings.lines - 1, f.settings.columns - 1}; }

// One press of F5 or F6: `own` is the key's anchor, `other` the other key's,
// which every press clears.
void line_press(Program& p, LineAnchor& own, LineAnchor& other, uint8_t horizontal, uint8_t vertical,
                const MessageText& error) {
  // F5, F6, F5 therefore draws nothing: F6 drops the F5 anchor and the third press sets a fresh
  // one.
  other = LineAnchor{};
  LinePress done = two_press_line(p.form, own, CellPos{current_line(p), current_column(p)}, horizontal, vertical);
  if (done == LinePress::Diagonal) {
    error_beep(p);
    message_box(p, 'A', MSG_CENTRED, 1, HelpList{}, error);
  }
  // An anchoring or diagonal press wrote no cell, so it needs no recolouring.
  if (done == LinePress::Drawn) recolour_form(p);
}

// Reads keys until a digit 1 to 9 (returned) or Escape (0); others beep.
int read_step(Program& p) {
  for (;;) {
    int key = key_get(p);
    if (key == keys::ESC) return 0;
    // The key 0 beeps like other wrong keys, which keeps the return value 0 free to mean cancel;
    // '7' - '0' gives 7.
    if (key >= '1' && key <= '9') return key - '0';
    error_beep(p);
  }
}

// The grid dialog once the block is known to be marked; returns whether to
// draw, with the steps.
bool ask_grid_steps(Program& p, int& vertical, int& horizontal) {
  Screen& s = p.screen;
  win_puts(s, " Available grid styles are selected using the Alt+L");
  win_puts(s, "\n command.  You can choose from single, double line,");
  win_puts(s, "\n etc.  All text in the block will be erased!");
  win_puts(s, "\n\n OK to draw the grid (Y/N)? ");
  int answer = key_get_upper(p);
  // Escape and N leave quietly; a key other than Y beeps and also cancels, without asking again.
  if (answer == keys::ESC || answer == 'N') return false;
  if (answer != 'Y') {
    error_beep(p);
    return false;
  }
  win_printf(s, "%c", answer);
  win_puts(s, "\n\n Vertical step for lines (1-9)? ");
  vertical = read_step(p);
  // After a cancel the steps may hold 0 or be half set, so the caller uses them only when the
  // result is true.
  if (vertical == 0) return false;
  win_printf(s, "%d", vertical);
  win_puts(s, "\n Horziontal step for lines (1-9)? ");
  horizontal = read_step(p);
  if (horizontal == 0) return false;
  win_printf(s, "%d", horizontal);
  return true;
}

// One row (0 to 4) of the picture of a palette set in the palette window.
std::string palette_picture_row(const LinePalette& set, int row) {
  auto c = [&set](int slot) { return static_cast<char>(set[slot]); };
  std::string h4(4, c(SLOT_HORIZONTAL));
  std::string gap(4, ' ');
  // Each row is 11 characters wide, 1 + 4 + 1 + 4 + 1; rows 1 and 3 take the default case with the
  // three verticals.
  switch (row) {
    case 0: return c(SLOT_TOP_LEFT) + h4 + c(SLOT_TEE_DOWN) + h4 + c(SLOT_TOP_RIGHT);
    case 2: return c(SLOT_TEE_RIGHT) + h4 + c(SLOT_CROSS) + h4 + c(SLOT_TEE_LEFT);
    case 4: return c(SLOT_BOTTOM_LEFT) + h4 + c(SLOT_TEE_UP) + h4 + c(SLOT_BOTTOM_RIGHT);
    default: return c(SLOT_VERTICAL) + gap + c(SLOT_VERTICAL) + gap + c(SLOT_VERTICAL);
  }
}

// The four sets side by side, numbered, each row after a line feed.
std::string palette_pictures() {
  std::string text = "\n";
  for (int row = 0; row < 5; ++row) {
    // Both prefixes put four characters after the line feed, and both separators below are six
    // wide, so the pictures line up while set numbers have one digit.
    text += row == 0 ? "\n  1 " : "\n    ";
    for (int n = 1; n <= PALETTE_SET_COUNT; ++n) {
      if (n > 1) text += row == 0 ? "    " + std::to_string(n) + " " : std::string(6, ' ');
      text += palette_picture_row(palette_set(n), row);
    }
  }
  return text;
}

// The extra characters of the sets: ░ ▒ ▓ █ ▌▐ ▀ ▄, α ß Γ π Σ σ µ τ and
// Φ Θ Ω δ ∞ φ ε; set 4 has none.
constexpr char PALETTE_EXTRAS[] =
    "\n    \xB0 \xB1 \xB2 \xDB \xDD\xDE \xDF \xDC   \xE0 \xE1 \xE2 \xE3 \xE4 \xE5 \xE6 \xE7  "
    "\xE8 \xE9 \xEA \xEB \xEC \xED \xEE    reserved";

}  // namespace

void draw_line(Program& p) {
  FormSettings& s = p.form.settings;
  // The palette is read at each press, so the line takes the palette in force at the second one.
  line_press(p, s.draw_anchor, s.erase_anchor, p.form.palette[SLOT_HORIZONTAL], p.form.palette[SLOT_VERTICAL],
             {"Draw Line Error", "", "4", "Error in coordinates for drawing line!  F5 can draw",
              "vertical or horizontal lines.  Please re-enter both",
              "points for the line by moving the cursor and pressing", "F5 at the end points."});
}

void erase_line(Program& p) {
  FormSettings& s = p.form.settings;
  // The anchors swap places against draw_line, and blanks for both directions make the same line
  // code erase.
  line_press(p, s.erase_anchor, s.draw_anchor, CHAR_BLANK, CHAR_BLANK,
             {"Erase Line Error", "", "4", "Error in coordinates for erasing line!  F6 can be used",
              "for vertical or horizontal lines.  Please re-enter both",
              "both points for the line by moving the cursor and pressing", "F6 at the end points."});
}

void draw_border(Program& p) {
  if (!confirmed(p, HelpList{111},
                 {"Add Border To Form", "", "3", "All characters around the outside of the",
                  "form will be overwritten if you add a", "border.  OK to add border"}))
    return;
  box_outline(p.form, p.form.palette, whole_form(p.form));
  recolour_form(p);
}

void erase_border(Program& p) {
  if (!confirmed(p, HelpList{112}, {"Erase Border", "", "1", "OK to erase border"})) return;
  // box_outline takes its characters from a palette, so an all-blank one turns the outline into an
  // eraser. Entry 20 keeps the zero that ends a palette's text; the outline itself reads only
  // slots 0 to 5.
  LinePalette blanks;
  blanks.fill(CHAR_BLANK);
  blanks[20] = 0;
  box_outline(p.form, blanks, whole_form(p.form));
  recolour_form(p);
}

void draw_box(Program& p) {
  if (!p.form.view.block_marked) {
    error_beep(p);
    message_box(p, 'A', MSG_CENTRED, 1, HelpList{180},
                {"Draw Box Using Marked Block", "", "3", "You must first mark the outline",
                 "of the box using block commands", "before you can draw a box!"});
    return;
  }
  if (!confirmed(p, HelpList{180},
                 {"Draw Box Using Marked Block", "", "5", "Available box border styles are selected using",
                  "the Alt L command.  You can choose from single,", "double line, etc.", "", "OK to draw the box"}))
    return;
  box_outline(p.form, p.form.palette, block_marks(p.form.view));
  recolour_form(p);
}

// Both outcomes of the mark test share one window and the same closing steps, so a cancelled
// dialog also restores the screen context. The form is changed only when ask_grid_steps returns
// true.
void draw_grid(Program& p) {
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, HelpList{175});
  WindowRecord w;
  dialog_window_create(p, w, 8, 12, 17, 68, "");
  win_set_title(s, w, framed_title("Draw Grid Using Marked Block"), TITLE_TOP_LEFT);
  win_open(s, w);
  cursor_underline(s);
  cursor_show(s);
  if (!p.form.view.block_marked) {
    error_beep(p);
    win_puts(s, "\n You must first mark the outline of the box using");
    win_puts(s, "\n block commands before you can draw a grid!");
    win_puts(s, "\n\n Press any key to continue.");
    key_get(p);
  } else {
    int vertical = 0;
    int horizontal = 0;
    if (ask_grid_steps(p, vertical, horizontal)) {
      // The cells change in the form while the window is still open; the redraw that follows the
      // command shows them.
      grid_fill(p.form, block_marks(p.form.view), vertical, horizontal);
      recolour_form(p);
    }
  }
  cursor_hide(s);
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
}

void cfo_grid(Program& p) {
  if (!confirmed(p, HelpList{311, 312},
                 {"Add CFO Grid", "", "5", "This command will add a Clear Forms Overlay grid to your",
                  "form.  It will overwrite any unprotected text giving you",
                  "a pattern to overlay on a preprinted form.", "", "OK to overwrite form with grid"}))
    return;
  // Cleared before the recolouring, since colours follow the block as well as the flags.
  p.form.view.block_marked = false;
  cfo_grid_fill(p.form);
  form_recolour_all(p.form, p.config.colors);
}

// Changes only the form's palette: cells already drawn keep their characters, and later drawing
// commands read the new set.
void choose_palette(Program& p) {
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, HelpList{170, 171});
  WindowRecord w;
  dialog_window_create(p, w, 4, 4, 20, 75, "Line Graphics Default Palette");
  win_open(s, w);
  win_puts(s, " Available graphics palette sets to choose from are:");
  win_puts(s, palette_pictures());
  win_puts(s, PALETTE_EXTRAS);
  win_puts(s, "\n\n The default set you pick will be used by the different commands in");
  win_puts(s, "\n Quillon to select character types.  Some of the commands affected");
  win_puts(s, "\n are draw line, draw border, draw box, etc.");
  win_puts(s, "\n Default set consists of the characters: " + palette_text(p.form.palette));
  win_puts(s, "\n\n Which graphics set do you want (1-4)? ");
  cursor_underline(s);
  cursor_show(s);
  int key = key_get(p);
  // With four sets the accepted keys are '1' to '4', and '3' - '0' picks set 3. Escape keeps the
  // palette quietly, other keys keep it with a beep.
  if (key >= '1' && key <= '0' + PALETTE_SET_COUNT)
    p.form.palette = palette_set(key - '0');
  else if (key != keys::ESC)
    error_beep(p);
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
}

void patch_form(Program& p) {
  // Below message level 3 the && stops early, so the form is patched without a question.
  if (p.config.message_level >= 3 &&
      !confirmed(p, HelpList{120},
                 {"Patch Form", "", "6", "This command \"patches\" all the character graphic symbols",
                  "in the form to try and connect them.  It scans the form",
                  "and tries to make a logical guess as to what symbol to",
                  "substitue for the current one to make everything solid.", "", "Patch the form anyways"}))
    return;
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  WindowRecord w;
  dialog_window_create(p, w, 11, 27, 13, 52, "Patching Form");
  win_open(s, w);
  win_puts(s, "   Please wait ... ");
  cursor_underline(s);
  cursor_show(s);
  patch_cells(p.form);
  recolour_form(p);
  dialog_window_close(p, w);
  restore_screen_context(s, saved);
}

}  // namespace qlwn
