// Leaving the program (Exit-DOS, Run TBL) with a form in memory that has
// changes not saved since it was read or last saved: the editor's "Save
// Form Option" box asks first.
#pragma once

namespace qlwn {
struct Program;

// True when the program may end: the form has no unsaved changes, or the
// user saved it (Y and a successful save) or let it go (N). False for
// Resume, Esc, or a save that was abandoned or failed.
bool may_leave_with_form(Program& p);

}  // namespace qlwn
