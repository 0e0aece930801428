// Filling out: the master form in memory becomes a completed form (design
// text protected, field markers protected blanks, auto date and time
// stamped, the auto number shown and advanced in the master file), and the
// reverse conversion of a completed form into a master form.
#pragma once

#include <string>

namespace qlwn {

struct Program;

// Converts the master form in memory into a completed form. Returns false
// when the form has an auto number that could not be advanced in the master
// file (after reporting it): the completed form then repeats an old number.
bool form_fill_out(Program& p);

// The additional command "F": asks whether to save, then whether to convert,
// and turns the completed form into an unprotected master form. It draws
// nothing of the editor: the caller redraws.
void form_to_master(Program& p);

// Advances an auto number held in a form file: checks that the `width` bytes
// at `position` are `digits`, then replaces them by the last `width` digits
// of digits + 1 (the file is rewritten through a temporary file). Returns
// false, with the file unchanged, when the file cannot be read or written or
// no longer holds those digits there.
bool advance_auto_number_in_file(const std::string& path, uint32_t position, const std::string& digits);

}  // namespace qlwn
