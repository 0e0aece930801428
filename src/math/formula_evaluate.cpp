// Running the steps of a parsed formula: the operand pre-pass (fields read,
// calls computed, ranges and the destination checked), then the steps in
// order, then the result written right-aligned into the destination field
// or stored in an accumulator.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "math/formula_eval.h"

namespace qlwn {

namespace {

// Turns a parsed formula into a written result in two sweeps over the same step list. prepass
// first replaces field and function operands by plain values inside the tokens and checks the
// destination, so a bad field or a protected destination is reported before the arithmetic starts.
// execute then works through the steps, keeping each value in f.results under its step number for
// later steps to pick up, until the closing assignment goes to assign. formula_evaluate joins the
// two sweeps and marks the destination when either one fails.
constexpr double ROUNDING[10] = {0.5,      0.05,      0.005,      0.0005,      0.00005,
                                 0.000005, 0.0000005, 0.00000005, 0.000000005, 0.0000000005};
constexpr const char* MSG_OUTSIDE = "Column width is outside of valid range of form!";
constexpr const char* MSG_NOT_A_NUMBER = "The result of this formula is not a valid number !";

// Leaves the operand with a number in t.value, except a TK_RESULT, whose number exists only once
// execute has run the step it names. An empty field reads as 0.
bool resolve(ParsedFormula& f, Form& form, Accumulators& acc, FormulaToken& t, bool assignment) {
  switch (t.kind) {
    case TK_RESULT:
    case TK_CONSTANT: return true;
    case TK_LOCATION: {
      if (!field_inside(form, t.line, t.column, t.width)) {
        f.fail(MSG_OUTSIDE, t.pos);
        return false;
      }
      FieldValue v;
      if (!field_read_number(f, form, t.line, t.column, t.width, t.pos, v)) return false;
      t.value = v.value;
      return true;
    }
    case TK_FUNCTION: {
      double r = 0;
      if (!function_compute(f, form, acc, t, r)) return false;
      // The call is replaced by its value, so running the same record again would reuse this
      // number; the formula has to be parsed anew to recompute it.
      t.kind = TK_CONSTANT;
      t.value = r;
      return true;
    }
    default:
      f.fail(assignment ? "System Error #103 occured, Contact Vendor." : "System Error #106 occured, Contact Vendor.",
             t.pos);
      return false;
  }
}

bool prepass(ParsedFormula& f, Form& form, Accumulators& acc) {
  for (int s = 1; s <= f.step_count; ++s) {
    FormulaStep& step = f.steps[s];
    if (step.op.kind == TK_RANGE) {
      // Only the ends are checked here; the fields are read later, when execute visits the range.
      if (!range_check(f, form, step.left, step.right)) return false;
    } else if (step.op.kind == TK_ASSIGN) {
      if (!resolve(f, form, acc, step.right, true)) return false;
      const FormulaToken& dest = step.left;
      if (dest.kind == TK_LOCATION) {
        if (!field_inside(form, dest.line, dest.column, dest.width)) {
          f.fail(MSG_OUTSIDE, dest.pos);
          return false;
        }
        for (int c = dest.column; c < dest.column + dest.width; ++c) {
          if (form.flag(dest.line, c) & CellFlags::Protected) {
            f.fail("Destination for result crosses a protected area.", dest.pos);
            return false;
          }
        }
      }
    } else {
      if (!resolve(f, form, acc, step.left, false)) return false;
      if (!resolve(f, form, acc, step.right, false)) return false;
    }
  }
  return true;
}

double operand_value(const ParsedFormula& f, const FormulaToken& t) {
  if (t.kind == TK_RESULT) return t.result >= 1 && t.result <= FORMULA_STEPS_MAX ? f.results[t.result] : 0.0;
  return t.value;
}

bool assign(ParsedFormula& f, Form& form, Accumulators& acc, const FormulaToken& dest, double value) {
  if (dest.kind == TK_ACC_DEST) {
    // Accumulators take the unrounded double; numbers 1 to 100 map to indexes 0 to 99.
    acc[dest.acc - 1] = value;
    return true;
  }
  std::string text;
  bool zero = false;
  if (!format_field_value(value, dest.width, dest.decimals, text, zero)) {
    f.fail("Destination width is not large enough for the Result!", dest.pos);
    return false;
  }
  const int w = dest.width;
  // Width 8 and the text 12.50 give pad 3: three blanks, then the five characters. It can't be
  // negative, as longer text was refused above.
  const int pad = w - static_cast<int>(text.size());
  for (int k = 0; k < w; ++k) {
    uint8_t ch = ' ';
    if (!(f.zero_suppress && zero) && k >= pad) ch = static_cast<uint8_t>(text[k - pad]);
    form.cell(dest.line, dest.column + k).ch = ch;
  }
  return true;
}

bool execute(ParsedFormula& f, Form& form, Accumulators& acc) {
  for (int s = 1; s <= f.step_count; ++s) {
    const FormulaStep& step = f.steps[s];
    const double l = operand_value(f, step.left);
    const double r = operand_value(f, step.right);
    double v = 0;
    switch (step.op.kind) {
      case TK_MUL: v = l * r; break;
      case TK_ADD: v = l + r; break;
      case TK_SUB: v = l - r; break;
      case TK_DIV:
        // The first message is for the result of an earlier step, the second for an operand that
        // prepass has already resolved.
        if (r == 0) {
          f.fail(step.right.kind == TK_RESULT ? "This operation is Zero and Division by Zero is invalid!!"
                                              : "This field has a zero value.  Division by Zero is invalid!",
                 step.right.pos);
          return false;
        }
        v = l / r;
        break;
      case TK_RANGE: {
        bool ok = range_visit(f, form, step.left, step.right, step.left.pos, [&](int line, int column, int width) {
          FieldValue fv;
          if (!field_read_number(f, form, line, column, width, step.left.pos, fv)) return false;
          v += fv.value;
          return true;
        });
        if (!ok) return false;
        break;
      }
      case TK_ASSIGN:
        if (s != f.step_count) {
          f.fail("System Error #107 occured, Contact Vendor.", step.op.pos);
          return false;
        }
        return assign(f, form, acc, step.left, r);
      default: f.fail("System Error #104 occured, Contact Vendor.", step.op.pos); return false;
    }
    // Tested at each step so that an overflow is reported at the operator that caused it.
    if (!std::isfinite(v)) {
      f.fail(MSG_NOT_A_NUMBER, step.op.pos);
      return false;
    }
    f.results[s] = v;
  }
  f.fail("System Error #107 occured, Contact Vendor.", 0);  // no assignment step
  return false;
}

}  // namespace

bool format_field_value(double value, int width, int decimals, std::string& text, bool& zero) {
  text.clear();
  zero = false;
  if (!std::isfinite(value) || decimals < 0 || decimals > 9) return false;
  // Adds half a unit of the last shown decimal, away from zero, so that cutting off the digits
  // rounds: 12.346 with 2 decimals becomes 12.351 and shows as 12.35.
  const double v = value >= 0 ? value + ROUNDING[decimals] : value - ROUNDING[decimals];
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17e", std::fabs(v));  // 18 significant digits
  if (!std::isfinite(v)) return false;
  // Index 20 is the exponent's sign, after one digit, the point, 17 digits and the e. 12.351 has
  // exponent 1, so p is 2; 0.0045 gives a p of -2.
  const int p = std::atoi(buf + 20) + 1;  // digits before the decimal point
  // Every text this needs is longer than any field (at most 16 cells).
  if (p > 17) return false;
  char digits[18];
  digits[0] = buf[0];
  for (int k = 1; k < 18; ++k) digits[k] = buf[k + 1];
  auto digit = [&](int k) { return k < 18 ? digits[k] : '0'; };
  if (decimals > 0 && p > 0) {
    for (int k = 0; k < p; ++k) text += digit(k);
    text += '.';
    for (int k = 0; k < decimals; ++k) text += digit(p + k);
  } else if (decimals > 0) {
    text = "0.";
    // With p at -2, two zeros come before the first digit: 0.004 with 3 decimals is 0.0045 here
    // and gives 0.004.
    for (int k = 0; k < decimals; ++k) text += k < -p ? '0' : digit(k + p);
  } else if (p > 0) {
    for (int k = 0; k < p; ++k) text += digit(k);
  } else {
    text = "0";
  }
  // Judged on the rounded text, so -0.001 with 2 decimals shows as 0.00 without a minus sign.
  zero = text.find_first_not_of("0.") == std::string::npos;
  if (v < 0 && !zero) text.insert(text.begin(), '-');
  return static_cast<int>(text.size()) <= width;
}

bool formula_evaluate(ParsedFormula& f, Form& form, Accumulators& acc) {
  if (f.status != FormulaStatus::Ok || f.step_count < 1) {
    if (f.status != FormulaStatus::Error) f.fail("System Error #107 occured, Contact Vendor.", 0);
    return false;
  }
  if (prepass(f, form, acc) && execute(f, form, acc)) return true;
  // In an accepted formula the last step is the assignment, so its left token is the destination.
  // The fill is clipped to the form because that token may be the very one that failed its bounds
  // check.
  const FormulaToken& dest = f.steps[f.step_count].left;
  if (dest.kind == TK_LOCATION && dest.line < form_lines(form)) {
    const int end = std::min<int>(dest.column + dest.width, form_columns(form));
    for (int c = dest.column; c < end; ++c)
      if (!(form.flag(dest.line, c) & CellFlags::Protected)) form.cell(dest.line, c).ch = '*';
  }
  return false;
}

}  // namespace qlwn
