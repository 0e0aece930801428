// Tab, Shift+Tab and Enter: tab stops in master forms, field to field in
// completed forms, and the two Enter modes.
#pragma once

namespace qlwn {

struct Program;

void tab_forward(Program& p);
void tab_back(Program& p);
void enter_key(Program& p);

}  // namespace qlwn
