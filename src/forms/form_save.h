// Saving the form in memory: the save dialog of its kind (master or
// completed), the math recalculation before the write, then the write.
#pragma once

namespace qlwn {
struct Program;

// False when the dialog was abandoned or the form was not written.
bool save_form_in_memory(Program& p);

}  // namespace qlwn
