// The table that maps each printer type to its driver. A line driver turns
// one form line into bytes and leaves everything else of the run (ready
// check, progress, copies, page filling, abandon, failures) to the print run;
// a whole-run driver prints the form itself (its own window, passes and
// abandon test). A new printer type adds a driver file and a row here; the
// print run does not change.
#pragma once

namespace qlwn {

struct Form;
struct PrintJob;
struct Program;

// Appends the bytes of one form line (0-based) to the job.
using LineDriver = void (*)(PrintJob& job, const Form& form, int line);
// Prints the whole form in memory into the job. Returns true when the user
// abandoned it.
using RunDriver = bool (*)(Program& p, PrintJob& job);
// Runs before anything of a form is sent.
using FormPreparer = void (*)(Program& p, PrintJob& job);

struct PrinterDriver {
  char type;
  LineDriver line;       // set for drivers the run calls line by line
  RunDriver run;         // set for drivers that print the whole form
  FormPreparer prepare;  // optional, before each form
  // A line driver whose copies are byte for byte alike (no state carried
  // from copy to copy): the run builds the first and sends it again.
  bool copies_alike = false;
};

// The driver of a printer type; nullptr for a type without one.
const PrinterDriver* printer_driver(char type);

}  // namespace qlwn
