// Executing a parsed formula over the form: reading fields as numbers,
// ranges, the built-in functions, the steps and the right-aligned output
// into the destination field. All arithmetic is in doubles; every error ends
// the formula with a message and a position in the formula text.
#pragma once

#include <array>
#include <string>

#include "forms/form_model.h"
#include "math/formula.h"

namespace qlwn {

enum class FieldStatus { Number, Empty };

struct FieldValue {
  double value = 0.0;
  FieldStatus status = FieldStatus::Empty;
};

// The most fields a function that buffers its range (the aggregates, the
// selective functions and IRR) takes.
constexpr int RANGE_BUFFER_MAX = 79;

struct RangeValues {
  int count = 0;
  std::array<FieldValue, RANGE_BUFFER_MAX> items{};
};

struct RangeTexts {
  int count = 0;
  std::array<std::string, RANGE_BUFFER_MAX> items{};
};

enum class CollectMode { NumericOnly, AllFields };

enum Statistic { STAT_MEAN, STAT_MAX, STAT_MIN, STAT_STD, STAT_SUM, STAT_VAR };

// The lines and columns of the form, limited to the planes.
int form_lines(const Form& form);
int form_columns(const Form& form);

// Whether the field of `width` cells at (line, column), counted from 0, lies
// inside the form.
bool field_inside(const Form& form, int line, int column, int width);

// Reads the field at `loc` as a number. On an error ("Field at line ...") the
// formula fails at `pos`.
bool field_read_number(ParsedFormula& f, const Form& form, int line, int column, int width, int pos, FieldValue& out);
// The field's characters as they stand, blanks included.
std::string field_read_text(const Form& form, int line, int column, int width);

// The rules a pair of range ends must keep.
bool range_check(ParsedFormula& f, const Form& form, const FormulaToken& a, const FormulaToken& b);

// Calls visit(line, column, width) for each field of the range from a to b
// in visiting order; refuses (at `pos`) a field outside the form. Returns
// false when the visit stopped on an error (visit returning false included).
template <typename Visit>
bool range_visit(ParsedFormula& f, const Form& form, const FormulaToken& a, const FormulaToken& b, int pos,
                 Visit&& visit) {
  if (a.line == b.line) {
    const FormulaToken& start = a.column <= b.column ? a : b;
    const FormulaToken& far = a.column <= b.column ? b : a;
    const int width = start.width < 1 ? 1 : start.width;
    const int last_column = far.column + far.width - 1;
    for (int c = start.column; c <= last_column; c += width) {
      if (!field_inside(form, start.line, c, width)) {
        f.fail("Column width is outside of valid range of form!", pos);
        return false;
      }
      if (!visit(static_cast<int>(start.line), c, width)) return false;
    }
    return true;
  }
  if (a.column == b.column) {
    const FormulaToken& start = a.line <= b.line ? a : b;
    const FormulaToken& far = a.line <= b.line ? b : a;
    for (int l = start.line; l <= far.line; ++l) {
      if (!field_inside(form, l, start.column, start.width)) {
        f.fail(l >= form_lines(form) ? "Invalid range addition. Line exceeded maximum Line range."
                                     : "Column width is outside of valid range of form!",
               pos);
        return false;
      }
      if (!visit(l, static_cast<int>(start.column), static_cast<int>(start.width))) return false;
    }
    return true;
  }
  f.fail("Invalid range addition. Either Lines or Columns must be equal", pos);
  return false;
}

bool value_check(ParsedFormula& f, ValueCheck kind, const FormulaToken& arg, double value);

bool range_collect_numbers(ParsedFormula& f, const Form& form, const FormulaToken& from, const FormulaToken& to,
                           CollectMode mode, RangeValues& out);
bool range_collect_texts(ParsedFormula& f, const Form& form, const FormulaToken& from, const FormulaToken& to,
                         RangeTexts& out);
double range_statistic(Statistic which, const RangeValues& values);

// Computes the call `call` (a TK_FUNCTION token) into `result`.
bool function_compute(ParsedFormula& f, Form& form, Accumulators& acc, const FormulaToken& call, double& result);

// The text a value shows in a field of `width` cells with `decimals`
// decimals; false when it does not fit. `zero` tells whether it shows as 0.
bool format_field_value(double value, int width, int decimals, std::string& text, bool& zero);

// Runs a formula that formula_parse accepted. Writes the destination field
// (characters only) or accumulator; after an error the destination's
// unprotected cells are filled with "*".
bool formula_evaluate(ParsedFormula& f, Form& form, Accumulators& acc);

}  // namespace qlwn
