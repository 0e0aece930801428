// The print run: the printer-ready check and its error dialogs, and printing
// the form in memory through the driver of the installed printer type
// (initialisation, copies, per-line settings, progress, page filling, abandon,
// write failures, exit). A run works on a print job: `print_form` opens one
// for a single form; batch printing opens one job and runs many forms in it.
#pragma once

#include <cstdint>
#include <string>

#include "print/print_job.h"

namespace qlwn {

struct Program;

// The port the configuration names (LPT1 to LPT4 as 0 to 3).
int printer_port(const Program& p);

// One byte to the configured port; whether the port is ready afterwards.
bool printer_put_byte(Program& p, uint8_t byte);
// Whether the configured port is ready (its sink open, its last write good).
bool printer_ready(Program& p);

// Returns true when the printer is ready or the user chose Ignore, false
// when the user chose Abandon.
bool check_printer_ready(Program& p);

// A job on the program's printer with its configuration and print options.
PrintJob open_print_job(Program& p);

// Prints the form in memory with the current print options into an open
// job. Returns true when the user abandoned the run (a batch stops then).
bool print_form_in_job(Program& p, PrintJob& job);

// Ends a job: writes out and closes the sink, and reports writes that
// failed and were ignored.
void close_print_job(Program& p, PrintJob& job);

// Prints the form in memory in a job of its own. Returns true when the user
// abandoned the run.
bool print_form(Program& p);

// Hands the job's bytes to the sink; on a failed write asks Retry, Ignore or
// Abandon. Returns false when the job is to be abandoned.
bool write_and_check(Program& p, PrintJob& job);
// The same once a block of bytes is built (drivers call it after each line);
// a failed write is asked about at once.
bool write_block_and_check(Program& p, PrintJob& job);

// Tells the user that writes to the printer failed; `detail` names the sink
// or the error.
void report_failed_print(Program& p, const std::string& detail);

// Asks what to do about a printer that is not ready or a failed write: 'R'
// (Retry), 'I' (Ignore) or anything else for Abandon.
int ask_critical_error(Program& p);

// Asks whether to abandon printing (after a key was pressed). True for Yes.
bool abandon_dialog(Program& p);

}  // namespace qlwn
