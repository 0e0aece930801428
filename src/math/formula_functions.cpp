// The 44 built-in functions: preparing a call's arguments (the selective
// functions' text range, range checks, reading location arguments and the
// value checks) and computing the result. Rates are in percent; PMT, RATE and
// CTERM work in monthly periods; the trigonometric functions take degrees.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "math/formula_eval.h"

namespace qlwn {

namespace {

// Computes one function call at a time for the formula evaluator. function_compute copies the
// call's parameter slots, settles which two arguments form a range, turns the other numeric
// arguments into checked doubles and then switches on the function. Ranges are gathered field by
// field inside the cases, while the rate search, the rounding and the accumulator spans have
// helpers of their own. Errors are recorded in f with a text position and returned as false; ACCZ
// and ACCI also change the accumulators as a side effect.
constexpr double DEGREE = 0.017453292520882225;
constexpr double POWERS_OF_TEN[10] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr double IRR_TOLERANCE = 1e-6;
constexpr int IRR_STEPS = 60;
constexpr int DDB_MAX_PERIOD = 9999;

constexpr const char* MSG_PLACES = "The valid range for the number of places for rounding is 9 to -9 including Zero !";
constexpr const char* MSG_ZERO_POWER = "Parameter 2 cannot be negative with a '0' Parameter 1 value.";
constexpr const char* MSG_ACC_RANGE = "The valid range for the Accumulators is 1 to 100 !";
constexpr const char* MSG_ACC_ORDER = "The start accumulator number must be less than the ending accumulator number !";
constexpr const char* MSG_NOT_A_NUMBER = "The result of this function is not a valid number !";
constexpr const char* MSG_IRR_GUESS = "The estimate of the rate must be greater than zero !";
constexpr const char* MSG_DDB_PERIOD = "The period must be from 1 to the life, and at most 9999 !";

// The digits of |v| before the decimal point, taken from v's
// 18-significant-digit decimal form, as a number.
double whole_part(double v) {
  const double a = std::fabs(v);
  if (a < 1.0) return 0.0;
  if (a >= 1e17) return a;  // already a whole number
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17e", a);
  const int exponent = std::atoi(buf + 20);  // "d.ddddddddddddddddde+XX"
  double w = buf[0] - '0';
  for (int k = 1; k <= exponent && k <= 17; ++k) w = w * 10 + (buf[k + 1] - '0');
  return w;
}

Statistic statistic_of(uint16_t func) {
  // Works because both function groups list their members in the order of Statistic: FN_SMIN -
  // FN_SAVG is 2, which is STAT_MIN. The two count functions have no Statistic and must not be
  // passed in.
  const int k = func >= FN_SAVG ? func - FN_SAVG : func - FN_AVG;
  return static_cast<Statistic>(k);
}

// Net present value of the cash flows at rate r (a fraction), less nothing.
double discounted(const RangeValues& flows, double r) {
  // The first flow is already one period away: a single 110 at r 0.1 is worth 100. A zero flow
  // still uses up its period.
  double sum = 0.0;
  for (int k = 0; k < flows.count; ++k) sum += flows.items[k].value * std::pow(1.0 + r, -(k + 1));
  return sum;
}

// Searches for the rate at which the discounted flows equal the investment. A positive diff means
// the flows are worth too little, so the rate goes down; otherwise it goes up. While the sign
// holds, the step stays; when it flips, the step shrinks to a tenth and the search resumes from
// whichever of the last two rates had the smaller gap. The direction rule supposes flows that lose
// value as the rate rises.
bool irr(ParsedFormula& f, const FormulaToken& call, double guess, double investment, const RangeValues& flows,
         double& result) {
  double r = guess / 100.0;
  // Cut by tenths until it is no larger than the starting rate: a guess of 12 gives r 0.12 and
  // step 0.1. A negative r would keep that loop going for ever, which is why FN_IRR demands a
  // guess above zero.
  double step = 1.0;
  while (step > r) step *= 0.1;
  double r_prev = r;
  double diff = investment - discounted(flows, r);
  bool refined = false;
  int count = 1;
  for (;;) {
    const double prev = diff;
    diff = investment - discounted(flows, r);
    if (diff > 0 && prev > 0) {
      r_prev = r;
      r -= step;
      refined = false;
    } else if (diff > 0) {
      // Going back to the earlier rate can flip the sign again without a new crossing; refined
      // keeps the step from shrinking twice for it.
      if (!refined) {
        step /= 10;
        refined = true;
      }
      if (diff < std::fabs(prev)) {
        r_prev = r;
        r -= step;
      } else {
        r = r_prev + step;
      }
    } else if (prev > 0) {
      if (!refined) {
        step /= 10;
        refined = true;
      }
      if (prev > std::fabs(diff)) {
        r_prev = r;
        r += step;
      } else {
        r = r_prev - step;
      }
    } else {
      r_prev = r;
      r += step;
      refined = false;
    }
    ++count;
    if (std::fabs(diff) < IRR_TOLERANCE) {
      result = r * 100.0;
      return true;
    }
    if (count > IRR_STEPS) {
      f.fail(guess / 100.0 < r ? "Estimate of Rate is too low." : "Estimate of Rate is too high.", call.pos);
      return false;
    }
  }
}

bool accumulator_span(ParsedFormula& f, const FormulaToken& call, double a, double b, int& first, int& last) {
  const double fa = std::trunc(a);
  const double fb = std::trunc(b);
  // Tested as doubles before the casts, so a huge number can't overflow an int. With the order
  // test below, both ends land in 1 to 100; equal ends select one accumulator.
  if (fa < 1 || fb > ACCUMULATOR_COUNT) {
    f.fail(MSG_ACC_RANGE, call.pos);
    return false;
  }
  if (fb < fa) {
    f.fail(MSG_ACC_ORDER, call.pos);
    return false;
  }
  first = static_cast<int>(fa);
  last = static_cast<int>(fb);
  return true;
}

bool rnd(ParsedFormula& f, const FormulaToken& call, const FormulaToken& places_arg, double x, double places,
         double& result) {
  // Negative values are rounded as their magnitude and keep their sign.
  const double sign = x < 0 ? -1.0 : 1.0;
  const double ax = std::fabs(x);
  if (places > 0) {
    const double n = std::trunc(places);
    if (n > 9) {
      f.fail(MSG_PLACES, places_arg.pos);
      return false;
    }
    const double p = POWERS_OF_TEN[static_cast<int>(n)];
    // For -2.346 and 2 places, 234.6 + 0.5 is cut to 235, giving -2.35.
    result = sign * whole_part(ax * p + 0.5) / p;
  } else if (places == 0) {
    result = sign * whole_part(ax + 0.5);
  } else {
    const double n = std::trunc(places);
    if (n == 0 || n < -9) {
      f.fail(MSG_PLACES, places_arg.pos);
      return false;
    }
    const double p = POWERS_OF_TEN[static_cast<int>(-n)];
    result = sign * whole_part(ax / p) * p;
  }
  return true;
}

}  // namespace

bool value_check(ParsedFormula& f, ValueCheck kind, const FormulaToken& arg, double v) {
  const char* msg = nullptr;
  switch (kind) {
    case CHECK_POSITIVE:
      if (!(v > 0)) msg = "Value must be Greater then Zero !!";
      break;
    case CHECK_NOT_NEGATIVE:
      if (!(v >= 0)) msg = "Value must be Greater then or Equal to Zero !!";
      break;
    case CHECK_NOT_ZERO:
      if (v == 0) msg = "Value must not be Equal to Zero !!";
      break;
    case CHECK_UNIT:
      if (!(v >= -1 && v <= 1)) msg = "Value must be between -1 and 1 inclusive !!";
      break;
    case CHECK_NONE: break;
  }
  if (msg) f.fail(msg, arg.pos);
  return msg == nullptr;
}

bool function_compute(ParsedFormula& f, Form& form, Accumulators& acc, const FormulaToken& call, double& result) {
  if (call.func >= FUNCTION_COUNT || call.call < 1 || call.call > f.call_count) {
    f.fail("Function Not Defined !", call.pos);
    return false;
  }
  const FunctionEntry& entry = FUNCTION_TABLE[call.func];
  const auto& slots = f.params[call.call - 1];
  // The arguments of this call; a selective function gets its text range's
  // far end as an extra argument for this call only.
  std::array<FormulaToken, 5> args{};
  int arity = entry.arity;
  int range = entry.range_param;
  for (int k = 0; k < arity; ++k) args[k] = slots[k];

  // The formula gives only the first text field; the far end is derived so that the text range
  // holds as many fields as the number range.
  if (entry.selective) {
    const FormulaToken key = args[0], text = args[1], from = args[2], to = args[3];
    FormulaToken text_end = text;
    int n = 0;
    if (from.line == to.line) {
      const int distance = std::abs(to.column - from.column);
      if (from.width == 0 || distance % from.width != 0) {
        f.fail("Range is not evenly divisible by width!", from.pos);
        return false;
      }
      // Numbers 5 wide from column 10 to 30 make 20 / 5 + 1 = 5 fields; texts 8 wide from column
      // 40 then end with the field starting at 72.
      n = distance / from.width + 1;
      text_end.column = static_cast<uint16_t>(text.column + (n - 1) * text.width);
    } else if (from.column == to.column) {
      n = std::abs(to.line - from.line) + 1;
      text_end.line = static_cast<uint16_t>(text.line + n - 1);
    } else {
      f.fail("Colunms or Lines must be equal for number Range!", from.pos);
      return false;
    }
    // From here the key is args[0], the texts run from args[1] to args[2] and the numbers from
    // args[3] to args[4]; the selective cases rely on this order.
    args = {key, text, text_end, from, to};
    arity = 5;
    range = 4;
  } else if (range > 0) {
    if (!range_check(f, form, args[range - 1], args[range])) return false;
  }

  std::array<double, 5> a{};
  for (int k = 0; k < arity; ++k) {
    // Range ends stay 0 in a; the cases take them from args.
    if (range > 0 && (k == range - 1 || k == range)) continue;
    if (entry.selective) continue;  // key and texts are compared as text
    const FormulaToken& t = args[k];
    if (t.kind == TK_LOCATION) {
      if (!field_inside(form, t.line, t.column, t.width)) {
        f.fail("Column width is outside of valid range of form!", t.pos);
        return false;
      }
      FieldValue v;
      if (!field_read_number(f, form, t.line, t.column, t.width, t.pos, v)) return false;
      a[k] = v.value;
    } else {
      a[k] = t.value;
    }
    if (k < 4 && !value_check(f, entry.checks[k], t, a[k])) return false;
  }

  switch (call.func) {
    case FN_CTERM: {
      // Yearly percent to monthly fraction: 12 becomes 0.01, and growing 100 to 200 then takes
      // about 69.7 months.
      const double r = a[0] / 1200;
      result = std::log(a[1] / a[2]) / std::log(1 + r);
      break;
    }
    case FN_DDB: {
      const double cost = a[0], salvage = a[1], life = a[2], period = a[3];
      if (period < 1 || period > life || period > DDB_MAX_PERIOD) {
        f.fail(MSG_DDB_PERIOD, args[3].pos);
        return false;
      }
      double total = 0, dep = 0;
      const int whole = static_cast<int>(period);
      for (int k = 1; k <= whole; ++k) {
        dep = (cost - total) * 2 / life;
        total += dep;
      }
      // The last period takes what is left above the salvage value. Cost 1000, salvage 100 and
      // life 5: four periods take 870.4, so the fifth gets 29.6.
      if (period == life) dep = cost - (total - dep) - salvage;
      result = dep;
      break;
    }
    case FN_FV: {
      const double r = a[1] / 100;
      // 100 a period at 10 percent for 2 periods gives 210.
      result = a[0] * (std::pow(1 + r, a[2]) - 1) / r;
      break;
    }
    case FN_IRR: {
      if (!(a[0] > 0)) {
        f.fail(MSG_IRR_GUESS, args[0].pos);
        return false;
      }
      RangeValues flows;
      if (!range_collect_numbers(f, form, args[2], args[3], CollectMode::AllFields, flows)) return false;
      if (!irr(f, call, a[0], a[1], flows, result)) return false;
      break;
    }
    case FN_NPV: {
      const double r = a[0] / 100;
      double sum = 0;
      int k = 0;
      // Summed while visiting, so RANGE_BUFFER_MAX doesn't limit this range. An empty field adds 0
      // but still advances k, which keeps later flows in their periods.
      bool ok = range_visit(f, form, args[1], args[2], args[1].pos, [&](int line, int column, int width) {
        FieldValue v;
        if (!field_read_number(f, form, line, column, width, args[1].pos, v)) return false;
        sum += v.value * std::pow(1 + r, -(++k));
        return true;
      });
      if (!ok) return false;
      result = sum;
      break;
    }
    case FN_PMT: {
      const double r = a[1] / 1200, n = a[2] * 12;
      result = a[0] * r / (1 - std::pow(1 + r, -n));
      break;
    }
    case FN_PV: {
      const double r = a[1] / 100;
      result = a[0] * (1 - std::pow(1 + r, -a[2])) / r;
      break;
    }
    case FN_RATE: result = (std::pow(a[0] / a[1], 1 / (12 * a[2])) - 1) * 100; break;
    case FN_SLN: result = (a[0] - a[1]) / a[2]; break;
    case FN_SYD: result = (a[0] - a[1]) * (a[2] - a[3] + 1) / (a[2] * (a[2] + 1) / 2); break;
    case FN_TERM: {
      const double r = a[1] / 100;
      // The inverse of FV: payments of 100 at 10 percent reach 210 after 2 periods.
      result = std::log(1 + a[2] * r / a[0]) / std::log(1 + r);
      break;
    }
    case FN_ABS: result = std::fabs(a[0]); break;
    case FN_DIFF: {
      // Dividing by the larger magnitude makes the order of the arguments irrelevant: 80 and 100
      // give 20 either way. Two zeros give a NaN, refused after the switch.
      const double m = a[0] * a[0] > a[1] * a[1] ? a[0] : a[1];
      result = std::fabs((a[1] - a[0]) / m) * 100;
      break;
    }
    case FN_SQRT: result = std::sqrt(a[0]); break;
    case FN_SQR: result = a[0] * a[0]; break;
    case FN_EXP: result = std::exp(a[0]); break;
    case FN_LN: result = std::log(a[0]); break;
    case FN_LOG: result = std::log10(a[0]); break;
    // The inverse functions return radians, while COS, SIN and TAN take degrees.
    case FN_ACOS: result = std::acos(a[0]); break;
    case FN_ASIN: result = std::asin(a[0]); break;
    case FN_ATAN: result = std::atan(a[0]); break;
    // The first argument is x and the second y, the reverse of std::atan2.
    case FN_ATAN2: result = std::atan2(a[1], a[0]); break;
    case FN_COS: result = std::cos(a[0] * DEGREE); break;
    case FN_SIN: result = std::sin(a[0] * DEGREE); break;
    case FN_TAN: result = std::tan(a[0] * DEGREE); break;
    case FN_POW:
    case FN_ROOT:
      if (a[0] == 0 && a[1] < 0) {
        f.fail(MSG_ZERO_POWER, call.pos);
        return false;
      }
      // A negative base with a fractional exponent gives a NaN, so ROOT of -8 and 3 is refused
      // below instead of returning -2.
      result = std::pow(a[0], call.func == FN_POW ? a[1] : 1 / a[1]);
      break;
    case FN_AVG:
    case FN_MAX:
    case FN_MIN:
    case FN_STD:
    case FN_SUM:
    case FN_VAR:
    case FN_COUNT: {
      RangeValues values;
      if (!range_collect_numbers(f, form, args[0], args[1], CollectMode::NumericOnly, values)) return false;
      result = call.func == FN_COUNT ? values.count : range_statistic(statistic_of(call.func), values);
      break;
    }
    case FN_SAVG:
    case FN_SMAX:
    case FN_SMIN:
    case FN_SSTD:
    case FN_SSUM:
    case FN_SVAR:
    case FN_SCOUNT: {
      const FormulaToken& key = args[0];
      // The argument loop above skips the key, so its bounds are checked here.
      if (!field_inside(form, key.line, key.column, key.width)) {
        f.fail("Column width is outside of valid range of form!", key.pos);
        return false;
      }
      RangeValues values;
      RangeTexts texts;
      // Numbers and texts are paired by index, so empty number fields are kept for now and dropped
      // by the status test in the loop below.
      if (!range_collect_numbers(f, form, args[3], args[4], CollectMode::AllFields, values)) return false;
      if (!range_collect_texts(f, form, args[1], args[2], texts)) return false;
      if (values.count != texts.count) {
        f.fail("The Numerical and String range must have the same number of elements !", call.pos);
        return false;
      }
      // The comparison is exact and the key keeps its blanks, so padding matters.
      const std::string key_text = field_read_text(form, key.line, key.column, key.width);
      RangeValues selected;
      for (int k = 0; k < values.count; ++k)
        if (texts.items[k] == key_text && values.items[k].status == FieldStatus::Number)
          selected.items[selected.count++] = values.items[k];
      result = call.func == FN_SCOUNT ? selected.count : range_statistic(statistic_of(call.func), selected);
      break;
    }
    case FN_RND:
      if (!rnd(f, call, args[1], a[0], a[1], result)) return false;
      break;
    case FN_ACCZ: {
      int first = 0, last = 0;
      if (!accumulator_span(f, call, a[0], a[1], first, last)) return false;
      for (int k = first; k <= last; ++k) acc[k - 1] = 0;
      result = 0;
      break;
    }
    case FN_ACCI: {
      int first = 0, last = 0;
      if (!accumulator_span(f, call, a[1], a[2], first, last)) return false;
      for (int k = first; k <= last; ++k) acc[k - 1] = a[0];
      result = a[0];
      break;
    }
    default: f.fail("Function Not Defined !", call.pos); return false;
  }
  // Last guard against overflow and undefined results, so that no NaN or infinity becomes an
  // operand of the steps.
  if (!std::isfinite(result)) {
    f.fail(MSG_NOT_A_NUMBER, call.pos);
    return false;
  }
  return true;
}

}  // namespace qlwn
