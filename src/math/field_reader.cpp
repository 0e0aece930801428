// Reading a field of the form as a number: a six-state scanner collects the
// sign, digits and point of the first number in the field and refuses a
// field that holds a second one.
#include <algorithm>
#include <charconv>

#include "math/formula_eval.h"

namespace qlwn {

namespace {

enum Action : uint8_t { KEEP, SKIP, ERR_P, ERR_N, ERR_S, ERR_D };
struct Move {
  Action action;
  uint8_t next;
};

// [state][digit, ".", sign, other]
constexpr Move SCANNER[6][4] = {
    {{KEEP, 1}, {KEEP, 2}, {KEEP, 5}, {SKIP, 0}},     // before the number
    {{KEEP, 1}, {KEEP, 2}, {SKIP, 4}, {SKIP, 4}},     // integer digits
    {{KEEP, 3}, {ERR_D, 0}, {ERR_P, 0}, {ERR_P, 0}},  // after "."
    {{KEEP, 3}, {SKIP, 4}, {SKIP, 4}, {SKIP, 4}},     // fraction digits
    {{ERR_N, 0}, {SKIP, 4}, {SKIP, 4}, {SKIP, 4}},    // after the number
    {{KEEP, 1}, {KEEP, 2}, {ERR_S, 0}, {SKIP, 4}},    // after a sign
};

const char* reason(Action a) {
  switch (a) {
    case ERR_P: return ",Expecting Number to follow '.' !";
    case ERR_N: return ",Contains 2 sets of numbers !";
    case ERR_S: return ",Contains 2 sets of '+' or '-' signs !";
    default: return ",Contains 2 sets of '.'s !";
  }
}

}  // namespace

int form_lines(const Form& form) { return std::clamp(form.settings.lines, 0, FORM_MAX_LINES); }
int form_columns(const Form& form) { return std::clamp(form.settings.columns, 0, FORM_MAX_COLUMNS); }

bool field_inside(const Form& form, int line, int column, int width) {
  return line >= 0 && line < form_lines(form) && column >= 0 && width >= 1 && column + width <= form_columns(form);
}

bool field_read_number(ParsedFormula& f, const Form& form, int line, int column, int width, int pos, FieldValue& out) {
  if (!cell_in_planes(line, column)) {
    f.fail("Column width is outside of valid range of form!", pos);
    return false;
  }
  char text[32];
  int n = 0;
  int state = 0;
  const int end = std::min(column + width, FORM_MAX_COLUMNS);
  for (int c = column; c < end; ++c) {
    const uint8_t ch = form.cell(line, c).ch;
    const int cls = ch >= '0' && ch <= '9' ? 0 : ch == '.' ? 1 : (ch == '+' || ch == '-') ? 2 : 3;
    const Move m = SCANNER[state][cls];
    if (m.action == SKIP) {
      state = m.next;
    } else if (m.action == KEEP) {
      if (n < static_cast<int>(sizeof text) - 1) text[n++] = static_cast<char>(ch);
      state = m.next;
    } else {
      f.fail("Field at line " + std::to_string(line + 1) + ",Col " + std::to_string(column + 1) + reason(m.action),
             pos);
      return false;
    }
  }
  if (state == 0) {
    out = FieldValue{0.0, FieldStatus::Empty};
    return true;
  }
  const char* p = text;
  if (n > 0 && *p == '+') ++p;
  double v = 0.0;
  auto r = std::from_chars(p, text + n, v);
  if (r.ec != std::errc()) v = 0.0;  // a lone sign or point
  out = FieldValue{v, FieldStatus::Number};
  return true;
}

std::string field_read_text(const Form& form, int line, int column, int width) {
  std::string s;
  const int end = std::min(column + width, FORM_MAX_COLUMNS);
  for (int c = column; c < end; ++c) s += static_cast<char>(form.cell(line, c).ch);
  return s;
}

}  // namespace qlwn
