// The bit-image graphics line drivers (types 1 to 4): the text of a line as
// characters with bold, underline and user attributes as escape codes, and,
// for a line that holds line-graphics characters, two bit-image bands drawn
// over the blanks left for them. Types 1, 3 and 4 (Epson 9-pin and LQ 24-pin)
// draw 6-column glyphs, type 2 (ThinkJet in Epson emulation) 8-column glyphs.
#pragma once

namespace qlwn {

struct Form;
struct PrintJob;

// One form line (0-based) for types 1, 3 and 4.
void print_graphics_line(PrintJob& job, const Form& form, int line);
// One form line (0-based) for type 2.
void print_thinkjet_line(PrintJob& job, const Form& form, int line);

// The two bands of the job's line buffer.
void print_bands_9pin(PrintJob& job);
void print_bands_thinkjet(PrintJob& job);

// The line feed distance in 1/72 inch (types 1 and 4; type 3 in 1/180 inch
// with its remainder carried in the job).
void set_line_spacing(PrintJob& job, int n);
// The ThinkJet's line feed distance.
void set_line_spacing_thinkjet(PrintJob& job, int n);

}  // namespace qlwn
