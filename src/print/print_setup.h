// The Print Setup menu and the ways into a print: the editor's Ctrl+P (and
// the directory's pRint key) on the form in memory, and the main menu's
// print of a named form.
#pragma once

#include <string>

namespace qlwn {

struct Program;

// Rebuilds the print options from the form's stored print defaults.
void reset_print_options(Program& p);
// Writes the print options into the form's stored print defaults.
void install_print_options(Program& p);
// The stored option letters as the eight-character text ("..M6....").
std::string print_letters(const Program& p);

// Shows the Print Setup menu. Returns true when the user chose to print.
bool print_setup_menu(Program& p);

// Print Setup, then the ready check and the print of the form in memory.
// Returns true when a print ran and was abandoned.
bool print_setup_and_run(Program& p);

// The main menu's print of one form: reads the current form name into
// memory, then as print_setup_and_run.
void print_named_form(Program& p, const std::string& path);

}  // namespace qlwn
