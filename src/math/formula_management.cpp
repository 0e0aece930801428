/*
 * Drives a form's formula slots from the screen: slots are parsed and run in slot order, and
 * failures are shown with a caret under the offending character. The math menu dispatches to the
 * listing, the checker, the editor and the runner. Checking and execution both go through
 * formulas_run, which differs only in whether it evaluates, and an empty message in its result
 * means success. All of it works on the slot texts in the form's settings and on accumulators
 * shared between formulas. The editor refreshes the has_formulas flag on leaving, and the
 * automatic recalculation test relies on that flag.
 */
#include "math/formula_management.h"

#include <memory>

#include "macros/key_reader.h"
#include "math/formula_eval.h"
#include "platform/ascii.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/dialog_scope.h"
#include "screen/dialogs/line_input.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr int SCHEME_SECONDARY = 1;
constexpr int SCHEME_ALTERNATE = 2;
// Passed to line_input as the character set for formula entry. Letters appear in both cases
// because the editor converts the text to upper case only after the input ends.
constexpr const char* FORMULA_CHARS = "()*+-/=:~.0123456789LlCcKkAaBbDdEeFfGgIiMmNnOoPpQqRrSsTtUuVvWwXxYyZz@,";

// "\n " and as many blanks as the error position, then the caret.
std::string caret_line(int pos) { return "\n " + std::string(static_cast<size_t>(pos < 0 ? 0 : pos), ' ') + "^"; }

// Scans the slots afresh, so has_formulas can be set correctly after any mix of edits, insertions
// and deletions.
bool any_formula(const FormSettings& s) {
  for (const std::string& f : s.formulas)
    if (!f.empty()) return true;
  return false;
}

}  // namespace

// Out-of-range bounds are clamped rather than refused, and a range that ends up with first above
// last runs nothing and counts as success. Slots before the failing one have already been
// evaluated when the run stops, and nothing here undoes their results.
FormulaRunResult formulas_run(Program& p, bool execute, int first, int last) {
  FormulaRunResult result;
  auto work = std::make_unique<ParsedFormula>();  // one working record for the whole run
  Form& form = p.form;
  if (first < 0) first = 0;
  if (last >= FORMULA_COUNT) last = FORMULA_COUNT - 1;
  for (int k = first; k <= last; ++k) {
    const std::string& text = form.settings.formulas[k];
    if (text.empty()) continue;
    // The same record serves each slot because formula_parse clears it first. The accumulators are
    // handed to both parsing and evaluation, so slot order matters to formulas that use them.
    bool ok = formula_parse(*work, text, form_lines(form), form_columns(form), p.math.accumulators);
    if (ok && execute) ok = formula_evaluate(*work, form, p.math.accumulators);
    if (!ok) {
      // The message is copied out because the working record is destroyed when this function
      // returns.
      result.message = work->message;
      result.slot = k;
      result.pos = work->error_pos;
      break;
    }
  }
  return result;
}

void formulas_execute_all(Program& p) {
  Screen& s = p.screen;
  // Declared outside the block so that the outcome outlives the progress dialog. The dialog's
  // scope ends before the error report opens its own.
  FormulaRunResult result;
  {
    DialogScope dialog(p, HelpList{}, 12, 25, 14, 55, "Update Form Math", SCHEME_ALTERNATE);
    cursor_hide(s);
    win_puts(s, "  Executing math formulas.");
    result = formulas_run(p, true, 0, FORMULA_COUNT - 1);
  }
  if (!result.message.empty()) formula_execution_report(p, result);
}

