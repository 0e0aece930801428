// The font batch runner of type H: before a form is printed with a font
// number chosen, the batch file "Font<n>.bat" is run, which downloads that
// soft font to the printer.
#pragma once

#include <string>

namespace qlwn {

struct PrintJob;
struct Program;

// Runs a batch file through /bin/sh with a results screen. The path of the
// printer's sink is in the environment as QLWN_PRINTER. Returns success.
bool run_batch(Program& p, const std::string& command_line);

// Runs the font batch file of the job's font number, when one is chosen.
void run_font_batch(Program& p, PrintJob& job);

}  // namespace qlwn
