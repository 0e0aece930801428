/*
 * Drives the math menu with scripted keys and checks the screen, the bell, the form and the
 * accumulators afterwards. The MathMenu fixture holds one headless program at a time; menu and
 * recalc replace it with a new one that inherits the form, the math state and the recalculation
 * setting, then run the code until it returns or the keys are used up. Tests change formulas and
 * settings between runs, and those changes reach the next program through that copy.
 */
#include <gtest/gtest.h>

#include "math/formula_management.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

struct MathMenu : ::testing::Test {
  // Each run gets a fresh program (a run cut short by the end of its keys
  // leaves its windows on the screen) that takes over the form, the
  // accumulators and the setting of the one before.
  std::unique_ptr<test::HeadlessProgram> current = std::make_unique<test::HeadlessProgram>();
  test::HeadlessProgram& h() { return *current; }
  // The copies must be made before the move, because assigning to current destroys the program
  // that h() refers to. A new program also brings its own platform, so a bell count covers the
  // latest run alone.
  void fresh() {
    auto next = std::make_unique<test::HeadlessProgram>();
    next->p().form = h().p().form;
    next->p().math = h().p().math;
    next->p().config.auto_recalc = h().p().config.auto_recalc;
    current = std::move(next);
  }
  // Refers into the current program, so a reference kept across menu or recalc would dangle. Call
  // it again after a run.
  FormSettings& settings() { return h().p().form.settings; }
  std::string cell_text(int line, int column, int width) {
    std::string s;
    for (int k = 0; k < width; ++k) s += static_cast<char>(h().p().form.cell(line - 1, column - 1 + k).ch);
    return s;
  }
  // Adds to the formulas already in the form and does not clear the other slots. The numbers count
  // from 1 as on the screen.
  void set_formulas(std::initializer_list<std::pair<int, const char*>> list) {
    for (auto [n, text] : list) settings().formulas[n - 1] = text;
    settings().has_formulas = true;
  }
  // Runs the menu with keys; returns true when it ended by itself.
  bool menu(const std::string& keys) {
    fresh();
    h().keys(keys);
    return h().run_until_keys_end([&] { math_menu(h().p()); });
  }
  // Given no keys, as the recalculation is called directly and not through the menu.
  bool recalc() {
    fresh();
    return h().run_until_keys_end([&] { math_auto_recalc(h().p()); });
  }
};

// Twenty formulas fit between two pauses, so formula 21 appears after the first Space, and 100
// slots make five pauses. Esc at a pause ends the listing early.
TEST_F(MathMenu, ShowListsEverySlotWithPauses) {
  set_formulas({{1, "L1C1~5.0=K1"}, {21, "ACC1=K2"}});
  EXPECT_FALSE(menu("S"));
  EXPECT_TRUE(h().shows("Show Math Formulas"));
  EXPECT_TRUE(h().shows("  formula 1: L1C1~5.0=K1"));
  EXPECT_TRUE(h().shows("  formula 20: "));
  EXPECT_FALSE(h().shows("formula 21"));
  EXPECT_TRUE(h().shows("  Press any key to continue.  Press Esc to exit... "));
  EXPECT_FALSE(menu("S Space"));
  EXPECT_TRUE(h().shows("  formula 21: ACC1=K2"));
  EXPECT_TRUE(menu("S Space Esc"));
  EXPECT_FALSE(h().shows("Show Math Formulas"));
  EXPECT_TRUE(menu("S Space Space Space Space Space"));  // five pauses, then the end
}

TEST_F(MathMenu, CheckListsEachFaultyFormulaOnce) {
  // clang-format off
  set_formulas({{1, "L1C1~5.0=K1"}, {2, "L2C1~5.0=K2"}, {3, "L3C1~5.0=K1+"}, {4, "L4C1~5.0=K4"},
                {5, "L5C1~5.0=K1/K0"}, {6, "L6C1~5.0=K6"}, {7, "ACC0=K1"}, {8, "L8C1~5.0=K8"}});
  // clang-format on
  EXPECT_FALSE(menu("C"));
  EXPECT_TRUE(h().shows("  F#                          Error Message"));
  EXPECT_TRUE(h().shows(" \xCD\xCD\xCD  " + std::string(60, '\xCD')));
  EXPECT_TRUE(h().shows("   3  Expecting a '(', 'K', 'L', 'A', 'P', or '@'"));
  EXPECT_TRUE(h().shows("   7  Expecting 'ACC#' were # is between 1 and 100"));
  // Formula 5 divides by zero. That is correct syntax and shows up when the formula is run, so the
  // check does not list it.
  EXPECT_FALSE(h().shows("   5  "));
  // Two formulas are faulty, yet the bell sounds once for the whole list.
  EXPECT_EQ(h().platform.bell_count(), 1);
  EXPECT_EQ(cell_text(1, 1, 5), "     ");  // a check runs nothing

  // A separate program, because the form of the fixture still holds the two faulty formulas.
  test::HeadlessProgram clean;
  clean.p().form.settings.formulas[0] = "L1C1~5.0=K1";
  clean.keys("C");
  clean.run_until_keys_end([&] { math_menu(clean.p()); });
  EXPECT_TRUE(clean.shows(" All formulas look good.  No syntax errors found."));
  EXPECT_TRUE(clean.shows(" Press any key to continue."));
}

