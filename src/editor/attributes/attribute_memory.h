// What the attribute commands remember for the run and offer next time.
#pragma once

#include "editor/attributes/character_grid.h"

namespace qlwn {

struct AttributeMemory {
  int last_character = GRID_FIRST_CHAR;  // picked last in the character lookup
  int last_font = 1;                     // chosen last in the font box
  int last_printer_command = 0;          // typed last in Alt+Z, 0 for none yet
};

}  // namespace qlwn
