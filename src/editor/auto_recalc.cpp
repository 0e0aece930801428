/*
 * Checks the conditions first, then runs the formulas. When the formula header is absent at build
 * time, QLWN_HAVE_FORMULAS stays undefined and auto_recalc does nothing beyond the check.
 */
#include "editor/auto_recalc.h"

#include "forms/form_model.h"
#include "shell/program.h"
#if __has_include("math/formula_management.h")
#include "math/formula_management.h"
#define QLWN_HAVE_FORMULAS 1
#endif

namespace qlwn {

bool auto_recalc_applies(const Program& p) {
  const FormSettings& s = p.form.settings;
  return p.config.auto_recalc == 'Y' && s.has_formulas && s.type == FORM_COMPLETED && !s.encrypted;
}

void auto_recalc(Program& p) {
  if (!auto_recalc_applies(p)) return;
#ifdef QLWN_HAVE_FORMULAS
  formulas_execute_all(p);
#endif
}

}  // namespace qlwn
