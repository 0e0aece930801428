// What the user sees of form math: the Ctrl+U menu of the editor, the
// listing, syntax check and execution of a form's formulas with their error
// reports, the formula editor of master forms, the automatic-recalculation
// setting, and the rule under which other commands recalculate a form.
#pragma once

#include <string>

namespace qlwn {
struct Program;

// The outcome of a run over formula slots: an empty message when every
// formula ran, else the message, the slot index (0 to 99) and the position
// in that formula's text.
struct FormulaRunResult {
  std::string message;
  int slot = 0;
  int pos = 0;
};

// Parses (and with `execute` runs) the non-empty slots first..last in
// ascending order, stopping at the first error.
FormulaRunResult formulas_run(Program& p, bool execute, int first, int last);

// "Update Form Math": runs every formula and reports the first error.
void formulas_execute_all(Program& p);
void formula_execution_report(Program& p, const FormulaRunResult& result);
void formulas_show(Program& p);
void formulas_check_all(Program& p);
void formula_check_one(Program& p, int slot);
void formula_editor(Program& p);
void auto_recalc_option(Program& p);
// The Ctrl+U menu of the editor.
void math_menu(Program& p);

// Whether the form is recalculated before it is printed, saved or exported,
// when it is opened in the editor and after text is imported: automatic
// recalculation on, formulas present, a completed form, not encrypted.
bool math_auto_recalc_due(const Program& p);
// Runs formulas_execute_all when math_auto_recalc_due holds.
void math_auto_recalc(Program& p);

}  // namespace qlwn
