// Printer type P: the form as pages of a PDF document (print/pdf), sent to
// the installed port like any printer's bytes. One job is one document, so a
// batch of forms, copies or records gives one PDF with all their pages.
#pragma once

namespace qlwn {

struct PrintJob;
struct Program;

// The whole-run driver: adds the pages of the form in memory and its copies
// to the job's document (starting it on the first form). Returns true when
// the user abandoned the run or the document cannot be made.
bool print_pdf_form(Program& p, PrintJob& job);

}  // namespace qlwn