TEST_F(MathMenu, ExecuteStopsAtTheFirstErrorWithACaret) {
  // clang-format off
  set_formulas({{1, "L1C1~5.0=K1"}, {2, "L2C1~5.0=K2"}, {3, "L3C1~5.0=K1+"}, {4, "L4C1~5.0=K4"},
                {5, "L5C1~5.0=K1/K0"}});
  // clang-format on
  EXPECT_FALSE(menu("E"));
  EXPECT_TRUE(h().shows("Formula Execution Error"));
  EXPECT_TRUE(h().shows(" Warning:  Execution error on formula number 3."));
  EXPECT_TRUE(h().shows(" Description: Expecting a '(', 'K', 'L', 'A', 'P', or '@'"));
  EXPECT_TRUE(h().shows(" L3C1~5.0=K1+"));
  // The formula is shown after one blank and the error position is 12, so 1 + 12 = 13 blanks come
  // before the caret. The next check rules out a fourteenth.
  EXPECT_TRUE(h().shows(std::string(13, ' ') + "^"));
  EXPECT_FALSE(h().shows(std::string(14, ' ') + "^"));
  EXPECT_TRUE(h().shows(" additional formulas stopped at this point.  Press any key to continue."));
  EXPECT_EQ(cell_text(1, 1, 5), "    1");
  EXPECT_EQ(cell_text(2, 1, 5), "    2");
  // Formula 4 is correct but comes after the failing one, so its field stays blank, while the
  // results of formulas 1 and 2 remain.
  EXPECT_EQ(cell_text(4, 1, 5), "     ");

  // An error at position 0 puts the caret under the first character.
  settings().formulas[2] = "L3C1~5.0=K3";
  settings().formulas[3].clear();
  // Two digits do not fit into a width of 1, which gives an error at position 0.
  settings().formulas[4] = "L1C1~1.0=K10";
  EXPECT_TRUE(menu("E Space"));
  EXPECT_EQ(cell_text(3, 1, 5), "    3");
  EXPECT_EQ(cell_text(1, 1, 1), "*");
  EXPECT_FALSE(menu("E"));
  EXPECT_TRUE(h().shows(" Description: Destination width is not large enough for the Result!"));
  EXPECT_TRUE(h().shows(" L1C1~1.0=K10"));
  // The frame character and the leading blank come first, so the caret for position 0 is in the
  // third column.
  EXPECT_EQ(h().row(12, 0, 3), "\xBA ^");
}

// The first run leaves 1 in the accumulator, the second 2, and 2 * 10 gives the expected 20.
// Formula 2 must be parsed after formula 1 has run, since parsing is what reads the accumulator;
// parsed earlier, it would give 10.
TEST_F(MathMenu, AccumulatorsCarryAcrossFormulasAndRuns) {
  set_formulas({{1, "ACC1=ACC1+K1"}, {2, "L1C1~5.0=ACC1*K10"}});
  EXPECT_TRUE(menu("E"));
  EXPECT_TRUE(menu("E"));
  EXPECT_EQ(cell_text(1, 1, 5), "   20");
  EXPECT_EQ(h().p().math.accumulators[0], 2.0);
}

