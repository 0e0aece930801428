// Argument binding and the operator-precedence pass that turns the tokens of
// a formula into steps; formula_parse runs the three passes.
#include "math/formula.h"

namespace qlwn {

namespace {

constexpr const char* MSG_NOT_LOCATION = "This Parameter for this Function can only be a Line-Colunm !";
constexpr const char* MSG_TOO_SOON = "Formula and Function terminated too soon, Expecting a ')'";
constexpr const char* MSG_NESTED_CALL = "A function cannot be a parameter of another function.";
constexpr const char* MSG_SYSTEM = "System Error Occured with This function, Contact Vendor.";
constexpr const char* MSG_PARAM_COUNT = "Incorrect number of Parameters provided";
constexpr const char* MSG_TOO_MANY_CALLS = "At most 3 functions are allowed in one formula";
constexpr const char* MSG_TOO_LONG = "A formula can hold at most 60 characters";
constexpr const char* MSG_TOO_DEEP = "Formula is nested too deeply, simplify it";
constexpr const char* MSG_TOO_MANY_STEPS = "Formula has too many operations, simplify it";
constexpr const char* MSG_COMMA = "A ',' is only allowed between the parameters of a function";
constexpr const char* MSG_RANGE_PAREN = "A range cannot be followed by a ')'";
constexpr const char* MSG_RANGE_LPAREN = "A range cannot be followed by a '('";
constexpr const char* MSG_FORMULA = "Error in formula ";

// The caller passes only the four arithmetic operators and the range operator, so the default case
// stands for ':'.
const char* operator_in_call_message(uint16_t kind) {
  switch (kind) {
    case TK_MUL: return "'*' not allowed, Expecting a ')'";
    case TK_ADD: return "'+' not allowed, Expecting a ')'";
    case TK_SUB: return "'-' not allowed, Expecting a ')'";
    case TK_DIV: return "'/' not allowed, Expecting a ')'";
    default: return "':' not allowed, Expecting a ')'";
  }
}

// Precedence of the topmost operator t (row) against the incoming operator o
// (column), both by operator code; row 1 (")") is never on the stack.
// S shift, R reduce, P pop "(", A accept, E error.
constexpr const char* PRECEDENCE[9] = {
    "SPSSSSEEE",  // (
    "EEEEEEEEE",  // )
    "SRRRRREER",  // *
    "SRSRRSEER",  // +
    "SRSRRSEER",  // -
    "SRRRRREER",  // /
    "SESSSSESR",  // =
    "EEEEEEEER",  // :
    "EEEEEESEA",  // bottom mark
};

constexpr const char* EQUAL = "Only one equal operator allowed";
constexpr const char* WANT_EQUAL = "Expecting a '='";

// Messages of the error pairs; nullptr where the pair cannot be an error.
// clang-format off
constexpr const char* PAIR_MESSAGES[9][9] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, EQUAL,
     "The range operator not allowed with parenthesis", "Unexpected end of formula, need a ')'"},
    {MSG_FORMULA, MSG_FORMULA, MSG_FORMULA, MSG_FORMULA, MSG_FORMULA, MSG_FORMULA, MSG_FORMULA, MSG_FORMULA,
     MSG_FORMULA},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, EQUAL,
     "The range operator not allowed with Multiplication operator", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, EQUAL,
     "The range operator not allowed with the Addition operator", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, EQUAL,
     "The range operator not allowed with the Subtraction operator", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, EQUAL,
     "The range operator not allowed with the Division operator", nullptr},
    {nullptr, "Too many right parenthesis", nullptr, nullptr, nullptr, nullptr, EQUAL, nullptr, nullptr},
    {MSG_RANGE_LPAREN, MSG_RANGE_PAREN, "The Multiplication operator not allowed with Range operator",
     "The Addition operator not allowed with the Range operator",
     "The Subtraction operator not allowed with the Range operator",
     "The Division operator not allowed with the Range operator", EQUAL, "Only one Range operator allowed",
     nullptr},
    {WANT_EQUAL, WANT_EQUAL, WANT_EQUAL, WANT_EQUAL, WANT_EQUAL, WANT_EQUAL, nullptr, WANT_EQUAL, nullptr},
};
// clang-format on

bool is_operator(uint16_t kind) { return kind <= TK_END; }
// TK_RESULT belongs here because the outcome of one step can be an operand of the next.
bool is_operand(uint16_t kind) {
  return kind == TK_LOCATION || kind == TK_FUNCTION || kind == TK_ACC_DEST || kind == TK_CONSTANT || kind == TK_RESULT;
}

}  // namespace

// Resets only counts, flags and the error state. Old tokens, steps and parameters stay in their
// arrays and are hidden by the zero counts, so readers must go by the counts.
void ParsedFormula::clear() {
  token_count = 0;
  has_function = false;
  step_count = 0;
  call_count = 0;
  zero_suppress = false;
  status = FormulaStatus::InProgress;
  message.clear();
  error_pos = 0;
}

