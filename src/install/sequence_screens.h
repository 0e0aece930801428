// The screens that work on the command sequence table of the configuration
// being edited: the viewer, the chooser with its byte editor, the printer
// port prompt and the name prompt.
#pragma once

#include <cstdint>
#include <string>

namespace qlwn {

struct Program;

// Read-only listing of all 100 slots, 20 to a page.
void show_sequences(Program& p);
// Asks for a sequence number until Escape and edits the chosen one.
void choose_sequence_to_modify(Program& p);
// The byte editor for one sequence (0-based index).
void edit_sequence(Program& p, int index);
// Asks for a byte in hex; the old value on Escape or an empty answer.
uint8_t ask_hex_byte(Program& p, uint8_t current);
// Asks for the parallel port LPT1 to LPT4.
void select_printer_port(Program& p);
// Asks for a new printer or user attribute name (at most 30 characters).
void ask_name(Program& p, std::string& name);

// One line of the chooser's overview of the sequence names (1 to 20).
std::string sequence_overview_line(int n);

}  // namespace qlwn