// Expects a result with a non-empty message. The formula text is read again from the form by slot
// index, so the slots must not change between the run and this report.
void formula_execution_report(Program& p, const FormulaRunResult& result) {
  Screen& s = p.screen;
  DialogScope dialog(p, HelpList{147}, 7, 0, 16, 79, "Formula Execution Error", SCHEME_SECONDARY);
  cursor_hide(s);
  const std::string& text = p.form.settings.formulas[result.slot];
  win_printf(s, " Warning:  Execution error on formula number %d.", result.slot + 1);
  win_printf(s, "\n Description: %s", result.message.c_str());
  win_printf(s, "\n\n %s", text.c_str());
  // The formula was printed after a single blank, and caret_line also starts with one, so the
  // caret falls under the character at that position. With pos 3 the line is one blank, three more
  // blanks and the caret, below text[3].
  win_puts(s, caret_line(result.pos));
  win_puts(s, "\n\n Edit the formula or update the numbers in your form!  Execution of");
  win_puts(s, "\n additional formulas stopped at this point.  Press any key to continue.");
  error_beep(p);
  // Waiting here keeps the report on the screen, since the dialog's scope ends on return.
  key_get(p);
}

void formulas_show(Program& p) {
  Screen& s = p.screen;
  DialogScope dialog(p, HelpList{}, 0, 0, 24, 79, "Show Math Formulas", SCHEME_SECONDARY);
  for (int k = 0; k < FORMULA_COUNT; ++k) {
    win_printf(s, "\n  formula %d: %s", k + 1, p.form.settings.formulas[k].c_str());
    // Pauses after formulas 20, 40, 60, 80 and 100. The window is cleared only when another page
    // follows, so the last page ends the loop directly.
    if ((k + 1) % 20 == 0) {
      win_puts(s, "\n\n  Press any key to continue.  Press Esc to exit... ");
      const int key = key_get(p);
      if (key == keys::ESC || k + 1 == FORMULA_COUNT) break;
      win_clear(s);
    }
  }
}

// Collects every error although formulas_run stops at the first one: each pass restarts just
// behind the slot that failed. With errors in slots 4 and 30 the passes start at 0, 5 and 31, and
// the third finds nothing and ends the loop. A failure in the last slot sets start to
// FORMULA_COUNT, which ends it too.
void formulas_check_all(Program& p) {
  Screen& s = p.screen;
  DialogScope dialog(p, HelpList{146}, 0, 0, 24, 79, "Syntax Checking All Formulas", SCHEME_SECONDARY);
  win_puts(s, "\n Syntax checking all formulas...");
  bool any_error = false;
  int start = 0;
  while (start < FORMULA_COUNT) {
    FormulaRunResult r = formulas_run(p, false, start, FORMULA_COUNT - 1);
    if (r.message.empty()) break;
    // The heading is written only with the first error, so an error-free check shows the success
    // line alone.
    if (!any_error) {
      error_beep(p);
      win_puts(s, "\n\n  F#                          Error Message");
      win_puts(s, "\n " + std::string(3, '\xCD') + "  " + std::string(60, '\xCD'));
      any_error = true;
    }
    win_printf(s, "\n %3d  %s", r.slot + 1, r.message.c_str());
    start = r.slot + 1;
  }
  if (!any_error) win_puts(s, "\n\n All formulas look good.  No syntax errors found.");
  win_puts(s, "\n\n Press any key to continue.");
  key_get(p);
}

// Checks a single slot by passing it as both ends of the run. An empty slot is skipped by
// formulas_run, so erasing a formula brings up no error.
void formula_check_one(Program& p, int slot) {
  if (slot < 0 || slot >= FORMULA_COUNT) return;
  FormulaRunResult r = formulas_run(p, false, slot, slot);
  if (r.message.empty()) return;
  Screen& s = p.screen;
  DialogScope dialog(p, HelpList{144}, 14, 0, 22, 79, "Syntax Error in Formula", SCHEME_SECONDARY);
  cursor_hide(s);
  win_printf(s, " Warning:  Syntax error in the formula you just entered (%d).", slot + 1);
  win_printf(s, "\n Description: %s", r.message.c_str());
  win_printf(s, "\n\n %s", p.form.settings.formulas[slot].c_str());
  win_puts(s, caret_line(r.pos));
  win_puts(s, "\n\n Edit the formula and remove the error!  Press any key to continue. ");
  error_beep(p);
  key_get(p);
}

