// Parses and executes 100 formulas on a form, 1,000 times, and reports the
// time per form. Goal: under 1 ms per form.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "math/formula_eval.h"

using namespace qlwn;

int main() {
  Form form;
  form.settings.lines = 64;
  form.settings.columns = 80;
  // Puts "1.25", "4.25" and so on up to "58.25" at the start of the first 20 lines, as input for
  // the formulas.
  for (int l = 0; l < 20; ++l) {
    const std::string v = std::to_string(l * 3 + 1) + ".25";
    for (size_t k = 0; k < v.size(); ++k) form.cell(l, static_cast<int>(k)).ch = static_cast<uint8_t>(v[k]);
  }
  // A mix of arithmetic, ranges, functions and accumulators.
  const char* kinds[] = {
      "L%dC20~10.2=L1C1~8+L2C1~8*K1.5-L3C1~8/K4",
      "L%dC20~10.2=L1C1~8:L20C1~8",
      "L%dC20~10.2=@SUM(L1C1~8,L20C1~8)+@AVG(L1C1~8,L20C1~8)",
      "L%dC20~10.2=@PMT(K10000,K12,K1)*K2",
      "ACC%d=ACC%d+(L4C1~8-K1)*(L5C1~8+K2)",
      "L%dC20~10.4=@STD(L1C1~8,L20C1~8)/@COUNT(L1C1~8,L20C1~8)",
      "L%dC20~10.2=@RND(L6C1~8,K1)+@SQRT(L7C1~8)",
  };
  std::vector<std::string> formulas;
  for (int k = 0; k < 100; ++k) {
    char buf[80];
    const int line = 21 + k % 40;
    const int kind = k % 7;
    // This kind takes two numbers, both the same accumulator, and no line: k = 4 gives
    // "ACC5=ACC5+...".
    if (kind == 4)
      std::snprintf(buf, sizeof buf, kinds[kind], k % 100 + 1, k % 100 + 1);
    else
      std::snprintf(buf, sizeof buf, kinds[kind], line);
    formulas.push_back(buf);
  }
  Accumulators acc{};
  ParsedFormula f;
  const int rounds = 1000;
  int failures = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r) {
    for (const std::string& text : formulas) {
      // A formula that does not parse is not evaluated and counts as one failure.
      if (!formula_parse(f, text, 64, 80, acc) || !formula_evaluate(f, form, acc)) ++failures;
    }
    // Clears the running sums, so each round starts from zero like the first.
    acc.fill(0.0);
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("100 formulas parsed and executed: %.4f ms per form (%d forms, %d failures)\n", ms / rounds, rounds,
              failures);
  // Failures alone decide the exit code; the time is only printed.
  return failures == 0 ? 0 : 1;
}
