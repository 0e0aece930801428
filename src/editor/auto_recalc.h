// The automatic recalculation rule: the formulas of a completed, unencrypted
// form are executed when auto recalc is "Y" and the form has formulas.
#pragma once

namespace qlwn {

struct Program;

bool auto_recalc_applies(const Program& p);
// Executes the formulas when the rule applies.
void auto_recalc(Program& p);

}  // namespace qlwn