// Edits the slots in place, so changes are in the form's settings at once and Escape does not take
// them back. Two windows are used: the lower holds directions, copy buffer and input line, the
// upper shows ten slots at a time.
void formula_editor(Program& p) {
  Screen& s = p.screen;
  auto& formulas = p.form.settings.formulas;
  DialogScope dialog(p, HelpList{143}, 12, 0, 24, 79, "Edit/Directions Window -- Press Escape to Exit!",
                     SCHEME_ALTERNATE);
  WindowRecord& lower = dialog.window();
  win_puts(s, " Directions:  PgUp - Previous page  PgDn - Next page  Up/Dn arrows - Up/Down");
  win_puts(s, "\n              Home - First formula  End - Last formula");
  win_puts(s, "\n              Ins - Ins formula  Del - Del formula");
  win_puts(s, "\n              F9 - Copy to buffer  F10 - Copy from buffer");
  win_puts(s, "\n\n Press enter to create/edit the highlighted formula.  Escape to exit!");
  // These labels land on rows 7 and 9 of the lower window and are 8 characters wide. The cursor
  // positions (7, 9) and (9, 9) used below depend on that layout, so changing the directions text
  // means changing them as well.
  win_puts(s, "\n\n Buffer:\n\n   Edit:");

  WindowRecord& upper = dialog.open(0, 0, 11, 79, "Highlight a Formula", SCHEME_ALTERNATE);
  const int highlight = colour_attr(p, COLOR_SECOND_BG, COLOR_MAIN_TEXT);

  std::string buffer;
  int page = 0;  // first slot shown: 0, 10, ... 90
  int line = 0;  // highlighted line 0..9
  // All ten lines are redrawn before each key, so the key handlers only change the slots, page or
  // line and leave the display to the next pass.
  for (;;) {
    win_select(s, &upper);
    for (int r = 0; r < 10; ++r) {
      win_goto(s, r, 2, &upper);
      win_printf_attr(s, r == line ? highlight : upper.text_attr, " Formula %3d %-60s ", page + r + 1,
                      formulas[page + r].c_str());
    }
    const int slot = page + line;
    const int key = key_get(p);
    switch (key) {
      case keys::ENTER: {
        win_select(s, &lower);
        win_goto(s, 9, 9, &lower);
        cursor_show(s);
        line_input(p, 60, 0, keys::UP, keys::ENTER, keys::ENTER, keys::DOWN, FORMULA_CHARS, formulas[slot]);
        // The stored text is tidied before the check below, so the parser sees exactly what stays
        // in the slot.
        trim_blanks(formulas[slot]);
        upper_in_place(formulas[slot]);
        win_goto(s, 9, 9, &lower);
        // Blanks out the input field, so the next edit does not start over remains of this one.
        win_puts(s, std::string(60, ' '));
        cursor_hide(s);
        formula_check_one(p, slot);
        break;
      }
      // This break leaves only the switch; the test of the key after it ends the loop.
      case keys::ESC: p.abandon = true; break;
      case keys::F9:
        buffer = formulas[slot];
        win_select(s, &lower);
        win_goto(s, 7, 9, &lower);
        win_printf(s, "%-60s", buffer.c_str());
        break;
      // Pastes without a syntax check of its own; math_menu checks all formulas once the editor
      // closes. Before the first F9 the buffer is empty, so F10 then clears the slot.
      case keys::F10: formulas[slot] = buffer; break;
      // clang-format off
      case keys::HOME: line = 0; break;
      case keys::END: line = 9; break;
      case keys::CTRL_HOME: page = 0; line = 0; break;
      case keys::CTRL_END: page = 90; line = 9; break;
      // clang-format on
      case keys::UP:
        if (line == 0)
          error_beep(p);
        else
          --line;
        break;
      case keys::DOWN:
        if (line == 9)
          error_beep(p);
        else
          ++line;
        break;
      // Paging keeps the highlighted line, so slot 34 moves to slot 24.
      case keys::PGUP:
        if (page == 0)
          error_beep(p);
        else
          page -= 10;
        break;
      case keys::PGDN:
        if (page == 90)
          error_beep(p);
        else
          page += 10;
        break;
      case keys::INS:
        // Shifts from the end so that each text is moved before it is overwritten. For slot 97,
        // slot 99 takes 98, 98 takes 97, and 97 is cleared; the former text of the last slot is
        // dropped.
        for (int k = FORMULA_COUNT - 1; k > slot; --k) formulas[k] = formulas[k - 1];
        formulas[slot].clear();
        break;
      case keys::DEL:
        // Closes the gap in the opposite direction, from the deleted slot upwards. The last slot
        // must then be cleared, or its text would stand there twice.
        for (int k = slot; k < FORMULA_COUNT - 1; ++k) formulas[k] = formulas[k + 1];
        formulas[FORMULA_COUNT - 1].clear();
        break;
      default: error_beep(p); break;
    }
    if (key == keys::ESC) break;
  }

  // math_auto_recalc_due reads this flag instead of scanning the slots, so it has to follow the
  // edits made above.
  p.form.settings.has_formulas = any_formula(p.form.settings);
}

