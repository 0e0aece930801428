// The formula tokenizer: a state machine over 25 states and 47 character
// classes (the 46 characters of the language in a fixed order, then the end
// of the text). The tables below are built at compile time from the list of
// transitions; every transition not listed leads to the error state 29,
// whose message is chosen by the state the machine was in.
#include <charconv>
#include <numbers>

#include "math/formula.h"

namespace qlwn {

namespace {

// The place of a character in this string is its class number, and so its column in the tables.
// State 16 also stores the class as the token kind of an operator, so moving "*+-/=" would change
// which kinds come out: "*" is class 2 and "=" class 6. H, J and the lower case letters are absent
// and therefore invalid in a formula.
constexpr char CHARSET[] = "()*+-/=:~.0123456789LCKABDEFGIMNOPQRSTUVWXYZ@,";
constexpr int CLASS_END = 46;
constexpr int CLASS_INVALID = 47;  // a character outside the language
constexpr int CLASS_COUNT = 48;
// States 0 to 24 read on and have a row in the table. Higher numbers are outcomes: each one ends
// the token or the whole scan before the table is looked up again, so they need no row.
constexpr int STATE_COUNT = 25;
constexpr int ST_ERROR = 29;

constexpr std::array<uint8_t, 256> make_classes() {
  std::array<uint8_t, 256> c{};
  for (auto& x : c) x = CLASS_INVALID;
  // The loop stops short of the string's closing NUL, so a NUL byte inside the text is an invalid
  // character and not the end of the text. The cast keeps bytes above 127 from becoming negative
  // indexes where char is signed.
  for (int k = 0; k < CLASS_END; ++k) c[static_cast<uint8_t>(CHARSET[k])] = static_cast<uint8_t>(k);
  return c;
}
constexpr std::array<uint8_t, 256> CLASS_OF = make_classes();

// Which side of the "=" a row applies to.
enum Side : uint8_t { BOTH, LEFT, RIGHT };

// Shorthand for one table entry per character in `chars`, written twice for BOTH. For example
// {BOTH, 3, "C", 4} sets entry [3][21] on both sides, as "C" is class 21.
struct Transition {
  Side side;
  uint8_t from;
  const char* chars;  // "$" stands for the end of the text
  uint8_t to;
};

// clang-format off
constexpr Transition TRANSITIONS[] = {
    {LEFT, 0, "Z", 1},        {LEFT, 0, "L", 2},          {LEFT, 0, "A", 21},
    {RIGHT, 0, "L", 2},       {RIGHT, 0, "K", 11},        {RIGHT, 0, "(", 14},
    {RIGHT, 0, ")", 15},      {RIGHT, 0, "*+-/=", 16},    {RIGHT, 0, ":", 17},
    {RIGHT, 0, "@", 18},      {RIGHT, 0, ",", 19},        {RIGHT, 0, "A", 22},
    {RIGHT, 0, "P", 23},      {RIGHT, 0, "$", 28},
    {BOTH, 1, "L", 2},
    {BOTH, 2, "123456789", 3},
    {BOTH, 3, "0123456789", 3}, {BOTH, 3, "C", 4},
    {BOTH, 4, "123456789", 5},
    {BOTH, 5, "0123456789", 5}, {BOTH, 5, "~", 6},
    {BOTH, 6, "1", 7},        {BOTH, 6, "23456789", 8},
    {LEFT, 7, "0123456", 8},  {LEFT, 7, ".", 9},          {LEFT, 7, "789", 30},
    {RIGHT, 7, "0123456", 8}, {RIGHT, 7, ")*+-/:,$", 28}, {RIGHT, 7, "789", 30},
    {LEFT, 8, ".", 9},
    {RIGHT, 8, ")*+-/:,$", 28},
    {BOTH, 9, "0123456789", 10},
    {BOTH, 10, "=", 31},
    {BOTH, 11, "-0123456789", 12},
    {BOTH, 12, "0123456789", 12}, {BOTH, 12, ".", 13},    {BOTH, 12, ")*+-/,$", 28},
    {BOTH, 13, "0123456789", 13}, {BOTH, 13, ")*+-/,$", 28},
    {BOTH, 14, "(LKAP@", 28},
    {BOTH, 15, ")*+-/,$", 28},
    {BOTH, 16, "(LKAP@", 28},
    {BOTH, 17, "L", 28},
    {BOTH, 18, "LCADEFIMNPRSTV", 20},
    {BOTH, 19, "LKA@", 28},
    {BOTH, 20, "2LCABDEFGIMNOPQRSTUVWXYZ", 20}, {BOTH, 20, "(", 32},
    {BOTH, 21, "0123456789C", 22},
    {LEFT, 22, "0123456789C", 22}, {LEFT, 22, "=", 31},
    {RIGHT, 22, "0123456789C", 22}, {RIGHT, 22, ")*+-/,$", 36},
    {BOTH, 23, "I", 24},
    {BOTH, 24, ")*+-/$", 37},
};
// clang-format on

using Table = std::array<std::array<std::array<uint8_t, CLASS_COUNT>, STATE_COUNT>, 2>;

constexpr Table make_table() {
  Table t{};
  // The error state has to go in first: a zero left by the initialiser would mean state 0 and put
  // the machine back at the start of a token in the middle of one.
  for (auto& side : t)
    for (auto& row : side)
      for (auto& x : row) x = ST_ERROR;
  for (const Transition& tr : TRANSITIONS) {
    for (const char* c = tr.chars; *c; ++c) {
      // "$" can serve as the marker because it is not in CHARSET. A real "$" in a formula gets
      // CLASS_INVALID from CLASS_OF and ends in the error state.
      int cls = *c == '$' ? CLASS_END : CLASS_OF[static_cast<uint8_t>(*c)];
      if (tr.side != RIGHT) t[0][tr.from][cls] = tr.to;
      if (tr.side != LEFT) t[1][tr.from][cls] = tr.to;
    }
  }
  return t;
}
constexpr Table TABLE = make_table();  // [0] left side, [1] right side

// Messages for an unexpected character, by state; [state][side].
constexpr const char* STATE_MESSAGES[STATE_COUNT][2] = {
    {"Expecting a 'L','Z', or 'A'", "Expecting 1 of the following Characters '()*+-/:,@APLK'"},
    {"Expecting a 'L'", "Expecting a 'L'"},
    {"Expecting a Number", "Expecting a Number"},
    {"Expecting a Number or a 'C'", "Expecting a Number or a 'C'"},
    {"Expecting a Number", "Expecting a Number"},
    {"Expecting a Number or a width designator '~'", "Expecting a Number or a width designator '~'"},
    {"Expecting a Number.  The allowable width is 1 to 16", "Expecting a Number.  The allowable width is 1 to 16"},
    {"Expecting a '.' or a Number", "Expecting 1 of the following '()*+-/:,', a Number, or EOL"},
    {"Expecting a '.'", "Expecting 1 of the following Characters '()*+-/:,', or EOL"},
    {"Expecting a Number for decimal resolution", "Expecting a Number for decimal resolution"},
    {"Expecting a '='", "Expecting a '='"},
    {"Expecting a '-' or a Number", "Expecting a '-' or a Number"},
    {"Range 1->19 or Expecting 1 of '()*+-/:.,', a Number, or EOL",
     "Range 1->19 or Expecting 1 of '()*+-/:.,', a Number, or EOL"},
    {"Range 1->19 or Expecting 1 of '()*+-/:,', a Number, or EOL",
     "Range 1->19 or Expecting 1 of '()*+-/:,', a Number, or EOL"},
    {"Expecting a '(', 'K', 'L', 'A', 'P', or '@'", "Expecting a '(', 'K', 'L', 'A', 'P', or '@'"},
    {"Expecting a ')', ',' or a math operator", "Expecting a ')', ',' or a math operator"},
    {"Expecting a '(', 'K', 'L', 'A', 'P', or '@'", "Expecting a '(', 'K', 'L', 'A', 'P', or '@'"},
    {"Expecting a 'L'", "Expecting a 'L'"},
    {"Expecting 1 of the following Characters 'ACDFILNPRSTV'",
     "Expecting 1 of the following Characters 'ACDFILNPRSTV'"},
    {"Expecting a 'K',or a 'L'", "Expecting a 'K',or a 'L'"},
    {"Expecting 1 of the following Characters '(2ABCDEFGIMNOPQRSTUVXYZ'",
     "Expecting 1 of the following Characters '(2ABCDEFGIMNOPQRSTUVXYZ'"},
    {"Lex Error message 21", "Lex Error message 21"},
    {"Lex Error message 22", "Lex Error message 22"},
    {"Lex Error message 23", "Lex Error message 23"},
    {"Lex Error message 24", "Lex Error message 24"},
};

constexpr const char* MSG_WIDTH = "The allowable width is 1 to 16";
constexpr const char* MSG_ACC_DEST = "Expecting 'ACC#' were # is between 1 and 100";
constexpr const char* MSG_FUNCTION = "Undefined Function Name";
constexpr const char* MSG_MAX_LINE = "Maximum Line exceeded";
constexpr const char* MSG_MAX_COLUMN = "Maximum Column exceeded";
constexpr const char* MSG_ACC_VALUE = "Range 1 to 100 or Expecting 'C' or EOL";
constexpr const char* MSG_TOO_MANY_TOKENS = "Formula has too many elements, simplify it";

// The decimal number of a run of digits; saturates instead of wrapping, so a
// number too large for the form is reported as too large.
int digits_value(std::string_view digits) {
  int v = 0;
  for (char c : digits) {
    v = v * 10 + (c - '0');
    // Checked after each digit, so v is at most 99999 before the next multiplication and 999999
    // after it, which fits an int however long the run of digits is.
    if (v > 99999) return 99999;
  }
  return v;
}

double decimal_value(std::string_view text) {
  double v = 0.0;
  // from_chars reads "." as the decimal point in every locale and throws nothing. It stops at the
  // first character that does not fit, so "5." gives 5.
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc()) return 0.0;  // "-" alone, or a number out of range
  return v;
}

}  // namespace

