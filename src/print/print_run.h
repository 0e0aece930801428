// The print run: the printer-ready check and its error dialogs, printing the
// form in memory (initialisation, copies, per-line settings, page filling,
// exit), the text line driver with its overprint passes, the abandon dialog,
// the alignment dot and the type H font batch file.
#pragma once

#include <cstdint>
#include <string>

#include "settings/configuration.h"

namespace qlwn {

struct Program;

// One byte to the configured port; whether the port is ready afterwards.
bool printer_put_byte(Program& p, uint8_t byte);
// Whether the configured port is ready (its sink open, its last write good).
bool printer_ready(Program& p);
// Sends a sequence's bytes (at most its 24 code bytes, whatever its count
// says). Whether every byte was accepted; an empty sequence sends nothing.
bool send_sequence(Program& p, const Sequence& s);
// Sends sequence `number` (1 to 100) of the active configuration.
bool send_sequence_number(Program& p, int number);

// Returns true when the printer is ready or the user chose Ignore, false
// when the user chose Abandon.
bool check_printer_ready(Program& p);

// Prints the form in memory with the current print options. Returns true
// when the user abandoned the run.
bool print_form(Program& p);

// The text line driver for one form line (0-based).
void print_text_line(Program& p, int line);

// The alignment dot (after a successful ready check).
void print_alignment_dot(Program& p);

// Runs a batch file through /bin/sh with a results screen. The path of the
// printer's sink is in the environment as QLWN_PRINTER. Returns success.
bool run_batch(Program& p, const std::string& command_line);

}  // namespace qlwn
