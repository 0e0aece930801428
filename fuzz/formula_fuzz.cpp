// Parses and runs random formula texts over a small form whose cells hold
// numbers, text and protected cells, and checks what must always hold:
// nothing is written outside the destination, no accumulator becomes
// non-finite, and an error always carries a message and a position inside
// the text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "math/formula_eval.h"

using namespace qlwn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static Form* form = new Form();  // planes are large; built once and reset below
  // First byte picks the form's size; the rest is the formula.
  form->settings.lines = 2 + data[0] % 20;
  form->settings.columns = 8 + (data[0] / 20) % 40;
  for (int l = 0; l < 24; ++l)
    for (int c = 0; c < 50; ++c) {
      static const char pattern[] = " 12.5 -3 abc 1.2.3 $ 7 --5 0 99999 x.y 4 ";
      form->cell(l, c).ch = static_cast<uint8_t>(pattern[(l * 7 + c) % (sizeof pattern - 1)]);
      form->flag(l, c) = (l + c) % 11 == 0 ? CellFlags::Protected : 0;
    }
  const Form before = *form;
  Accumulators acc{};
  for (int k = 0; k < ACCUMULATOR_COUNT; ++k) acc[k] = k * 1.5 - 20;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  ParsedFormula f;
  bool ok = formula_parse(f, text, form->settings.lines, form->settings.columns, acc);
  if (!ok) {
    if (f.message.empty() || f.error_pos < 0 || f.error_pos > static_cast<int>(text.size())) abort();
    return 0;
  }
  if (f.step_count < 1 || f.step_count > FORMULA_STEPS_MAX) abort();
  const FormulaToken dest = f.steps[f.step_count].left;
  ok = formula_evaluate(f, *form, acc);
  if (!ok && (f.message.empty() || f.error_pos < 0 || f.error_pos > static_cast<int>(text.size()))) abort();
  for (double v : acc)
    if (!std::isfinite(v)) abort();
  // Only the destination's characters may change, and never a protected one.
  for (int l = 0; l < FORM_MAX_LINES; ++l)
    for (int c = 0; c < FORM_MAX_COLUMNS; ++c) {
      const bool in_dest =
          dest.kind == TK_LOCATION && l == dest.line && c >= dest.column && c < dest.column + dest.width;
      if (form->flag(l, c) != before.flag(l, c)) abort();
      if (form->cell(l, c).ch != before.cell(l, c).ch &&
          (!in_dest || (before.flag(l, c) & CellFlags::Protected) || c >= form->settings.columns))
        abort();
    }
  return 0;
}
