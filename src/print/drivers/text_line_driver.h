// The text line driver (types A, B, C, D, F, G, H): one form line as plain
// characters, bold and underline by overprinting the line after a carriage
// return, user attributes, line graphics and print-macro characters by their
// command sequences.
#pragma once

namespace qlwn {

struct Form;
struct PrintJob;

// Appends the bytes of form line `line` (0-based) to the job.
void print_text_line(PrintJob& job, const Form& form, int line);

}  // namespace qlwn
