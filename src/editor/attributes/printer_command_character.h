// Alt+Z "Add Greek Character": one of the fifteen printer-command characters
// (codes 224 to 238), chosen by its number 1 to 15.
#pragma once

#include <string>

namespace qlwn {

struct Program;

// The table row of command number 1 to 15 as the box shows it; rows other
// than the first and last name the on and off sequences the character sends.
std::string printer_command_row(int number);

// Asks for the number, offering the one typed last. Returns the character
// (224 to 238), or Escape (27) on Escape or a number out of range (which beeps).
int printer_command_character(Program& p);

}  // namespace qlwn
