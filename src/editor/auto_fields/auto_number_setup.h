// Ctrl+N "Modify Auto Number": place the auto number at the cursor, clear
// it, or change its width.
#pragma once

namespace qlwn {

struct Program;

void auto_number_setup(Program& p);

}  // namespace qlwn