// Only records the error; the caller still has to return false. A later call would replace the
// message, which is why callers stop right after it.
void ParsedFormula::fail(const std::string& text, int position) {
  status = FormulaStatus::Error;
  message = text;
  error_pos = position < 0 ? 0 : position;
}

// Moves the arguments of each call out of the token list into f.params and leaves just the
// function token, which the operator pass then treats as a plain operand. A call with two
// arguments shrinks from six tokens (name, parenthesis, argument, comma, argument, parenthesis) to
// one.
bool formula_bind_arguments(ParsedFormula& f) {
  int call = 0;
  for (int t = 0; t < f.token_count; ++t) {
    FormulaToken& fn = f.tokens[t];
    if (fn.kind != TK_FUNCTION) continue;
    if (call == FORMULA_CALLS_MAX) {
      f.fail(MSG_TOO_MANY_CALLS, fn.pos);
      return false;
    }
    // Calls are numbered from 1, while their parameters are stored from index 0, hence the call -
    // 1 below.
    fn.call = static_cast<uint16_t>(++call);
    auto& slots = f.params[call - 1];
    // The record is reused from formula to formula, so parameters of an earlier one must be wiped.
    slots.fill(FormulaToken{});
    const FunctionEntry& entry = FUNCTION_TABLE[fn.func];
    int count = 0;
    int k = t + 1;
    for (; k < f.token_count; ++k) {
      const FormulaToken& a = f.tokens[k];
      if (a.kind == TK_RPAREN) break;
      switch (a.kind) {
        case TK_LPAREN:
        case TK_COMMA: break;
        case TK_LOCATION:
        case TK_CONSTANT: {
          ++count;
          // The arity test comes first so that kinds is not read past the parameters the function
          // has. A constant is refused where the table demands a location.
          if (a.kind == TK_CONSTANT && count <= entry.arity && entry.kinds[count - 1] == ARG_LOC) {
            f.fail(MSG_NOT_LOCATION, a.pos);
            return false;
          }
          // Arguments beyond the arity are counted but not kept: the count
          // then differs from the arity and the call is refused at its ")".
          if (count <= entry.arity) {
            FormulaToken& s = slots[count - 1];
            s.kind = a.kind;
            s.pos = a.pos;
            s.line = a.line;
            s.column = a.column;
            s.width = a.width;
            s.decimals = a.decimals;
            if (a.kind == TK_CONSTANT) s.value = a.value;
          }
          break;
        }
        case TK_MUL:
        case TK_ADD:
        case TK_SUB:
        case TK_DIV:
        case TK_RANGE: f.fail(operator_in_call_message(a.kind), a.pos); return false;
        // The end mark inside the argument loop means the closing parenthesis was not found.
        case TK_END: f.fail(MSG_TOO_SOON, a.pos); return false;
        case TK_FUNCTION: f.fail(MSG_NESTED_CALL, a.pos); return false;
        default: f.fail(MSG_SYSTEM, fn.pos); return false;
      }
    }
    if (k >= f.token_count) {  // cannot happen: the list always ends with TK_END
      f.fail(MSG_TOO_SOON, fn.pos);
      return false;
    }
    if (count != entry.arity) {
      f.fail(MSG_PARAM_COUNT, fn.pos);
      return false;
    }
    // Marks everything from the opening to the closing parenthesis, then continues the scan behind
    // the call. The tokens are only marked here so that indexes stay valid until the list is
    // closed up.
    for (int j = t + 1; j <= k; ++j) f.tokens[j].kind = TK_REMOVED;
    t = k;
  }
  f.call_count = call;
  // Closes up the list in place. The write index does not pass the read index, so no token is
  // overwritten before it has been moved.
  int out = 0;
  for (int t = 0; t < f.token_count; ++t)
    if (f.tokens[t].kind != TK_REMOVED) f.tokens[out++] = f.tokens[t];
  f.token_count = out;
  return true;
}

