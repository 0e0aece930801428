/*
 * Runs formulas given as text against a 64 by 80 character form and compares what they leave in
 * their destination, or the error they report, with fixed strings. MathForm holds the form, the
 * accumulators and the last parsed formula; run parses a text and then evaluates it, and run_cases
 * feeds it a list. State stays in one MathForm from case to case, so a later case can read fields
 * and accumulators that an earlier one wrote. Error positions count from 0 in the formula text,
 * while lines, columns and accumulator numbers written in a formula count from 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/formula_eval.h"

namespace qlwn {
namespace {

// A 64 x 80 form with some fields filled in, and the accumulators.
struct MathForm {
  Form form;
  Accumulators acc{};
  // Kept as a member so that a test can still read the message and steps after run has returned.
  // The next run parses into the same object.
  ParsedFormula f;

  MathForm() {
    // These sizes must be set before a formula is run, because run hands them to formula_parse as
    // the largest line and column a formula may name.
    form.settings.lines = 64;
    form.settings.columns = 80;
  }
  // Writes text at (line, column), both counted from 1.
  void put(int line, int column, const std::string& text) {
    // The caller must keep the text inside the line, as the loop checks no bounds. Cells after the
    // last character keep what they held.
    for (size_t k = 0; k < text.size(); ++k) form.cell(line - 1, column - 1 + static_cast<int>(k)).ch = text[k];
  }
  std::string get(int line, int column, int width) const { return field_read_text(form, line - 1, column - 1, width); }
  void protect(int line, int column) { form.flag(line - 1, column - 1) |= CellFlags::Protected; }
  // Parses and runs a formula; returns the destination field's text, or
  // the accumulator's value, or "error: message @pos".
  std::string run(const std::string& text) {
    // The parser needs the accumulators because it puts their current values into the steps.
    // Parsing anew in each run is what lets a formula see a value stored by the one before.
    if (!formula_parse(f, text, form.settings.lines, form.settings.columns, acc))
      return "parse error: " + f.message + " @" + std::to_string(f.error_pos);
    bool ok = formula_evaluate(f, form, acc);
    // A failed evaluation may already have changed the form, for instance by filling the
    // destination with stars, so tests look at the field with get after an error.
    if (!ok) return "error: " + f.message + " @" + std::to_string(f.error_pos);
    // Steps count from 1 and the assignment is the last one, so the left side of steps[step_count]
    // is the destination.
    const FormulaToken& d = f.steps[f.step_count].left;
    // The token counts accumulators from 1 and the array from 0. std::to_string prints six
    // decimals, so a stored 5 is expected as 5.000000.
    if (d.kind == TK_ACC_DEST) return std::to_string(acc[d.acc - 1]);
    // The token holds its line and column from 0, while get takes them from 1.
    return get(d.line + 1, d.column + 1, d.width);
  }
};

struct Case {
  std::string formula;
  std::string expected;
};

// The formula is added to a failure message because the two compared strings alone would not tell
// which case failed.
void run_cases(MathForm& m, const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(m.run(c.formula), c.expected) << c.formula;
}

// A result is rounded to the destination's decimals first, and sign, zero suppression and width
// are judged on the rounded value. Thus -0.001 with two decimals gives 0.00 without a minus sign,
// and the leading Z turns it into blanks. The sign and the point take up width too:
// -12345.500000000 fills its 16 columns exactly, and one more digit in front is an error. Errors
// about the destination have position 0.
TEST(FormulaEvaluate, OutputRoundingAndWidth) {
  MathForm m;
  run_cases(m, {
                   {"L9C1~8.2=K1234.567", " 1234.57"},
                   {"L9C1~8.2=K-0.001", "    0.00"},
                   {"ZL9C1~8.2=K-0.001", "        "},
                   {"L1C1~3.0=K1234", "error: Destination width is not large enough for the Result! @0"},
                   {"L1C1~4.0=K-123", "-123"},
                   {"L1C1~5.0=K0.4", "    0"},
                   {"ZL1C1~5.0=K0.4", "     "},
                   {"L1C1~6.1=K2.26", "   2.3"},
                   {"L1C1~6.1=K-2.26", "  -2.3"},
                   {"L1C1~6.1=K2.25", "   2.2"},  // 2.25 + 0.05 is 2.2999999999999998
                   {"L1C1~5.0=K-0.6", "   -1"},
                   {"L1C1~1.0=K7", "7"},
                   {"L1C1~16.9=K-12345.5", "-12345.500000000"},
                   {"L1C1~16.9=K-123456.5", "error: Destination width is not large enough for the Result! @0"},
                   {"L1C1~6.3=K0.0004", " 0.000"},
                   {"L1C1~6.3=K0.0005", " 0.001"},
                   {"L1C1~16.0=K99999999999999999999999999999",
                    "error: Destination width is not large enough for the Result! @0"},
                   {"L1C1~5.0=K8-K4-K2", "    2"},
                   {"L1C1~5.0=K1+K2*K3", "    7"},
                   {"L1C1~5.0=(K1+K2)*K3", "    9"},
                   {"L1C1~8.6=PI", "3.141593"},
               });
}

// Shows how free text in a field turns into a number. Letters and other signs around a single
// number are skipped, so 12.5kg gives 12.5, and a field without digits counts as 0. A second group
// of digits is an error instead of a guess, which also rules out a comma between thousands. The
// reported position is that of the field inside the formula: in L20C1~6.2=K1+L2C1~6 the second
// operand starts at 13.
TEST(FormulaEvaluate, FieldsAsNumbers) {
  MathForm m;
  m.put(1, 1, "12.5kg");
  m.put(2, 1, "1.2.3");
  m.put(3, 1, "--5");
  m.put(4, 1, "5..1");
  m.put(5, 12, "3.x");
  m.put(6, 1, "abc");
  m.put(7, 1, "$ 12.50");
  m.put(8, 1, "-");
  m.put(9, 1, " +7 ");
  m.put(5, 1, "1,234");
  run_cases(m, {
                   {"L20C1~6.2=L1C1~6", " 12.50"},
                   {"L20C1~6.2=K1+L2C1~6", "error: Field at line 2,Col 1,Contains 2 sets of numbers ! @13"},
                   {"L20C1~6.2=L3C1~6", "error: Field at line 3,Col 1,Contains 2 sets of '+' or '-' signs ! @10"},
                   {"L20C1~6.2=L4C1~6", "error: Field at line 4,Col 1,Contains 2 sets of '.'s ! @10"},
                   {"L20C1~6.2=L5C12~3", "error: Field at line 5,Col 12,Expecting Number to follow '.' ! @10"},
                   {"L20C1~6.2=L5C1~5", "error: Field at line 5,Col 1,Contains 2 sets of numbers ! @10"},
                   {"L20C1~6.2=L6C1~6+K1", "  1.00"},
                   {"L20C1~6.2=L7C1~7", " 12.50"},
                   {"L20C1~6.2=L8C1~1+K1", "  1.00"},
                   {"L20C1~6.2=L9C1~4", "  7.00"},
               });
  // A field must end inside the form.
  run_cases(m, {
                   {"L20C1~6.2=L1C78~3", "  0.00"},
                   {"L20C1~6.2=L1C79~3", "error: Column width is outside of valid range of form! @10"},
                   {"L20C78~5.0=K1", "error: Column width is outside of valid range of form! @0"},
               });
}

// Follows what a failed formula does to its destination. A field is filled with stars except for
// its protected cells, an accumulator keeps its old value, and a syntax error leaves the form
// alone because evaluation does not start.
TEST(FormulaEvaluate, DivisionByZeroAndStarFill) {
  MathForm m;
  // Column 3 lies in the middle of the field L1C1~5 used further down, so that field has free
  // cells on both sides of the protected one.
  m.protect(1, 3);
  // A zero operand and a zero intermediate result have separate messages. Here the position is
  // that of the operand K0, at 12; for K3/(K1-K1) it is that of the minus sign which produced the
  // zero, at 15.
  EXPECT_EQ(m.run("L2C1~5.2=K3/K0"), "error: This field has a zero value.  Division by Zero is invalid! @12");
  EXPECT_EQ(m.get(2, 1, 5), "*****");
  EXPECT_EQ(m.run("L2C1~5.2=K3/(K1-K1)"), "error: This operation is Zero and Division by Zero is invalid!! @15");
  m.put(1, 1, "12345");
  EXPECT_EQ(m.run("L1C1~5.2=K3"), "error: Destination for result crosses a protected area. @0");
  // The stars go around the protected column 3, which still shows the 3 of 12345.
  EXPECT_EQ(m.get(1, 1, 5), "**3**");
  // A syntax error changes nothing.
  m.put(3, 1, "abcde");
  // The text ends after the slash, so the error position 12 equals its length, one past the last
  // character.
  EXPECT_EQ(m.run("L3C1~5.2=K3/"), "parse error: Expecting a '(', 'K', 'L', 'A', 'P', or '@' @12");
  EXPECT_EQ(m.get(3, 1, 5), "abcde");
  // Non-finite results end the formula.
  run_cases(m, {
                   {"L4C1~5.2=@PMT(K1000,K0,K1)", "error: The result of this function is not a valid number ! @10"},
                   {"L4C1~5.2=@SQRT(K-1)", "error: The result of this function is not a valid number ! @10"},
                   {"L4C1~5.2=@SLN(K1,K1,K0)", "error: The result of this function is not a valid number ! @10"},
                   {"L4C1~5.2=@POW(K-8,K0.5)", "error: The result of this function is not a valid number ! @10"},
               });
  // The field was blank before these four formulas, so the stars come from them: a result that is
  // infinite or not a number fills the destination like the other errors.
  EXPECT_EQ(m.get(4, 1, 5), "*****");
  // An overflowing step ends the formula; the accumulator keeps its value.
  m.acc[0] = 1e50;
  // A value that differs from 0 and from the product makes it visible below that nothing was
  // stored.
  m.acc[1] = 5;
  // Seven factors of 1e50 need six multiplications. The fifth gives 1e300, which a double still
  // holds, and the sixth would give 1e350. The position 34 is that of the sixth multiplication
  // sign.
  EXPECT_EQ(m.run("ACC2=ACC1*ACC1*ACC1*ACC1*ACC1*ACC1*ACC1"),
            "error: The result of this formula is not a valid number ! @34");
  EXPECT_EQ(m.acc[1], 5.0);
}

// Rates are given in percent. PMT and RATE work by the month: 10000 at 12 percent over 1 year is
// twelve payments at 1 percent, or 888.49. DDB stops at the salvage value, so the fifth year takes
// 29.60, from 129.60 down to 100. SIN, COS and TAN take degrees, while the inverse functions
// return radians, and ATAN2 takes x before y. RND with negative places cuts toward zero, so 1299
// becomes 1200. A bad argument is reported at its own position, a bad result at the function name.
TEST(FormulaEvaluate, Functions) {
  MathForm m;
  m.put(10, 1, "500");
  m.put(11, 1, "500");
  m.put(12, 1, "500");
  // clang-format off
  run_cases(m, {
                   {"L1C1~10.2=@PMT(K10000,K12,K1)", "    888.49"},
                   {"L1C1~16.9=@PMT(K10000,K12,K1)", "   888.487886783"},
                   {"L1C1~10.2=@SLN(K1000,K100,K9)", "    100.00"},
                   {"L1C1~10.2=@SYD(K1000,K100,K9,K1)", "    180.00"},
                   {"L1C1~10.2=@DDB(K1000,K100,K5,K1)", "    400.00"},
                   {"L1C1~10.2=@DDB(K1000,K100,K5,K2)", "    240.00"},
                   {"L1C1~10.2=@DDB(K1000,K100,K5,K5)", "     29.60"},
                   {"L1C1~10.2=@DDB(K1000,K100,K5,K6)",
                    "error: The period must be from 1 to the life, and at most 9999 ! @29"},
                   {"L1C1~10.2=@DDB(K1000,K100,K5,K0.5)",
                    "error: The period must be from 1 to the life, and at most 9999 ! @29"},
                   {"L1C1~10.2=@FV(K100,K10,K2)", "    210.00"},
                   {"L1C1~10.2=@PV(K100,K10,K2)", "    173.55"},
                   {"L1C1~10.2=@NPV(K10,L10C1~3,L12C1~3)", "   1243.43"},
                   {"L1C1~10.4=@RATE(K2000,K1000,K1)", "    5.9463"},
                   {"L1C1~10.4=@CTERM(K12,K2000,K1000)", "   69.6607"},
                   {"L1C1~10.4=@TERM(K100,K10,K210)", "    2.0000"},
                   {"L1C1~10.2=@ABS(K-3.5)", "      3.50"},
                   {"L1C1~10.2=@DIFF(K50,K100)", "     50.00"},
                   {"L1C1~10.2=@DIFF(K100,K50)", "     50.00"},
                   {"L1C1~10.2=@SQRT(K16)", "      4.00"},
                   {"L1C1~10.2=@SQR(K3)", "      9.00"},
                   {"L1C1~10.4=@EXP(K1)", "    2.7183"},
                   {"L1C1~10.4=@LN(K10)", "    2.3026"},
                   {"L1C1~10.4=@LOG(K1000)", "    3.0000"},
                   {"L1C1~10.4=@ACOS(K0)", "    1.5708"},
                   {"L1C1~10.4=@ASIN(K1)", "    1.5708"},
                   {"L1C1~10.4=@ATAN(K1)", "    0.7854"},
                   {"L1C1~10.4=@ATAN2(K1,K1)", "    0.7854"},
                   {"L1C1~10.4=@ATAN2(K-1,K0)", "    3.1416"},
                   {"L1C1~10.4=@COS(K60)", "    0.5000"},
                   {"L1C1~10.4=@SIN(K30)", "    0.5000"},
                   {"L1C1~10.4=@TAN(K45)", "    1.0000"},
                   {"L1C1~10.2=@POW(K2,K10)", "   1024.00"},
                   {"L1C1~10.2=@ROOT(K27,K3)", "      3.00"},
                   {"L1C1~10.2=@POW(K0,K-1)",
                    "error: Parameter 2 cannot be negative with a '0' Parameter 1 value. @11"},
                   {"L1C1~10.2=@ROOT(K0,K-2)",
                    "error: Parameter 2 cannot be negative with a '0' Parameter 1 value. @11"},
                   {"L1C1~10.3=@RND(K2.346,K2)", "     2.350"},
                   {"L1C1~10.3=@RND(K-2.346,K2)", "    -2.350"},
                   {"L1C1~10.3=@RND(K2.5,K0)", "     3.000"},
                   {"L1C1~10.0=@RND(K1250,K-2)", "      1200"},
                   {"L1C1~10.0=@RND(K1299,K-2)", "      1200"},
                   {"L1C1~10.0=@RND(K-1299,K-2)", "     -1200"},
                   {"L1C1~10.2=@RND(K1,K10)",
                    "error: The valid range for the number of places for rounding is 9 to -9 including Zero ! @18"},
                   {"L1C1~10.2=@RND(K1,K-0.5)",
                    "error: The valid range for the number of places for rounding is 9 to -9 including Zero ! @18"},
                   {"L1C1~10.2=@RND(K1,K-10)",
                    "error: The valid range for the number of places for rounding is 9 to -9 including Zero ! @18"},
                   // value checks
                   {"L1C1~10.2=@LN(K0)", "error: Value must be Greater then Zero !! @14"},
                   {"L1C1~10.2=@ACOS(K2)", "error: Value must be between -1 and 1 inclusive !! @16"},
                   {"L1C1~10.2=@PMT(K-1,K12,K1)", "error: Value must be Greater then or Equal to Zero !! @15"},
                   {"L1C1~10.2=@DIFF(K1,K0)", "error: Value must not be Equal to Zero !! @19"},
                   {"L1C1~10.2=@SLN(K1000,L10C1~3,K0)", "error: The result of this function is not a valid number ! @11"},
                   {"L1C1~10.2=@SYD(K1000,K100,K0,K1)", "error: Value must be Greater then Zero !! @26"},
               });
  // clang-format on
}

// IRR searches for its rate from an estimate in percent, the first argument. An estimate of 1 is
// reported as too low for these payments, 10 is too high when the payment fields are blank, and
// zero or a negative value is refused at the position of the argument itself.
TEST(FormulaEvaluate, InternalRateOfReturn) {
  MathForm m;
  m.put(10, 1, "500");
  m.put(11, 1, "500");
  m.put(12, 1, "500");
  // Parsed and evaluated directly, since the comparison needs the number with a tolerance and not
  // the text that run returns. ASSERT ends the test here on failure, as the accumulator would hold
  // no result to compare.
  ASSERT_TRUE(formula_parse(m.f, "ACC1=@IRR(K10,K1000,L10C1~3,L12C1~3)", 64, 80, m.acc));
  ASSERT_TRUE(formula_evaluate(m.f, m.form, m.acc)) << m.f.message;
  // At 23.375 percent three payments of 500 are worth 1000 today, which is the amount paid in.
  EXPECT_NEAR(m.acc[0], 23.375, 0.001);
  // clang-format off
  run_cases(m, {
                   {"ACC1=@IRR(K1,K1000,L10C1~3,L12C1~3)", "error: Estimate of Rate is too low. @6"},
                   {"ACC1=@IRR(K10,K1000,L40C1~3,L42C1~3)", "error: Estimate of Rate is too high. @6"},
                   {"ACC1=@IRR(K0,K1000,L10C1~3,L12C1~3)",
                    "error: The estimate of the rate must be greater than zero ! @10"},
                   {"ACC1=@IRR(K-5,K1000,L10C1~3,L12C1~3)",
                    "error: The estimate of the rate must be greater than zero ! @10"},
               });
  // clang-format on
}

// A range is given by its first and last field, in either order, on one line or in one column.
// Along a line the fields lie side by side, so the distance between the two columns must be a
// multiple of the width: 13 - 1 = 12 works for width 4, 11 - 1 = 10 does not.
TEST(FormulaEvaluate, RangesAndAggregates) {
  MathForm m;
  // Four fields of width 4, starting in columns 1, 5, 9 and 13, with the sum 10.
  m.put(1, 1, "   1   2   3   4");
  // five fields in a column: two blank, 1, 2, 3
  m.put(10, 5, "1");
  m.put(12, 5, "2");
  m.put(14, 5, "3");
  // Eight numbers with the sum 40 and the mean 5. Their squared distances add up to 32, and 32 / 8
  // = 4 is the variance, so STD and VAR divide by the count and not by the count less one.
  m.put(20, 1, "2");
  m.put(21, 1, "4");
  m.put(22, 1, "4");
  m.put(23, 1, "4");
  m.put(24, 1, "5");
  m.put(25, 1, "5");
  m.put(26, 1, "7");
  m.put(27, 1, "9");
  // clang-format off
  run_cases(m, {
                   {"L3C1~8.2=L1C1~4:L1C13~4", "   10.00"},
                   {"L3C1~8.2=L1C13~4:L1C1~4", "   10.00"},
                   {"L3C1~8.2=L1C1~4:L1C11~4", "error: Entire Range Addition is not evenly divisible by width! @9"},
                   {"L3C1~8.2=L1C1~4:L1C5~3", "error: Widths must be the same size for the entire range! @9"},
                   {"L3C1~8.2=L1C1~4:L2C5~4", "error: Invalid range addition. Either Lines or Columns must be equal @9"},
                   {"L3C1~8.2=L1C1~3:L1C79~3", "error: Column width is outside of valid range of form! @9"},
                   {"L3C1~8.2=L20C1~2:L27C1~2", "   40.00"},
                   {"L3C1~8.2=@SUM(L10C5~1,L14C5~1)", "    6.00"},
                   {"L3C1~8.2=@AVG(L10C5~1,L14C5~1)", "    2.00"},
                   {"L3C1~8.2=@COUNT(L10C5~1,L14C5~1)", "    3.00"},
                   {"L3C1~8.2=@MAX(L10C5~1,L14C5~1)", "    3.00"},
                   {"L3C1~8.2=@MIN(L10C5~1,L14C5~1)", "    1.00"},
                   {"L3C1~8.2=@AVG(L30C1~5,L34C1~5)", "    0.00"},
                   {"L3C1~8.2=@STD(L20C1~1,L27C1~1)", "    2.00"},
                   {"L3C1~8.2=@VAR(L20C1~1,L27C1~1)", "    4.00"},
                   {"L3C1~8.2=@SUM(L10C5~1,L14C6~1)",
                    "error: Invalid range addition. Either Lines or Columns must be equal @14"},
                   {"L3C1~8.2=@SUM(L1C78~4,L2C78~4)", "error: Column width is outside of valid range of form! @14"},
               });
  // clang-format on
  // The functions that buffer their range take at most 79 fields;
  // range addition and NPV have no such limit.
  // clang-format off
  run_cases(m, {
                   {"L3C1~8.2=@COUNT(L40C1~1,L40C79~1)", "    0.00"},
                   {"L3C1~8.2=@COUNT(L40C1~1,L40C80~1)",
                    "error: A range can hold at most 79 fields for this function ! @16"},
                   {"L3C1~8.2=L40C1~1:L40C80~1", "    0.00"},
               });
  // clang-format on
}

TEST(FormulaEvaluate, SelectiveFunctions) {
  MathForm m;
  // key in L1C1~3, texts in column 1, numbers in column 5, lines 3..7
  m.put(1, 1, "AB ");
  // The key picks 10 and 30 and leaves out the 20 beside CD. The blank and the x hold no number
  // and are not counted, so the count is 2, the average 20, the variance 100.
  const char* rows[][2] = {{"AB ", "10"}, {"CD ", "20"}, {"AB ", "30"}, {"AB", ""}, {"AB ", "x"}};
  for (int k = 0; k < 5; ++k) {
    m.put(3 + k, 1, rows[k][0]);
    m.put(3 + k, 5, rows[k][1]);
  }
  // the same along a line: texts at line 10 width 2, numbers at line 11 width 3
  m.put(9, 1, "XY");
  // Texts and numbers advance by their own widths: the texts start in columns 1, 3 and 5, the
  // numbers in columns 1, 4 and 7. XY stands first and third, so the sum is 1 + 4 = 5.
  m.put(10, 1, "XYABXY");
  m.put(11, 1, "  1  2  4");
  // clang-format off
  run_cases(m, {
                   {"L20C1~8.2=@SSUM(L1C1~3,L3C1~3,L3C5~2,L7C5~2)", "   40.00"},
                   {"L20C1~8.2=@SCOUNT(L1C1~3,L3C1~3,L3C5~2,L7C5~2)", "    2.00"},
                   {"L20C1~8.2=@SAVG(L1C1~3,L3C1~3,L3C5~2,L7C5~2)", "   20.00"},
                   {"L20C1~8.2=@SMAX(L1C1~3,L3C1~3,L3C5~2,L7C5~2)", "   30.00"},
                   {"L20C1~8.2=@SMIN(L1C1~3,L3C1~3,L3C5~2,L7C5~2)", "   10.00"},
                   {"L20C1~8.2=@SSTD(L1C1~3,L3C1~3,L3C5~2,L7C5~2)", "   10.00"},
                   {"L20C1~8.2=@SVAR(L1C1~3,L3C1~3,L3C5~2,L7C5~2)", "  100.00"},
                   {"L20C1~8.2=@SSUM(L9C1~2,L10C1~2,L11C1~3,L11C7~3)", "    5.00"},
                   {"L20C1~8.2=@SSUM(L9C1~2,L10C1~2,L11C1~3,L11C6~3)", "error: Range is not evenly divisible by width! @31"},
                   {"L20C1~8.2=@SSUM(L9C1~2,L10C1~2,L11C1~3,L12C7~3)",
                    "error: Colunms or Lines must be equal for number Range! @31"},
                   // the text range would run past the form's last line
                   {"L20C1~8.2=@SSUM(L9C1~2,L62C1~2,L3C5~2,L7C5~2)",
                    "error: Invalid range addition. Line exceeded maximum Line range. @23"},
                   {"L20C1~8.2=@SSUM(L9C1~2,L10C78~2,L11C1~3,L11C7~3)", "error: Column width is outside of valid range of form! @23"},
               });
  // clang-format on
}

// The cases build on one another: ACC3 is set to 5, read, and raised to 6 from its own old value.
// ACCI then stores 7 in accumulators 1 to 100, and ACCZ clears a range after checking that its
// ends lie in 1 to 100 and in rising order.
TEST(FormulaEvaluate, Accumulators) {
  MathForm m;
  run_cases(m, {
                   {"ACC3=K5", "5.000000"},
                   {"L1C1~5.0=ACC3*K2", "   10"},
                   {"ACC3=ACC3+K1", "6.000000"},
                   {"L1C1~5.0=@ACCI(K7,K1,K100)", "    7"},
                   {"L1C1~5.0=@ACCZ(K3,K2)",
                    "error: The start accumulator number must be less than the ending accumulator number ! @10"},
                   {"L1C1~5.0=@ACCZ(K0,K2)", "error: The valid range for the Accumulators is 1 to 100 ! @10"},
                   {"L1C1~5.0=@ACCZ(K1,K101)", "error: The valid range for the Accumulators is 1 to 100 ! @10"},
                   {"L1C1~5.0=@ACCZ(K2.9,K2.9)", "    0"},
               });
  // Still 7, so the refused ACCZ from 1 to 101 cleared nothing before it failed.
  EXPECT_EQ(m.acc[0], 7.0);
  // Cleared by the call with 2.9 for both ends, whose fraction is dropped to give accumulator 2.
  EXPECT_EQ(m.acc[1], 0.0);
  // ACCI has replaced the earlier 6, and the neighbour of the cleared accumulator is untouched.
  EXPECT_EQ(m.acc[2], 7.0);
  EXPECT_EQ(m.acc[99], 7.0);
}

}  // namespace
}  // namespace qlwn
