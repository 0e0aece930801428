/*
 * Checks the formula parser alone, without a form: which texts it refuses, with which message and
 * position, and what steps it builds from the ones it accepts. The steps are listed in the order
 * of evaluation, count from 1 and end with the assignment to the destination; a later step names
 * the result of an earlier one by its number. Function calls keep their arguments in a separate
 * table, and accumulators used as operands are replaced by their values during parsing.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "math/formula.h"

namespace qlwn {
namespace {

// pos counts from 0 in text. An error found at the end of the text has the length of the text as
// its position.
struct ErrorCase {
  std::string text;
  const char* message;
  int pos;
};

// Parses over a 64 x 80 form with zero accumulators.
ParsedFormula parse(const std::string& text, int lines = 64, int columns = 80) {
  ParsedFormula f;
  Accumulators acc{};
  formula_parse(f, text, lines, columns, acc);
  return f;
}

// The position depends on the kind of error. A wrong character is reported where it stands, a text
// that ends too early at its length, and an unknown function or a wrong number of arguments at the
// function name after the @ sign. In L1C1~5.0=@SUM(L2C1~5) that is 10, although the argument after
// it is correct.
TEST(FormulaParse, ErrorMessagesAndPositions) {
  // Built to the exact limit: 9 characters, 16 times the 3 characters of K1+, and K12 make 60. One
  // more plus sign in the last case gives the error at position 60.
  std::string long_text = "L1C1~5.0=";
  for (int k = 0; k < 16; ++k) long_text += "K1+";
  long_text += "K12";
  // clang-format off
  const ErrorCase cases[] = {
      // tokenizer, by state
      {"X", "Expecting a 'L','Z', or 'A'", 0},
      {"ZACC1=K1", "Expecting a 'L'", 1},
      {"LC1~5.0=K1", "Expecting a Number", 1},
      {"L0C1~5.0=K1", "Expecting a Number", 1},
      {"L1X1~5.0=K1", "Expecting a Number or a 'C'", 2},
      {"L1C0~5.0=K1", "Expecting a Number", 3},
      {"L1C1-5.0=K1", "Expecting a Number or a width designator '~'", 4},
      {"L1C1~0.0=K1", "Expecting a Number.  The allowable width is 1 to 16", 5},
      {"L1C1~17.0=K1", "The allowable width is 1 to 16", 6},
      {"L1C1~1=K1", "Expecting a '.' or a Number", 6},
      {"L1C1~5=K1", "Expecting a '.'", 6},
      {"L1C1~5.=K1", "Expecting a Number for decimal resolution", 7},
      {"L1C1~5.12=K1", "Expecting a '='", 8},
      {"L1C1~5.2", "Expecting a '='", 8},
      {"L1C1~5.0=X", "Expecting a '(', 'K', 'L', 'A', 'P', or '@'", 9},
      {"L1C1~5.0=L2C1~1(", "Expecting 1 of the following '()*+-/:,', a Number, or EOL", 15},
      {"L1C1~5.0=L2C1~19", "The allowable width is 1 to 16", 15},
      {"L1C1~5.0=L2C1~5=", "Expecting 1 of the following Characters '()*+-/:,', or EOL", 15},
      {"L1C1~5.0=K.5", "Expecting a '-' or a Number", 10},
      {"L1C1~5.0=K+5", "Expecting a '-' or a Number", 10},
      {"L1C1~5.0=K1:L2C1~5", "Range 1->19 or Expecting 1 of '()*+-/:.,', a Number, or EOL", 11},
      {"L1C1~5.0=K1.5.", "Range 1->19 or Expecting 1 of '()*+-/:,', a Number, or EOL", 13},
      {"L1C1~5.0=(*K1)", "Expecting a '(', 'K', 'L', 'A', 'P', or '@'", 10},
      {"L1C1~5.0=(K1)K1", "Expecting a ')', ',' or a math operator", 13},
      {"L1C1~5.0=K1+*K1", "Expecting a '(', 'K', 'L', 'A', 'P', or '@'", 12},
      {"L1C1~5.0=L2C1~5:K1", "Expecting a 'L'", 16},
      {"L1C1~5.0=@BBS(K1)", "Expecting 1 of the following Characters 'ACDFILNPRSTV'", 10},
      {"L1C1~5.0=@AB$(K1)", "Expecting 1 of the following Characters '(2ABCDEFGIMNOPQRSTUVXYZ'", 12},
      {"L1C1~5.0=@SUM(L2C1~5,PI)", "Expecting a 'K',or a 'L'", 21},
      {"A=K1", "Lex Error message 21", 1},
      {"ACC1+K1", "Lex Error message 22", 4},
      {"L1C1~5.0=PX", "Lex Error message 23", 10},
      {"L1C1~5.0=PI,K1", "Lex Error message 24", 11},
      {"ACC0=K1", "Expecting 'ACC#' were # is between 1 and 100", 4},
      {"ACC101=K1", "Expecting 'ACC#' were # is between 1 and 100", 6},
      {"ACCC1=K1", "Expecting 'ACC#' were # is between 1 and 100", 5},
      {"L1C1~5.0=@ABX(K1)", "Undefined Function Name", 10},
      {"L1C1~5.0=@SUMM(L1C1~5,L2C1~5)", "Undefined Function Name", 10},
      {"L65C1~2.0=K1", "Maximum Line exceeded", 0},
      {"ZL99999999999C1~2.0=K1", "Maximum Line exceeded", 1},
      {"L1C81~2.0=K1", "Maximum Column exceeded", 2},
      {"L1C1~5.0=L1C65536~2", "Maximum Column exceeded", 11},
      {"L1C1~5.0=ACC0", "Range 1 to 100 or Expecting 'C' or EOL", 9},
      {"L1C1~5.0=K2*ACC1000", "Range 1 to 100 or Expecting 'C' or EOL", 12},
      {"L1C1~5.0=k1", "Expecting a '(', 'K', 'L', 'A', 'P', or '@'", 9},
      {"L1C1~5.0=K1 ", "Range 1->19 or Expecting 1 of '()*+-/:.,', a Number, or EOL", 11},
      // argument binding
      {"L1C1~5.0=@SUM(L2C1~5)", "Incorrect number of Parameters provided", 10},
      {"L1C1~5.0=@ABS(K1,K2,K3,K4,K5,K6,K7,K8,K9,K10,K11,K12,K13)", "Incorrect number of Parameters provided",
       10},
      {"L1C1~5.0=@SUM((L2C1~5),L3C1~5)", "Incorrect number of Parameters provided", 10},
      {"L1C1~5.0=@SUM(K1,L5C1~5)", "This Parameter for this Function can only be a Line-Colunm !", 14},
      {"L1C1~5.0=@NPV(K1,L5C1~5,ACC2)", "This Parameter for this Function can only be a Line-Colunm !", 24},
      {"L1C1~5.0=@ABS(K1+K2)", "'+' not allowed, Expecting a ')'", 16},
      {"L1C1~5.0=@ABS(K1*K2)", "'*' not allowed, Expecting a ')'", 16},
      {"L1C1~5.0=@ABS(K1-K2)", "'-' not allowed, Expecting a ')'", 16},
      {"L1C1~5.0=@ABS(K1/K2)", "'/' not allowed, Expecting a ')'", 16},
      {"L1C1~5.0=@SUM(L2C1~5:L3C1~5)", "':' not allowed, Expecting a ')'", 20},
      {"L1C1~5.0=@ABS(@SQR(K2))", "A function cannot be a parameter of another function.", 15},
      {"L1C1~5.0=@ABS(K1", "Formula and Function terminated too soon, Expecting a ')'", 16},
      {"L1C1~5.0=@ABS(K1)+@ABS(K1)+@ABS(K1)+@ABS(K1)", "At most 3 functions are allowed in one formula", 37},
      // steps
      {"L1C1~5.0=L2C1~5:L9C1~5+K1", "The Addition operator not allowed with the Range operator", 22},
      {"L1C1~5.0=L2C1~5:L9C1~5*K1", "The Multiplication operator not allowed with Range operator", 22},
      {"L1C1~5.0=L2C1~5:L9C1~5-K1", "The Subtraction operator not allowed with the Range operator", 22},
      {"L1C1~5.0=L2C1~5:L9C1~5/K1", "The Division operator not allowed with the Range operator", 22},
      {"L1C1~5.0=L2C1~5:L9C1~5:L3C1~5", "Only one Range operator allowed", 22},
      {"L1C1~5.0=K1+L2C1~5:L9C1~5", "The range operator not allowed with the Addition operator", 18},
      {"L1C1~5.0=K1-L2C1~5:L9C1~5", "The range operator not allowed with the Subtraction operator", 18},
      {"L1C1~5.0=K1*L2C1~5:L9C1~5", "The range operator not allowed with Multiplication operator", 18},
      {"L1C1~5.0=K1/L2C1~5:L9C1~5", "The range operator not allowed with the Division operator", 18},
      {"L1C1~5.0=(L2C1~5:L9C1~5)", "The range operator not allowed with parenthesis", 16},
      {"L1C1~5.0==K1", "Only one equal operator allowed", 9},
      {"L1C1~5.0=K1=K2", "Range 1->19 or Expecting 1 of '()*+-/:.,', a Number, or EOL", 11},
      {"L1C1~5.0=K1)", "Too many right parenthesis", 11},
      {"L1C1~5.0=(K1", "Unexpected end of formula, need a ')'", 12},
      {"L1C1~5.0=L2C1~5,L3C1~5", "A ',' is only allowed between the parameters of a function", 15},
      {"L1C1~5.0=L2C1~5:L3C1~5)", "A range cannot be followed by a ')'", 22},
      // capacities
      {"L1C1~2.0=(((((((((((((((((K1)))))))))))))))))", "Formula is nested too deeply, simplify it", 26},
      {"L1C1~1.0=(K1)+(K1)+(K1)+(K1)+(K1)+(K1)+(K1)+(K1)+(K1)+(K1)", "Formula has too many elements, simplify it",
       54},
      {long_text + "+", "A formula can hold at most 60 characters", 60},
  };
  // clang-format on
  ASSERT_EQ(long_text.size(), 60u);
  // The longest allowed text must parse, or the error expected for 61 characters might come from
  // something other than the length.
  EXPECT_TRUE(parse(long_text).status == FormulaStatus::Ok);
  // EXPECT lets the loop go on after a failure, and the formula text in the message tells which
  // case it was.
  for (const ErrorCase& c : cases) {
    ParsedFormula f = parse(c.text);
    EXPECT_EQ(f.status, FormulaStatus::Error) << c.text;
    EXPECT_EQ(f.message, c.message) << c.text;
    EXPECT_EQ(f.error_pos, c.pos) << c.text;
  }
}

// Texts that are close to the limits or look odd but are accepted: the last line and column, an
// accumulator number with leading zeros, a minus sign without digits, three function calls.
// L1C80~16.9 passes although the field would run past column 80, because the width is compared
// with the form during evaluation, not here.
TEST(FormulaParse, ValidFormulas) {
  // clang-format off
  const char* texts[] = {
      "L64C1~2.0=K1", "ACC100=K1", "ACC007=K1", "L1C1~5.0=K-.5", "L1C1~5.0=K-", "L1C80~16.9=K1",
      "L1C1~2.0=((((((((((((((((K1))))))))))))))))", "L20C5~8.2=L1C5~8:L19C5~8", "L1C1~5.0=PI*K2",
      "L1C1~5.0=@ABS(PI)", "L1C1~5.0=@SAVG(L1C1~2,L2C1~5,L3C1~5,L4C1~5)", "ACC1=@ACCI(K7,K1,K100)",
      "L1C1~5.0=@ABS(K1)+@ABS(K1)+@ABS(K1)",
  };
  // clang-format on
  for (const char* t : texts) {
    ParsedFormula f = parse(t);
    EXPECT_EQ(f.status, FormulaStatus::Ok) << t << ": " << f.message << " at " << f.error_pos;
  }
}

// Parentheses first, then the product, then the assignment: step 1 adds the two fields, step 2
// multiplies result 1 by 2, and step 3 stores result 2.
TEST(FormulaParse, StepsInEvaluationOrder) {
  ParsedFormula f = parse("L9C1~8.2=(L1C1~8+L2C1~8)*K2");
  ASSERT_EQ(f.status, FormulaStatus::Ok);
  // ASSERT here, as the checks below would otherwise read steps that were not filled in.
  ASSERT_EQ(f.step_count, 3);
  EXPECT_EQ(f.steps[1].left.kind, TK_LOCATION);
  EXPECT_EQ(f.steps[1].left.line, 0);
  EXPECT_EQ(f.steps[1].op.kind, TK_ADD);
  EXPECT_EQ(f.steps[1].right.line, 1);
  EXPECT_EQ(f.steps[2].left.kind, TK_RESULT);
  // An operand of this kind holds the number of the step whose result it uses, which must be a
  // step further up.
  EXPECT_EQ(f.steps[2].left.result, 1);
  EXPECT_EQ(f.steps[2].op.kind, TK_MUL);
  EXPECT_EQ(f.steps[2].right.kind, TK_CONSTANT);
  EXPECT_EQ(f.steps[2].right.value, 2.0);
  EXPECT_EQ(f.steps[3].left.kind, TK_LOCATION);
  EXPECT_EQ(f.steps[3].left.line, 8);
  EXPECT_EQ(f.steps[3].left.width, 8);
  EXPECT_EQ(f.steps[3].left.decimals, 2);
  EXPECT_EQ(f.steps[3].op.kind, TK_ASSIGN);
  EXPECT_EQ(f.steps[3].right.result, 2);

  // "*" before "+", and equal operators from the left.
  f = parse("L1C1~5.0=K1+K2*K3");
  ASSERT_EQ(f.step_count, 3);
  // The product is step 1 although it stands to the right, and the sum keeps the constant 1 as its
  // left operand.
  EXPECT_EQ(f.steps[1].op.kind, TK_MUL);
  EXPECT_EQ(f.steps[2].op.kind, TK_ADD);
  EXPECT_EQ(f.steps[2].left.value, 1.0);
  f = parse("L1C1~5.0=K8-K4-K2");
  ASSERT_EQ(f.step_count, 3);
  // Grouped from the left, (8 - 4) - 2 gives 2. Grouped from the right it would give 6.
  EXPECT_EQ(f.steps[1].left.value, 8.0);
  EXPECT_EQ(f.steps[1].right.value, 4.0);
  EXPECT_EQ(f.steps[2].left.kind, TK_RESULT);
  EXPECT_EQ(f.steps[2].right.value, 2.0);

  f = parse("L1C1~5.0=K2");
  // Without an operator there is nothing to compute first, so the assignment is the single step
  // and takes the constant directly.
  ASSERT_EQ(f.step_count, 1);
  EXPECT_EQ(f.steps[1].left.width, 5);
  EXPECT_EQ(f.steps[1].right.value, 2.0);

  f = parse("L1C1~1.0=L2C1~1");
  // Both sides have a width at its lower limit of 1, and the destination and the operand each keep
  // their own.
  EXPECT_EQ(f.steps[1].left.width, 1);
  EXPECT_EQ(f.steps[1].right.width, 1);
  EXPECT_FALSE(f.zero_suppress);
  EXPECT_TRUE(parse("ZL1C1~5.0=K1").zero_suppress);

  f = parse("L20C5~8.2=L1C5~8:L19C5~8");
  ASSERT_EQ(f.step_count, 2);
  // The range is one step with its first and last field as operands, however many fields lie
  // between them. The evaluation finds the others.
  EXPECT_EQ(f.steps[1].op.kind, TK_RANGE);
  EXPECT_EQ(f.steps[1].right.line, 18);
}

TEST(FormulaParse, ConstantsAccumulatorsAndCalls) {
  ParsedFormula f;
  Accumulators acc{};
  // Index 2 is ACC3. The value 5.5 is unlike the constants in the formula, so finding it in a step
  // proves that the accumulator was read during parsing.
  acc[2] = 5.5;
  ASSERT_TRUE(formula_parse(f, "ACC7=ACC3+PI+K-12.5", 64, 80, acc));
  EXPECT_EQ(f.steps[f.step_count].left.kind, TK_ACC_DEST);
  // The destination keeps the accumulator's number, counted from 1, and not its value, because the
  // evaluation has to store there.
  EXPECT_EQ(f.steps[f.step_count].left.acc, 7);
  EXPECT_EQ(f.steps[1].left.value, 5.5);
  EXPECT_EQ(f.steps[1].right.value, std::numbers::pi);
  // The minus sign after K belongs to the constant, so the second step adds -12.5 and is not a
  // subtraction.
  EXPECT_EQ(f.steps[2].right.value, -12.5);

  ASSERT_TRUE(formula_parse(f, "L1C1~10.2=@PMT(K10000,L3C4~6,K1)+@SUM(L1C1~5,L9C1~5)", 64, 80, acc));
  EXPECT_EQ(f.call_count, 2);
  // The calls are operands of the addition and have no steps of their own, which leaves the
  // addition and the assignment.
  ASSERT_EQ(f.step_count, 2);
  const FormulaToken& call1 = f.steps[1].left;
  EXPECT_EQ(call1.kind, TK_FUNCTION);
  EXPECT_EQ(call1.func, FN_PMT);
  EXPECT_EQ(call1.call, 1);
  EXPECT_EQ(f.steps[1].right.func, FN_SUM);
  EXPECT_EQ(f.steps[1].right.call, 2);
  // Calls count from 1 in the tokens, while the argument table is indexed from 0, so call 1 has
  // its arguments in params[0].
  EXPECT_EQ(f.params[0][0].value, 10000.0);
  EXPECT_EQ(f.params[0][1].kind, TK_LOCATION);
  EXPECT_EQ(f.params[0][1].line, 2);
  EXPECT_EQ(f.params[0][1].column, 3);
  EXPECT_EQ(f.params[0][1].width, 6);
  EXPECT_EQ(f.params[1][1].line, 8);
}

TEST(FormulaParse, AccumulatorNames) {
  // The result 0 stands for a name that is not valid, which works because accumulators start at 1.
  // At most three digits are taken: ACC007 is 7, but ACC0007 gives 0 although its value would be
  // in range.
  const std::pair<const char*, int> cases[] = {
      {"ACC1", 1}, {"ACC100", 100}, {"ACC007", 7}, {"ACC0", 0}, {"ACC101", 0},
      {"ACC", 0},  {"ACC0007", 0},  {"ACCC1", 0},  {"ABC1", 0}, {"ACC1C", 0},
  };
  for (auto [name, n] : cases) EXPECT_EQ(acc_name_number(name), n) << name;
}

}  // namespace
}  // namespace qlwn
