// Ranges: the rules a pair of range ends keeps, collecting the fields of a
// range into the buffers of the functions that need all values at once, and
// the statistics over them.
#include <cmath>
#include <cstdlib>

#include "math/formula_eval.h"

namespace qlwn {

namespace {
constexpr const char* MSG_RANGE_TOO_LONG = "A range can hold at most 79 fields for this function !";
}

// Accepts the two ends in either order, along one line or down one column. Two identical ends pass
// as a range of one field.
bool range_check(ParsedFormula& f, const Form& form, const FormulaToken& a, const FormulaToken& b) {
  if (a.kind != TK_LOCATION || b.kind != TK_LOCATION) {
    f.fail("This must be a Line/Column form location parameter !", a.kind != TK_LOCATION ? a.pos : b.pos);
    return false;
  }
  if (a.width != b.width) {
    f.fail("Widths must be the same size for the entire range!", a.pos);
    return false;
  }
  const int width = a.width;
  if (a.line == b.line) {
    const FormulaToken& far = a.column >= b.column ? a : b;
    // Columns count from 0, so a field may end exactly at the edge: in a form of 80 columns, width
    // 8 fits at column 72 but not at 73.
    if (far.column + width > form_columns(form)) {
      f.fail("Column width is outside of valid range of form!", a.pos);
      return false;
    }
    // Fields lie side by side, so the distance must be a whole number of widths. With width 8,
    // columns 10 and 34 are 24 apart and pass, giving four fields; 10 and 30 are 20 apart and
    // fail.
    if (std::abs(a.column - b.column) % width != 0) {
      f.fail("Entire Range Addition is not evenly divisible by width!", a.pos);
      return false;
    }
    return true;
  }
  if (a.column == b.column) {
    if (a.line >= form_lines(form) || b.line >= form_lines(form)) {
      f.fail("Invalid range addition. Line exceeded maximum Line range.", a.pos);
      return false;
    }
    // Every field down the column must lie inside the form as well.
    if (a.column + width > form_columns(form)) {
      f.fail("Column width is outside of valid range of form!", a.pos);
      return false;
    }
    return true;
  }
  f.fail("Invalid range addition. Either Lines or Columns must be equal", a.pos);
  return false;
}

// Fills out in visiting order; returning false from the callback stops the visit. After a failure
// out may hold part of the range and should not be used.
bool range_collect_numbers(ParsedFormula& f, const Form& form, const FormulaToken& from, const FormulaToken& to,
                           CollectMode mode, RangeValues& out) {
  out.count = 0;
  int visited = 0;
  return range_visit(f, form, from, to, from.pos, [&](int line, int column, int width) {
    // Counts fields visited, not values kept, so a range that is too long is refused even when
    // NumericOnly would skip most of it.
    if (++visited > RANGE_BUFFER_MAX) {
      f.fail(MSG_RANGE_TOO_LONG, from.pos);
      return false;
    }
    FieldValue v;
    if (!field_read_number(f, form, line, column, width, from.pos, v)) return false;
    if (mode == CollectMode::NumericOnly && v.status != FieldStatus::Number) return true;
    out.items[out.count++] = v;
    return true;
  });
}

bool range_collect_texts(ParsedFormula& f, const Form& form, const FormulaToken& from, const FormulaToken& to,
                         RangeTexts& out) {
  out.count = 0;
  return range_visit(f, form, from, to, from.pos, [&](int line, int column, int width) {
    // Every text is kept, so out.count doubles as the number of fields visited.
    if (out.count == RANGE_BUFFER_MAX) {
      f.fail(MSG_RANGE_TOO_LONG, from.pos);
      return false;
    }
    out.items[out.count++] = field_read_text(form, line, column, width);
    return true;
  });
}

double range_statistic(Statistic which, const RangeValues& values) {
  const int n = values.count;
  // An empty collection yields 0 for each statistic, which also avoids reading the first item and
  // dividing by zero.
  if (n < 1) return 0.0;
  double sum = 0.0;
  // Starting from the first value instead of 0 gives the right maximum when all values are
  // negative.
  double max = values.items[0].value;
  double min = max;
  for (int k = 0; k < n; ++k) {
    const double x = values.items[k].value;
    sum += x;
    if (x > max) max = x;
    if (x < min) min = x;
  }
  const double mean = sum / n;
  // The squared deviations need the finished mean, hence a second pass. Both divide by n, not n -
  // 1: for 2, 4 and 6 the mean is 4, the squares add up to 8, the variance is about 2.67 and the
  // deviation about 1.63.
  double squares = 0.0;
  if (which == STAT_STD || which == STAT_VAR)
    for (int k = 0; k < n; ++k) squares += (values.items[k].value - mean) * (values.items[k].value - mean);
  switch (which) {
    case STAT_MEAN: return mean;
    case STAT_MAX: return max;
    case STAT_MIN: return min;
    case STAT_STD: return std::sqrt(squares / n);
    case STAT_SUM: return sum;
    case STAT_VAR: return squares / n;
  }
  return 0.0;
}

}  // namespace qlwn