TEST_F(MathMenu, FormulaEditorInAMasterForm) {
  settings().type = FORM_MASTER;
  set_formulas({{4, "L4C1~5.0=K4"}, {100, "ACC100=K1"}});
  // Enter types a new formula 1 (upper-cased, blanks trimmed); F9 on 4,
  // Down, F10 copies it to 5; Esc leaves, and the check of all formulas runs.
  const std::string edit = "M Enter \" l1c1~5.2=k3 \" Enter Down Down Down F9 Down F10 Esc";
  EXPECT_FALSE(menu(edit));
  EXPECT_TRUE(h().shows("Syntax Checking All Formulas"));
  EXPECT_TRUE(h().shows(" All formulas look good.  No syntax errors found."));
  // The first run has already changed the formulas, so they are put back before the same keys are
  // played again, this time with a Space that closes the result of the check.
  settings() = FormSettings{};
  set_formulas({{4, "L4C1~5.0=K4"}, {100, "ACC100=K1"}});
  EXPECT_TRUE(menu(edit + " Space"));
  EXPECT_EQ(settings().formulas[0], "L1C1~5.2=K3");
  EXPECT_EQ(settings().formulas[4], "L4C1~5.0=K4");

  // A formula with a syntax error is reported at once and kept.
  EXPECT_FALSE(menu("M Down Enter \"L2C1~5=K1\" Enter"));
  EXPECT_TRUE(h().shows("Syntax Error in Formula"));
  EXPECT_TRUE(h().shows(" Warning:  Syntax error in the formula you just entered (2)."));
  EXPECT_TRUE(h().shows(" Description: Expecting a '.'"));
  EXPECT_EQ(settings().formulas[1], "L2C1~5=K1");

  // Ins on formula 1 pushes formula 100 out; Del on it pulls them back.
  for (auto& f : settings().formulas)
    if (f.empty()) f = "ACC1=K1";
  settings().formulas[99] = "ACC100=K1";
  EXPECT_TRUE(menu("M Ins Esc Space"));
  EXPECT_EQ(settings().formulas[0], "");
  EXPECT_EQ(settings().formulas[1], "L1C1~5.2=K3");
  EXPECT_EQ(settings().formulas[99], "ACC1=K1");
  EXPECT_TRUE(menu("M Del Ctrl+End Del Esc Space"));
  EXPECT_EQ(settings().formulas[0], "L1C1~5.2=K3");
  EXPECT_EQ(settings().formulas[99], "");

  // Deleting every formula clears has_formulas.
  std::string deletes;
  // The highlight stays on formula 1 and each Del pulls the rest up by one, so a hundred of them
  // empty the list.
  for (int k = 0; k < 100; ++k) deletes += " Del";
  EXPECT_TRUE(menu("M" + deletes + " Esc Space"));
  EXPECT_FALSE(settings().has_formulas);
}

TEST_F(MathMenu, EditorKeysAtTheEdgesBeep) {
  settings().type = FORM_MASTER;
  EXPECT_TRUE(menu("M Up PgUp Ctrl+End Down PgDn Tab Esc Space"));
  // Up and PgUp at the top, Down and PgDn at the bottom, and Tab, which the editor does not use.
  // Ctrl+End itself makes no sound.
  EXPECT_EQ(h().platform.bell_count(), 5);
}

TEST_F(MathMenu, NoEditorForACompletedForm) {
  settings().type = FORM_COMPLETED;
  set_formulas({{1, "L1C1~5.0=K1"}});
  EXPECT_TRUE(menu("M"));
  EXPECT_EQ(h().platform.bell_count(), 1);
  EXPECT_FALSE(h().shows("Highlight a Formula"));
}

// Automatic recalculation needs the setting at Y and a completed form that is not encrypted. The
// steps below break one condition at a time, and the field stays blank until they are met
// together.
TEST_F(MathMenu, AutoRecalcOptionAndRule) {
  h().p().config.auto_recalc = 'Y';
  EXPECT_FALSE(menu(""));
  EXPECT_TRUE(h().shows(" A Auto recalc toggle, current status --> Y"));
  EXPECT_TRUE(menu("Esc"));
  EXPECT_FALSE(menu("A"));
  EXPECT_TRUE(h().shows(" Current default is Y.  Enable auto recalc for math (Y/N)? "));
  EXPECT_TRUE(menu("A n"));
  EXPECT_EQ(h().p().config.auto_recalc, 'N');

  set_formulas({{1, "L1C1~5.0=K7"}});
  settings().type = FORM_COMPLETED;
  recalc();
  EXPECT_EQ(cell_text(1, 1, 5), "     ");  // off: nothing runs
  h().p().config.auto_recalc = 'Y';
  settings().encrypted = true;
  recalc();
  EXPECT_EQ(cell_text(1, 1, 5), "     ");
  settings().encrypted = false;
  settings().type = FORM_MASTER;
  recalc();
  EXPECT_EQ(cell_text(1, 1, 5), "     ");
  settings().type = FORM_COMPLETED;
  recalc();
  EXPECT_EQ(cell_text(1, 1, 5), "    7");
  // "E" runs whatever the setting and the kind of form.
  h().p().config.auto_recalc = 'N';
  settings().type = FORM_MASTER;
  // A new constant, so that the 8 cannot be mistaken for the 7 left by the recalculation.
  settings().formulas[0] = "L1C1~5.0=K8";
  EXPECT_TRUE(menu("E"));
  EXPECT_EQ(cell_text(1, 1, 5), "    8");
}

}  // namespace
}  // namespace qlwn
