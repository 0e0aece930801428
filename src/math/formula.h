// The formula language: one formula text names a destination (a field or an
// accumulator) and an expression over fields, constants, accumulator values,
// PI and the built-in functions. The parser turns a text into tokens, binds
// the arguments of the function calls into parameter slots and converts the
// rest into three-address steps, the last of which is the assignment.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qlwn {

// Token kinds. The operator codes are the positions of the operator
// characters in the character set and index the precedence table.
enum TokenKind : uint16_t {
  TK_LPAREN = 0,
  TK_RPAREN = 1,
  TK_MUL = 2,
  TK_ADD = 3,
  TK_SUB = 4,
  TK_DIV = 5,
  TK_ASSIGN = 6,
  TK_RANGE = 7,
  TK_END = 8,
  TK_LOCATION = 20,
  TK_FUNCTION = 24,
  TK_ACC_DEST = 25,
  TK_CONSTANT = 27,
  TK_RESULT = 32,
  TK_REMOVED = 35,
  TK_COMMA = 45,
};

struct FormulaToken {
  uint16_t kind = 0;
  uint16_t pos = 0;       // index of the token's first character in the text
  uint16_t func = 0;      // function table index (TK_FUNCTION)
  uint16_t result = 0;    // intermediate result number (TK_RESULT)
  uint16_t line = 0;      // from 0 (locations)
  uint16_t column = 0;    // from 0 (locations)
  uint16_t width = 0;     // field width (locations)
  uint16_t decimals = 0;  // decimals of the destination
  uint16_t acc = 0;       // accumulator number 1 to 100 (TK_ACC_DEST)
  double value = 0.0;     // constant, or the value read or computed for an operand
  uint16_t call = 0;      // call number 1 to 3 (TK_FUNCTION)
};

struct FormulaStep {
  FormulaToken left;
  FormulaToken op;
  FormulaToken right;
};

// Capacities of one formula.
constexpr int FORMULA_TEXT_MAX = 60;
constexpr int FORMULA_TOKENS_MAX = 39;  // including the end token
constexpr int FORMULA_STACK_MAX = 20;
constexpr int FORMULA_STEPS_MAX = 19;
constexpr int FORMULA_CALLS_MAX = 3;
constexpr int FORMULA_PARAM_SLOTS = 10;
constexpr int ACCUMULATOR_COUNT = 100;

// Argument kinds of a function.
enum ArgKind : uint8_t { ARG_ANY = 0, ARG_LOC = 1 };

// The value check applied to one argument before a function is computed.
enum ValueCheck : uint8_t { CHECK_NONE = 0, CHECK_POSITIVE, CHECK_NOT_NEGATIVE, CHECK_NOT_ZERO, CHECK_UNIT };

struct FunctionEntry {
  const char* name;
  uint8_t arity;         // number of arguments as written
  uint8_t range_param;   // 0, or the argument number where a (from, to) pair begins
  uint8_t string_param;  // 0, or the argument number of the first text field
  bool selective;
  std::array<ArgKind, 4> kinds;
  std::array<ValueCheck, 4> checks;
};

constexpr int FUNCTION_COUNT = 44;
// The built-in functions, looked up in this order by exact name.
extern const std::array<FunctionEntry, FUNCTION_COUNT> FUNCTION_TABLE;

// Function indexes the evaluator refers to by name.
// clang-format off
enum FunctionIndex : uint16_t {
  FN_CTERM = 0, FN_DDB, FN_FV, FN_IRR, FN_NPV, FN_PMT, FN_PV, FN_RATE, FN_SLN, FN_SYD, FN_TERM,
  FN_ABS, FN_DIFF, FN_SQRT, FN_SQR, FN_EXP, FN_LN, FN_LOG, FN_ACOS, FN_ASIN, FN_ATAN, FN_ATAN2,
  FN_COS, FN_SIN, FN_TAN, FN_POW, FN_ROOT, FN_AVG, FN_MAX, FN_MIN, FN_STD, FN_SUM, FN_VAR,
  FN_COUNT, FN_SAVG, FN_SMAX, FN_SMIN, FN_SSTD, FN_SSUM, FN_SVAR, FN_SCOUNT, FN_RND, FN_ACCZ,
  FN_ACCI,
};
// clang-format on

enum class FormulaStatus { InProgress, Ok, Error };

using Accumulators = std::array<double, ACCUMULATOR_COUNT>;  // ACC1 at index 0

// The working record of a run over formulas, reused for each formula.
struct ParsedFormula {
  // Tokens of the formula being parsed.
  int token_count = 0;
  std::array<FormulaToken, FORMULA_TOKENS_MAX> tokens{};
  bool has_function = false;

  int step_count = 0;
  std::array<FormulaStep, FORMULA_STEPS_MAX + 1> steps{};  // steps 1 .. step_count
  // Parameter slots: calls 1..3 at index 0..2, arguments 1..10 at index 0..9.
  std::array<std::array<FormulaToken, FORMULA_PARAM_SLOTS>, FORMULA_CALLS_MAX> params{};
  int call_count = 0;
  bool zero_suppress = false;
  std::array<double, FORMULA_STEPS_MAX + 1> results{};  // intermediate results 1 .. 19

  FormulaStatus status = FormulaStatus::InProgress;
  std::string message;
  int error_pos = 0;

  // Clears everything but leaves the record ready for the next formula.
  void clear();
  // Records the first error of a formula.
  void fail(const std::string& text, int position);
};

// The accumulator number 1..100 of a name "ACC" followed only by digits (at
// most 6 characters in all, leading zeros allowed), else 0.
int acc_name_number(std::string_view name);

// The three passes; each returns false after recording an error.
bool formula_tokenize(ParsedFormula& f, std::string_view text, int lines, int columns, const Accumulators& acc);
bool formula_bind_arguments(ParsedFormula& f);
bool formula_to_steps(ParsedFormula& f);

// Parses one formula text over a form of `lines` by `columns`, with the
// accumulator values as they stand. True when the text is a valid formula.
bool formula_parse(ParsedFormula& f, std::string_view text, int lines, int columns, const Accumulators& acc);

}  // namespace qlwn
