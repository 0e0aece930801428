/*
 * Holds the fixed list of functions a formula may call with "@", with the argument kinds and value
 * checks that belong to each. The tokenizer searches it from the top for the exact name and stores
 * the index of the row in the token, so a row's place is the function's identity for as long as
 * the parsed formula is in use.
 */
#include "math/formula.h"

namespace qlwn {

namespace {
constexpr std::array<ArgKind, 4> ANY4 = {ARG_ANY, ARG_ANY, ARG_ANY, ARG_ANY};
// In the rows using this array only the first two arguments exist as locations; the ARG_ANY
// entries behind them are filler to reach four.
constexpr std::array<ArgKind, 4> LOC2 = {ARG_LOC, ARG_LOC, ARG_ANY, ARG_ANY};
constexpr std::array<ArgKind, 4> LOC4 = {ARG_LOC, ARG_LOC, ARG_LOC, ARG_LOC};
constexpr std::array<ValueCheck, 4> NONE4 = {CHECK_NONE, CHECK_NONE, CHECK_NONE, CHECK_NONE};
// Short names that keep each row of the table on one line.
constexpr ValueCheck POS = CHECK_POSITIVE;
constexpr ValueCheck NNEG = CHECK_NOT_NEGATIVE;
constexpr ValueCheck NZERO = CHECK_NOT_ZERO;
constexpr ValueCheck UNIT = CHECK_UNIT;
constexpr ValueCheck NONE = CHECK_NONE;
}  // namespace

// Checks stand in argument order, and those beyond a row's first number are NONE. The second
// number is nonzero just in the rows that have ARG_LOC arguments. A new name must use characters
// the tokenizer accepts after "@": no H, J or K, and no digit but 2. Too many rows do not compile,
// but too few do, leaving empty entries at the end that the name search still visits.
const std::array<FunctionEntry, FUNCTION_COUNT> FUNCTION_TABLE = {{
    {"CTERM", 3, 0, 0, false, ANY4, {POS, POS, POS, NONE}},
    {"DDB", 4, 0, 0, false, ANY4, {POS, POS, POS, POS}},
    {"FV", 3, 0, 0, false, ANY4, {POS, POS, POS, NONE}},
    {"IRR", 4, 3, 0, false, {ARG_ANY, ARG_ANY, ARG_LOC, ARG_LOC}, NONE4},
    {"NPV", 3, 2, 0, false, {ARG_ANY, ARG_LOC, ARG_LOC, ARG_ANY}, {POS, NONE, NONE, NONE}},
    {"PMT", 3, 0, 0, false, ANY4, {NNEG, NNEG, POS, NONE}},
    {"PV", 3, 0, 0, false, ANY4, {NNEG, POS, NNEG, NONE}},
    {"RATE", 3, 0, 0, false, ANY4, {POS, POS, POS, NONE}},
    {"SLN", 3, 0, 0, false, ANY4, {POS, POS, NNEG, NONE}},
    {"SYD", 4, 0, 0, false, ANY4, {NNEG, NNEG, POS, POS}},
    {"TERM", 3, 0, 0, false, ANY4, {NNEG, POS, POS, NONE}},
    {"ABS", 1, 0, 0, false, ANY4, NONE4},
    {"DIFF", 2, 0, 0, false, ANY4, {NONE, NZERO, NONE, NONE}},
    {"SQRT", 1, 0, 0, false, ANY4, NONE4},
    {"SQR", 1, 0, 0, false, ANY4, NONE4},
    {"EXP", 1, 0, 0, false, ANY4, NONE4},
    {"LN", 1, 0, 0, false, ANY4, {POS, NONE, NONE, NONE}},
    {"LOG", 1, 0, 0, false, ANY4, {POS, NONE, NONE, NONE}},
    {"ACOS", 1, 0, 0, false, ANY4, {UNIT, NONE, NONE, NONE}},
    {"ASIN", 1, 0, 0, false, ANY4, {UNIT, NONE, NONE, NONE}},
    {"ATAN", 1, 0, 0, false, ANY4, NONE4},
    {"ATAN2", 2, 0, 0, false, ANY4, {NZERO, NONE, NONE, NONE}},
    {"COS", 1, 0, 0, false, ANY4, NONE4},
    {"SIN", 1, 0, 0, false, ANY4, NONE4},
    {"TAN", 1, 0, 0, false, ANY4, NONE4},
    {"POW", 2, 0, 0, false, ANY4, NONE4},
    {"ROOT", 2, 0, 0, false, ANY4, {NONE, NZERO, NONE, NONE}},
    {"AVG", 2, 1, 0, false, LOC2, NONE4},
    {"MAX", 2, 1, 0, false, LOC2, NONE4},
    {"MIN", 2, 1, 0, false, LOC2, NONE4},
    {"STD", 2, 1, 0, false, LOC2, NONE4},
    {"SUM", 2, 1, 0, false, LOC2, NONE4},
    {"VAR", 2, 1, 0, false, LOC2, NONE4},
    {"COUNT", 2, 1, 0, false, LOC2, NONE4},
    {"SAVG", 4, 3, 2, true, LOC4, NONE4},
    {"SMAX", 4, 3, 2, true, LOC4, NONE4},
    {"SMIN", 4, 3, 2, true, LOC4, NONE4},
    {"SSTD", 4, 3, 2, true, LOC4, NONE4},
    {"SSUM", 4, 3, 2, true, LOC4, NONE4},
    {"SVAR", 4, 3, 2, true, LOC4, NONE4},
    {"SCOUNT", 4, 3, 2, true, LOC4, NONE4},
    {"RND", 2, 0, 0, false, ANY4, NONE4},
    {"ACCZ", 2, 0, 0, false, ANY4, NONE4},
    {"ACCI", 3, 0, 0, false, ANY4, NONE4},
}};

}  // namespace qlwn
