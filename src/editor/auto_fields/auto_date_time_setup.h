// Ctrl+D "Modify Auto Date" and Ctrl+T "Modify Auto Time": place the field
// at the cursor, choose its format, or clear it.
#pragma once

namespace qlwn {

struct Program;

void auto_date_setup(Program& p);
void auto_time_setup(Program& p);

}  // namespace qlwn