// Shift-reduce parsing with operands and operators on one stack. For A=B+C*D, '=', '+' and '*' are
// shifted in turn; the end mark then reduces C*D to step 1, B plus step 1 to step 2, and the
// assignment of step 2 to A to step 3. Operators of equal rank reduce at once, so B-C-D is worked
// out from left to right.
bool formula_to_steps(ParsedFormula& f) {
  std::array<FormulaToken, FORMULA_STACK_MAX> stack{};
  int top = 0;                 // number of entries
  // The bottom mark is itself an operator, so top_operator finds one at index 0 at the latest.
  stack[top++].kind = TK_END;  // bottom mark
  f.step_count = 0;

  auto top_operator = [&](int below) {  // index of the topmost operator under `below`
    int k = below - 1;
    while (k > 0 && !is_operator(stack[k].kind)) --k;
    return k;
  };
  auto push = [&](const FormulaToken& t) {
    if (top == FORMULA_STACK_MAX) {
      f.fail(MSG_TOO_DEEP, t.pos);
      return false;
    }
    stack[top++] = t;
    return true;
  };

  for (int n = 0; n < f.token_count; ++n) {
    const FormulaToken& tok = f.tokens[n];
    if (is_operand(tok.kind)) {
      if (!push(tok)) return false;
      continue;
    }
    // Commas inside calls were removed by formula_bind_arguments, so one that turns up here stands
    // outside a function.
    if (!is_operator(tok.kind)) {
      f.fail(tok.kind == TK_COMMA ? MSG_COMMA : MSG_FORMULA, tok.pos);
      return false;
    }
    const uint16_t o = tok.kind;
    // One incoming operator may trigger several reductions, so it is compared again after each
    // until it is shifted, closes a parenthesis, is accepted or fails.
    for (;;) {
      const int ti = top_operator(top);
      const uint16_t t = stack[ti].kind;
      // The table lets ':' be shifted only directly above '=', and then only the end mark reduces
      // it. A=B:C therefore passes as two steps, while A=B:C+D is refused.
      const char action = PRECEDENCE[t][o];
      if (action == 'S') {
        if (!push(tok)) return false;
        break;
      }
      if (action == 'A') {
        // Acceptance needs exactly the bottom mark and one operand, and at least one step. A
        // formula that is a lone operand, or empty, fails here.
        if (top != 2 || f.step_count == 0) {
          f.fail(MSG_FORMULA, tok.pos);
          return false;
        }
        return true;
      }
      if (action == 'P') {
        // "(" directly under one operand: the operand takes its place.
        if (ti != top - 2 || !is_operand(stack[top - 1].kind)) {
          f.fail(MSG_FORMULA, tok.pos);
          return false;
        }
        // With bottom mark, A, '=', '(' and a result on the stack, the result moves from index 4
        // to index 3 and the parenthesis is gone.
        stack[ti] = stack[top - 1];
        --top;
        break;
      }
      if (action == 'R') {
        // A reduction needs operand, operator, operand on top of the stack, with the bottom mark
        // beneath, so the operator sits at index 2 or higher. In A=-B the entry below '-' is '=',
        // so a leading minus is refused at its own position.
        if (ti != top - 2 || ti < 2 || !is_operand(stack[top - 1].kind) || !is_operand(stack[ti - 1].kind)) {
          f.fail(MSG_FORMULA, stack[ti].pos);
          return false;
        }
        // Keeps the rule that each operator on the stack was one the table allowed to be shifted
        // over the operator beneath it.
        const int below = top_operator(ti - 1);
        if (PRECEDENCE[stack[below].kind][t] != 'S') {
          f.fail(MSG_FORMULA, stack[ti].pos);
          return false;
        }
        if (f.step_count == FORMULA_STEPS_MAX) {
          f.fail(MSG_TOO_MANY_STEPS, stack[ti].pos);
          return false;
        }
        // Steps are numbered from 1. The result token carries that number, which is how a later
        // step refers to the outcome of this one.
        const int s = ++f.step_count;
        f.steps[s] = FormulaStep{stack[ti - 1], stack[ti], stack[top - 1]};
        FormulaToken r{};
        r.kind = TK_RESULT;
        r.result = static_cast<uint16_t>(s);
        // The result takes the position of its operator, so a later error can still point into the
        // formula text.
        r.pos = stack[ti].pos;
        top -= 3;
        stack[top++] = r;
        continue;  // compare o with the new top
      }
      // Pairs without a text of their own fall back to the general message, since the message must
      // not be empty: formulas_run's callers take an empty one as success.
      const char* msg = PAIR_MESSAGES[t][o];
      f.fail(msg ? msg : MSG_FORMULA, tok.pos);
      return false;
    }
  }
  f.fail(MSG_FORMULA, 0);  // the list always ends with TK_END, which accepts or fails
  return false;
}

// The order of the passes is fixed: arguments have to be bound before the operator pass, which
// would otherwise reject their commas. Each pass records its own error, so a false return needs no
// further message.
bool formula_parse(ParsedFormula& f, std::string_view text, int lines, int columns, const Accumulators& acc) {
  f.clear();
  if (text.size() > static_cast<size_t>(FORMULA_TEXT_MAX)) {
    f.fail(MSG_TOO_LONG, FORMULA_TEXT_MAX);
    return false;
  }
  if (!formula_tokenize(f, text, lines, columns, acc)) return false;
  if (f.has_function && !formula_bind_arguments(f)) return false;
  // Success guarantees at least one step, so the last step read below is a real one.
  if (!formula_to_steps(f)) return false;
  // The last step is always the assignment of a field or accumulator.
  const FormulaStep& last = f.steps[f.step_count];
  // '=' ranks lowest and is therefore reduced last. The test on its left side refuses formulas
  // such as 5=B+C, whose target is a constant.
  if (last.op.kind != TK_ASSIGN || (last.left.kind != TK_LOCATION && last.left.kind != TK_ACC_DEST)) {
    f.fail(MSG_FORMULA, last.op.pos);
    return false;
  }
  f.status = FormulaStatus::Ok;
  return true;
}

}  // namespace qlwn
