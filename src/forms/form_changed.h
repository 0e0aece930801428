// The "form changed" mark: whether the form in memory holds changes that
// were not saved since it was read or last saved. The mark is a checksum of
// the bytes a save would write, taken at the last read or save; comparing
// against it catches every change of a cell, the size or the settings, and
// no command can forget to set it.
#pragma once

#include <cstdint>

namespace qlwn {

struct Form;

// The checksum of what a save of the form would write.
uint64_t form_content_checksum(const Form& form);
// The form as it stands is what the file holds (after a read or a save).
void form_mark_saved(Form& form);
// Whether the form has changed since it was read or saved (a form never
// read or saved: since the program started with its empty form).
bool form_changed(const Form& form);

}  // namespace qlwn