// Returns the 1-based number in an accumulator name, or 0 if the name is not valid, so callers
// subtract 1 for the index. Leading zeros pass within the length limit: "ACC7" and "ACC007" both
// give 7, while "ACC0" and "ACC0007" give 0.
int acc_name_number(std::string_view name) {
  if (name.size() > 6 || name.size() < 4 || name.substr(0, 3) != "ACC") return 0;
  int n = 0;
  for (char c : name.substr(3)) {
    if (c < '0' || c > '9') return 0;
    // The length test leaves at most three digits, so n stays below 1000 and cannot overflow.
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= ACCUMULATOR_COUNT ? n : 0;
}

// Each pass of the outer loop makes one token; the inner loop feeds characters to the table until
// an outcome is reached. "L3C5~8.2=K10" gives four tokens: location, assignment, constant, end.
// The result is true only once TK_END is stored. On failure f.fail receives the message and a
// position counted from 0, and the tokens read so far stay in f.
bool formula_tokenize(ParsedFormula& f, std::string_view text, int lines, int columns, const Accumulators& acc) {
  f.token_count = 0;
  f.has_function = false;
  int side = 0;  // 0 left of the destination's "=", 1 right of it
  size_t i = 0;
  const size_t len = text.size();
  // Positions at or past the end give CLASS_END without touching the text, so the last token can
  // look ahead like any other.
  auto class_at = [&](size_t k) -> int { return k < len ? CLASS_OF[static_cast<uint8_t>(text[k])] : CLASS_END; };

  for (;;) {
    FormulaToken tok{};
    size_t start = i;  // first character of the token text still to be converted
    int state = 0;
    int prev = 0;
    bool complete = false;
    while (!complete) {
      prev = state;
      const int cls = class_at(i);
      state = TABLE[side][state][cls];
      // A second "=" directly after the assignment is read as an operator of
      // its own, so that it is reported as a second equal sign.
      if (state == ST_ERROR && prev == 16 && tok.kind == TK_ASSIGN && cls == TK_ASSIGN) state = 28;
      const auto pos16 = static_cast<uint16_t>(i);
      switch (state) {
        case 1:
          // "Z" is a prefix of the location that must follow, not a token: the machine goes on to
          // expect "L" within the same token.
          f.zero_suppress = true;
          ++i;
          break;
        case 3:
        case 5:
        case 9:
        case 12:
        case 13:
        case 20:
        case 22:
        case 24: ++i; break;
        case 19:
          tok.pos = pos16;  // kept for the report of a "," outside an argument list
          ++i;
          break;
        // A "1" may be the whole width or the first digit of 10 to 16. Width 1 is noted, but
        // `start` stays on the digit, so that if another follows, state 8 converts both: "~12"
        // gives 12, not 2.
        case 7:
          tok.width = 1;
          ++i;
          break;
        case 4: {
          int line = digits_value(text.substr(start, i - start)) - 1;
          if (line >= lines) {
            f.fail(MSG_MAX_LINE, static_cast<int>(start) - 1);
            return false;
          }
          tok.line = static_cast<uint16_t>(line);
          start = ++i;
          break;
        }
        // Reached on the "~"; the column is converted as the line was, and an excess is reported
        // at its "C".
        case 6: {
          int column = digits_value(text.substr(start, i - start)) - 1;
          if (column >= columns) {
            f.fail(MSG_MAX_COLUMN, static_cast<int>(start) - 1);
            return false;
          }
          tok.column = static_cast<uint16_t>(column);
          start = ++i;
          break;
        }
        // Here i moves on before the conversion, because the digit just read belongs to the
        // number. No digit may follow state 8, which keeps the width at 16 or less.
        case 8:
          ++i;
          tok.width = static_cast<uint16_t>(digits_value(text.substr(start, i - start)));
          start = i;
          break;
        // The decimals are a single digit, and only a location left of the "=" has them: on the
        // right side the table has no way from the width to a ".".
        case 10:
          tok.decimals = static_cast<uint16_t>(text[i] - '0');
          start = ++i;
          break;
        case 16:
          // The kind must be set now, since outcome 28 leaves an operator's kind as it finds it.
          tok.kind = static_cast<uint16_t>(cls);
          tok.pos = pos16;
          ++i;
          break;
        // `start` stays on the letter itself, because acc_name_number needs the whole name, "ACC"
        // included. On the right side an "A" goes straight to state 22, and outcome 36 sets the
        // position instead.
        case 21:
        case 23:
          tok.pos = pos16;
          start = i;
          ++i;
          break;
        // A width of 17, 18 or 19, recognised at its second digit.
        case 30: f.fail(MSG_WIDTH, static_cast<int>(i)); return false;
        // The destination is complete. The "=" is not consumed: the next pass reads it again on
        // the right side and makes the assignment token of it. Coming from state 10 means a
        // location, otherwise an accumulator name.
        case 31:
          if (prev == 10) {
            tok.kind = TK_LOCATION;
          } else {
            int n = acc_name_number(text.substr(start, i - start));
            if (n == 0) {
              f.fail(MSG_ACC_DEST, static_cast<int>(i));
              return false;
            }
            tok.kind = TK_ACC_DEST;
            tok.acc = static_cast<uint16_t>(n);
          }
          side = 1;
          complete = true;
          break;
        // The name lies between "@" and "(", neither included. The "(" stays unread and becomes
        // the next token. The position moves from the "@" to the first letter of the name.
        case 32: {
          std::string_view name = text.substr(start, i - start);
          int found = -1;
          for (int k = 0; k < FUNCTION_COUNT && found < 0; ++k)
            if (name == FUNCTION_TABLE[k].name) found = k;
          if (found < 0) {
            f.fail(MSG_FUNCTION, static_cast<int>(start));
            return false;
          }
          tok.kind = TK_FUNCTION;
          tok.func = static_cast<uint16_t>(found);
          tok.pos = static_cast<uint16_t>(start);
          f.has_function = true;
          complete = true;
          break;
        }
        // State 22 takes digits and "C" in any order, so the name is checked only here. The
        // accumulator's value is copied into the token now, which makes it a plain constant: later
        // changes to the accumulator do not reach this parsed formula.
        case 36: {
          int n = acc_name_number(text.substr(start, i - start));
          if (n == 0) {
            f.fail(MSG_ACC_VALUE, static_cast<int>(start));
            return false;
          }
          tok.kind = TK_CONSTANT;
          tok.pos = static_cast<uint16_t>(start);
          tok.value = acc[n - 1];
          complete = true;
          break;
        }
        case 37:
          tok.kind = TK_CONSTANT;
          tok.value = std::numbers::pi;
          complete = true;
          break;
        // The character at i has only been checked as a permitted successor and is left for the
        // next token; `prev` tells what was read. In "K5)" the ")" ends the constant and then
        // starts a token of its own.
        case 28:
          switch (prev) {
            // clang-format off
            case 0: tok.kind = TK_END; tok.pos = pos16; break;
            case 7: case 8: tok.kind = TK_LOCATION; break;
            // clang-format on
            case 12:
            case 13:
              tok.kind = TK_CONSTANT;
              tok.value = decimal_value(text.substr(start, i - start));
              break;
            case 14: tok.kind = TK_LPAREN; break;
            case 15: tok.kind = TK_RPAREN; break;
            case 17: tok.kind = TK_RANGE; break;
            case 19: tok.kind = TK_COMMA; break;
            default: break;  // set by the action
          }
          complete = true;
          break;
        case ST_ERROR: f.fail(STATE_MESSAGES[prev][side], static_cast<int>(i)); return false;
        // These states step over one leading character, such as "L", "K" or "@", so the text to
        // convert begins after it.
        default:  // 2, 11, 14, 15, 17, 18
          tok.pos = pos16;
          start = ++i;
          break;
      }
    }
    // One slot is kept back for TK_END, so the end token fits even when the formula uses every
    // other slot.
    if (tok.kind != TK_END && f.token_count >= FORMULA_TOKENS_MAX - 1) {
      f.fail(MSG_TOO_MANY_TOKENS, tok.pos);
      return false;
    }
    f.tokens[f.token_count++] = tok;
    if (tok.kind == TK_END) return true;
  }
}

}  // namespace qlwn