void auto_recalc_option(Program& p) {
  std::string current = "Current default is  .  Enable auto recalc for math";
  // Index 19 is the second blank after "is", just before the full stop. Rewording the text means
  // counting this index again.
  current[19] = p.config.auto_recalc;
  const MessageText text = {"Math Auto Recalc Option",
                            "",
                            "4",
                            "Would you like for the math to automatically update it's result areas",
                            "before printing completed completed forms, saving, and exporting?",
                            "",
                            current};
  const int answer = message_box(p, 'Y', MSG_CENTRED, SCHEME_SECONDARY, HelpList{149}, text);
  // Any other answer leaves the setting as it was.
  if (answer == 'Y' || answer == 'N') p.config.auto_recalc = static_cast<char>(answer);
}

void math_menu(Program& p) {
  std::string status = "A Auto recalc toggle, current status -->        ";
  // Index 41 is the second blank after the arrow, so the current setting appears one space behind
  // it.
  status[41] = p.config.auto_recalc;
  const MessageText text = {"User Defined Math Operations",
                            "SEMCA",
                            "7",
                            "S Show the math formulas installed for this form.",
                            "E Execute the math formulas and insert results in form.",
                            "M Modify the math formulas. (Only in master forms!)",
                            "C Check the formulas for possible syntax errors.",
                            status,
                            "",
                            "Press your selection (S, E, M, C, or A)? "};
  const int answer = message_box(p, 'O', MSG_CENTRED, SCHEME_SECONDARY, HelpList{140}, text);
  switch (answer) {
    case 'S': formulas_show(p); break;
    case 'E': formulas_execute_all(p); break;
    case 'M':
      // Only master forms may have their formulas modified. The full check follows because pasting
      // in the editor bypasses the check made on entry.
      if (p.form.settings.type == FORM_MASTER) {
        formula_editor(p);
        formulas_check_all(p);
      } else {
        error_beep(p);
      }
      break;
    case 'C': formulas_check_all(p); break;
    case 'A': auto_recalc_option(p); break;
    default: break;
  }
}

// Only tests and changes nothing. The menu's execute choice calls formulas_execute_all directly
// and is not bound by these conditions.
bool math_auto_recalc_due(const Program& p) {
  const FormSettings& s = p.form.settings;
  return p.config.auto_recalc == 'Y' && s.has_formulas && s.type == FORM_COMPLETED && !s.encrypted;
}

void math_auto_recalc(Program& p) {
  if (math_auto_recalc_due(p)) formulas_execute_all(p);
}

}  // namespace qlwn
